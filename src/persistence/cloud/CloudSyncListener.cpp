#include "persistence/cloud/CloudSyncListener.h"

#include "persistence/save/SaveManager.h"

namespace TavixStudios::CloudStorage {
namespace {

CloudSyncListener::Flow& GivenFlow() {
    static CloudSyncListener::Flow flow;
    return flow;
}

Engine::Ref<ISubject> CurrentFlow() {
    return GivenFlow().current ? GivenFlow().current() : nullptr;
}

}  // namespace

void CloudSyncListener::SetFlow(Flow flow) {
    GivenFlow() = flow;
}

void CloudSyncListener::Start() {
    Observer::Start();
    if (const auto flow = CurrentFlow()) flow->RegisterObserver(Engine::Ref<IObserver>(this));
}

void CloudSyncListener::OnDestroy() {
    Observer::OnDestroy();
    if (const auto flow = CurrentFlow()) flow->UnregisterObserver(Engine::Ref<IObserver>(this));
}

void CloudSyncListener::OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) {
    Observer::OnNotify(subject, args);
    if (!m_AllowPushCloudValues) return;
    const auto flow = CurrentFlow();
    if (!flow) return;
    const Engine::Table* parameters = args.TryAs<Engine::Table>();
    if (subject.Get() != flow.Get() || !parameters || !parameters->Contains(GivenFlow().fromParameter)) {
        return;
    }
    SaveManager::Instance()->PushCloudValues();
}

}  // namespace TavixStudios::CloudStorage

ENGINE_CLASS(TavixStudios::CloudStorage::CloudSyncListener, Observer);
