#pragma once

#include <memory>

#include "core/patterns/SingletonComponent.h"
#include "core/random/Random.h"

class RoadSpawner;

/// Holds the seeded stream for what stands on a generated road, from the moment the run has loaded.
class ObjectSpawner final : public SingletonComponent<ObjectSpawner>, public SeededRandom::ISeed {
public:
    static void Describe(Engine::Fields<ObjectSpawner>& fields);

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

    bool IsInitialized() const { return m_IsInitialized; }
    Engine::Ref<RoadSpawner> GetRoadSpawner() const { return m_RoadSpawner; }

private:
    void Awake() override;
    void Init();

    Engine::Ref<RoadSpawner> m_RoadSpawner;
    std::shared_ptr<SeededRandom::Random> m_Random;
    bool m_IsInitialized = false;
};
