#pragma once

#include <array>
#include <memory>

#include "core/patterns/SingletonComponent.h"
#include "core/random/Random.h"
#include "core/time/VelkarTimer.h"
#include "engine/base/TimeSpan.h"
#include "game/meta/progression/missions/model/BaseMission.h"
#include "game/meta/progression/missions/slots/MissionPicker.h"
#include "game/meta/progression/missions/slots/MissionsConfiguration.h"

namespace TavixStudios::Velkar {

/// The player's three mission slots. A collected slot takes the first free cooldown timer, and is refilled when that
/// runs out. The saved keys are the truth: each second's refresh brings the slots into line with them.
class MissionDataManager final : public SingletonComponent<MissionDataManager>, public SeededRandom::ISeed {
public:
    static constexpr int MISSIONS_SLOT = 3;
    static constexpr float TIME_BETWEEN_REFRESH = 1.0f;
    using Slots = std::array<std::shared_ptr<BaseMission>, MISSIONS_SLOT>;

    /// Empty slots included.
    const Slots& Missions() const { return m_Missions; }
    Engine::Ref<Configs::MissionsConfiguration> Config() const { return m_Config; }
    SeededRandom::Random& MyRandom() const { return *m_MyRandom; }
    /// Off during a run.
    bool CanFetchNewMissions() const { return m_CanFetchNewMissions; }
    void SetCanFetchNewMissions(bool canFetch) { m_CanFetchNewMissions = canFetch; }
    int MissionSkipsThisSession() const { return m_MissionSkipsThisSession; }
    void SetMissionSkipsThisSession(int count) { m_MissionSkipsThisSession = count; }

    void RefreshMissions();
    /// Pays the slot's reward, which flies to its counter from the origin if there is one.
    void CompleteMission(int missionIndex, Engine::Ref<Engine::Transform> animationOrigin = nullptr);
    void SkipTimer(int missionIndex);
    /// Takes out a mission that the player cannot do, and deals another at once.
    void SkipMission(int missionIndex);
    void ResetCurrentMissions();

    /// The timer that holds the slot, or -1.
    int TimerIndex(int missionIndex) const;
    /// Of the timers that hold a slot, the one that ends first, or -1.
    int ShortestTimerIndex() const;
    bool TimerIsActive(int timerIndex) const;
    /// Negative once it is over, and zero for -1.
    Engine::TimeSpan TimeUntilTimerIsDone(int timerIndex) const;
    Engine::TimeSpan TimeUntilNextMission(int missionIndex) const;

    bool GetHasShownInGameNotification(int missionIndex) const;
    void SetShowedInGameNotification(int missionIndex, bool showed);
    const std::vector<Configs::RewardGroup>& GetRewardGroup() const { return m_Config->Data.RewardGroups; }
    /// The highest tier that may be drawn for the key.
    int GetLatestDifficultyIndex(std::string_view missionKey) const;
    int GetDifficultyIndex(int missionIndex) const;
    int GetBossIndex(int missionIndex) const;
    const std::vector<MissionData>& GetMissionData(bool isFTUX) const;
    /// In the onboarding list or the catalogue, as the key says. Null for none.
    const MissionData* FindMissionData(std::string_view missionKey) const;

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override;

    Engine::Event<> OnRefreshed;
    /// A refresh has looked for a mission for that slot, with or without success.
    Engine::Event<int> OnMissionTimerDone;

private:
    void Initialize() override;
    void Update() override { m_RefreshTimer.Update(); }
    void OnDestroy() override;
    void LoadCurrentMissions();
    void RefillIfDue(int missionIndex);
    void StartCooldown(int missionIndex);
    void OnMissionEvent(MissionEvent& missionEvent);

    Engine::Owned<Configs::MissionsConfiguration> m_Config;
    std::shared_ptr<SeededRandom::Random> m_MyRandom;
    Slots m_Missions;
    VelkarTimer m_RefreshTimer{TIME_BETWEEN_REFRESH, false};
    std::unique_ptr<MissionPicker> m_MissionPicker;
    int m_MissionSkipsThisSession = 0;
    bool m_CanFetchNewMissions = true;
};

}  // namespace TavixStudios::Velkar
