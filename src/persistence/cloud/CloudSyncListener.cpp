#include "persistence/cloud/CloudSyncListener.h"

#include "persistence/save/SaveManager.h"
#include "ui/flow/screens/ActionNode.h"
#include "ui/flow/screens/FlowManager.h"

namespace TavixStudios::CloudStorage {

void CloudSyncListener::Start() {
    Observer::Start();
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->RegisterObserver(Engine::Ref<IObserver>(this));
}

void CloudSyncListener::OnDestroy() {
    Observer::OnDestroy();
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->UnregisterObserver(Engine::Ref<IObserver>(this));
}

void CloudSyncListener::OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) {
    Observer::OnNotify(subject, args);
    if (!m_AllowPushCloudValues || FlowManager::IsInstanceNull()) return;
    const Engine::Table* parameters = args.TryAs<Engine::Table>();
    if (subject.Get() != static_cast<ISubject*>(FlowManager::Instance().Get()) || !parameters ||
        !parameters->Contains(ActionNode::FROM_PARAM)) {
        return;
    }
    SaveManager::Instance()->PushCloudValues();
}

}  // namespace TavixStudios::CloudStorage

ENGINE_CLASS(TavixStudios::CloudStorage::CloudSyncListener, Observer);
