/*
 * Obtains a random stream from the seed root once loading has finished, and marks itself
 * initialised at that point. SeedRandom can replace the stream with one drawn from a given parent.
 */
#include "game/run/road/ObjectSpawner.h"

#include "core/random/Root.h"
#include "engine/assets/Fields.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/run/procedural/RoadSpawner.h"

using namespace Engine;

ENGINE_CLASS(ObjectSpawner, Component);

void ObjectSpawner::Describe(Fields<ObjectSpawner>& fields) {
    fields.Optional("m_RoadSpawner", &ObjectSpawner::m_RoadSpawner);
}

void ObjectSpawner::Awake() {
    SingletonComponent::Awake();
    // If loading is already done, Init runs at once; otherwise it waits for the event.
    if (LoadingManager::Instance()->FinishedLoading()) return Init();
    LoadingManager::Instance()->OnLoadingDone.Add(this, &ObjectSpawner::Init);
}

void ObjectSpawner::Init() {
    // This replaces any stream that SeedRandom set earlier.
    m_Random = SeededRandom::Root::GetRandomInstance(*this);
    m_IsInitialized = true;
}

void ObjectSpawner::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}
