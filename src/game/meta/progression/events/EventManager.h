#pragma once

#include <map>
#include <optional>

#include "core/patterns/Singleton.h"
#include "game/meta/economy/crates/CrateConfig.h"
#include "game/meta/progression/events/EventConfig.h"
#include "game/meta/progression/events/EventDateConfig.h"

namespace SeededRandom {
class Random;
}
class DeviceTimeValidator;
class ScoreEvent;

namespace TavixStudios::Velkar {
class NotificationPanel;
}

namespace TavixStudios::Velkar::WorldWideEvents {

/// The challenges that every player meets on the same days: hits on an event's targets fill tiers, and each tier earns
/// a crate. An event that has ended stays as the previous one until the events screen has shown its end.
class EventManager final : public Singleton<EventManager> {
public:
    using eEventType = WorldWideEvents::eEventType;

    /// Hits towards a tier, and what it requires; both -1 past the last tier.
    struct TierProgress {
        int x = -1;
        int y = -1;
    };

    static constexpr int MIN_SOFT_CURRENCY_REWARD = 0;
    static constexpr int MAX_SOFT_CURRENCY_REWARD = 1'000'000;
    static constexpr int MIN_HARD_CURRENCY_REWARD = 0;
    static constexpr int MAX_HARD_CURRENCY_REWARD = 1000;
    static constexpr int MIN_FUEL_REWARD = 0;
    static constexpr int MAX_FUEL_REWARD = 100;
    /// Days and hours as plain numbers; hours and minutes, and minutes and seconds, as two digits.
    static constexpr std::string_view DAYS_STRING_FORMAT = "{0}d {1}h";
    static constexpr std::string_view HOURS_STRING_FORMAT = "{0}h {1}m";
    static constexpr std::string_view MINUTES_STRING_FORMAT = "{0}:{1}";

    /// "2d 5h", "05h 07m" or "04:09".
    static std::string FormatTime(float totalSeconds);
    /// The trusted clock, in local time.
    static Engine::DateTime CurrentTime();
    /// From midnight of the start day to midnight at the beginning of the end day, both included.
    static bool IsCurrentlyActive(const EventDate& eventDate, Engine::DateTime currentTime);

    bool HasCurrentEvent() const;
    bool HasPreviousEvent() const { return m_PreviousEventInstanceID != 0; }
    bool HasNewEvent() const { return m_HasNewEventToReveal && HasCurrentEvent(); }
    /// Null for none. Good until the configuration reloads.
    const EventData* CurrentEventData() const;
    const EventData* PreviousEventData() const;
    eEventType CurrentEventType() const { return Current().EventType; }

    // Localized, and empty without such an event.
    std::string CurrentEventName() const { return Localize(Current().EventName); }
    std::string CurrentEventDescription1() const { return Localize(Current().EventDescription1); }
    std::string CurrentEventDescription2() const { return Localize(Current().EventDescription2); }
    std::string CurrentRequirementDescription() const { return Localize(Current().RequirementDescription); }
    std::string PreviousEventName() const { return Localize(Previous().EventName); }
    std::string PreviousEventDescription1() const { return Localize(Previous().EventDescription1); }
    std::string PreviousEventDescription2() const { return Localize(Previous().EventDescription2); }
    std::string PreviousEventRequirementDescription() const { return Localize(Previous().RequirementDescription); }
    std::string CurrentIconBackground() const { return Current().IconBackground; }
    std::string CurrentIconForeground() const { return Current().IconForeground; }
    std::string PreviousIconBackground() const { return Previous().IconBackground; }
    std::string PreviousIconForeground() const { return Previous().IconForeground; }

    Engine::TimeSpan TimeLeft() const;
    /// -1 where the calendar has no later start.
    int GetSecondsToNextEvent() const;
    /// These three are -1 without a current event. The tier in progress is also the number completed.
    int CurrentScore() const { return m_CurrentEventDate ? m_CurrentScore : -1; }
    int CurrentTier() const { return m_CurrentEventDate ? m_CurrentTier : -1; }
    int CurrentRequirement() const;
    int PreviousTier() const { return m_PreviousEventTier; }
    /// A tier that this run has completed goes on showing as full.
    TierProgress CurrentTierProgress() const { return m_CurrentRunProgress; }
    /// These two are about the previous event while there is one.
    int LastCollectedTier() const;
    int NumPendingRewards() const;

    // Empty without such an event.
    std::vector<int> GetTierScoreRequirements() const;
    std::vector<int> GetPreviousTierScoreRequirements() const;
    std::vector<std::string> GetCurrentTargets() const { return Current().EventTargets; }
    /// The targets or, by the configured chance, other objects for variety.
    std::vector<std::string> GetCurrentTargetsWithVariety(SeededRandom::Random& randomNumberGenerator) const;

    void RefreshCurrentEventState();
    void CheckForTimeCheat();
    /// Call the second whenever the run's scene ends.
    void OnEnterGameScene(Engine::Ref<NotificationPanel> notificationPanel);
    void OnExitGameScene();
    void OnEnterPauseMenu() { SaveCurrentHighScore(); }

    /// Appends one entry for each crate that is owed. They stay owed until OnCratesAwarded.
    void GetPendingRewards(std::vector<CrateConfig::sRewardInfo>& rewards,
                           std::vector<CrateConfig::VisualType>& visuals, std::vector<int>& crateTiers) const;
    void OnCratesAwarded();
    /// Drops the previous event, and marks the current one as seen.
    void OnNewEventRevealed();
    void ClearSavedEventData();

private:
    static std::string Localize(std::string_view key);

    void Initialize() override;
    /// An empty record stands in for none.
    const EventData& Current() const;
    const EventData& Previous() const;
    const EventData* FindData(const std::optional<EventDate>& date) const;
    std::optional<EventDate> FindDate(int instanceID) const;
    void LoadSavedEventData();
    void OnConfigUpdated(Configurations::DynamicConfiguration& config);
    void OnDateConfigUpdated(Configurations::DynamicConfiguration& config);
    void OnInternetStatusChanged(bool isReachable);
    void QueueNextEvent();
    void MoveCurrentToPrevious();
    void StartEvent(const EventDate& date);
    void OnScoreEvent(const ScoreEvent& scoreEvent);
    void CompleteTier();
    void SaveCurrentHighScore() const;
    void SaveCurrentEventData() const;
    void SaveCollectedTiers() const;

    Engine::Owned<EventConfig> m_Config;
    Engine::Owned<EventDateConfig> m_DateConfig;
    std::optional<EventDate> m_CurrentEventDate;
    int m_CurrentEventInstanceID = 0;
    std::map<int, EventData> m_ServerEventDatas;
    std::vector<EventDate> m_ServerDates;  // by start
    bool m_HasInternet = false;
    int m_LastRewardedEventHash = 0;  // the instance that ended last, which is never started again
    int m_CurrentTier = -1;
    int m_CurrentScore = -1;
    TierProgress m_CurrentRunProgress;
    bool m_HasNewEventToReveal = false;
    int m_PreviousEventInstanceID = 0;
    int m_PreviousEventTier = -1;
    int m_PreviousEventLastCollectedTier = 0;
    int m_LastCollectedTier = 0;
    Engine::Ref<NotificationPanel> m_NotificationPanel;
    Engine::Ref<DeviceTimeValidator> m_DeviceTimeValidator;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
