#pragma once

#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/player/pickups/DynamicHardCurrencyConfig.h"

struct SegmentSpawnEvent;

/// Rations gems: each group of segments gets a number of them, spread along it. Those not placed carry over.
class HardCurrencySpawnController final : public Engine::Component, public SeededRandom::ISeed {
public:
    static constexpr std::string_view DETAVIX_TAG = "Hard Currency Spawner";

    HardCurrencySpawnController() : Component(Passive{}) {}

    bool ShouldSpawnHardCurrency() const;
    void HardCurrencySpawned();
    void CalledForBackup();

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSegmentSpawned(const SegmentSpawnEvent& event);
    const DynamicHardCurrencyConfig::Weights& ChooseWeights() const;
    void UpdateHardCurrencySpawnCount();
    void UpdateNextSpawnSegmentCount();
    void Report(std::string_view what) const;

    /// The record's values as they are now: a newer document counts from when it comes.
    const DynamicHardCurrencyConfig::Tuning& Config() const { return m_Config->Data(); }

    Engine::Ref<DynamicHardCurrencyConfig> m_Config;
    std::optional<DynamicHardCurrencyConfig::Weights> m_ActiveWeights;  // chosen at the first draw
    std::shared_ptr<SeededRandom::Random> m_Random;
    int m_HardCurrencyToSpawn = 0;
    int m_NextSpawnDistance = 0;  // road units into the group, as is the next
    int m_CurrentGroupSegments = 0;
    int m_TotalGroupSegments = 0;
};
