#pragma once

#include "core/patterns/Singleton.h"
#include "game/meta/progression/profile/PlayerProfileData.h"

namespace TavixStudios::Velkar::PlayerInsights {

enum class eUpsellMoment { NONE, STORE_CLOSED, AD_PROMPT_DISMISSED };
ENGINE_ENUM(eUpsellMoment, NONE, STORE_CLOSED, AD_PROMPT_DISMISSED);

/// What the game has learned of the player's habits. Change the record directly, then call SaveProfile.
class PlayerProfile final : public Singleton<PlayerProfile> {
public:
    static constexpr std::string_view PLAYER_PROFILE_SAVE_KEY = "PlayerProfile";
    static constexpr int HOURS_IN_DAY = 24;

    /// The load hook.
    static void PrewardPlayerProfile() { PrewarmInstance(); }

    void SaveProfile();
    /// Worked out anew by every load and save.
    bool ShowCallForBackupMission() const { return m_ShowCallForBackupMission; }
    void SetShowCallForBackupMission(bool isDue) { m_ShowCallForBackupMission = isDue; }

    /// Moments at which an offer may be made; a handler added twice is held once.
    class UpsellMomentEvent {
    public:
        void Add(const Engine::Action<eUpsellMoment>& handler) {
            m_Handlers.Remove(handler);
            m_Handlers.Add(handler);
        }
        void Remove(const Engine::Action<eUpsellMoment>& handler) { m_Handlers.Remove(handler); }
        void Raise(eUpsellMoment moment) const { m_Handlers.Raise(moment); }

    private:
        Engine::Event<eUpsellMoment> m_Handlers;
    };

    void TriggerUpsellMoment(eUpsellMoment moment) { OnUpSellMomentStart.Raise(moment); }

    UpsellMomentEvent OnUpSellMomentStart;
    PlayerProfileData CurrentPlayerProfile;

private:
    void Initialize() override;
    void RefreshStatus();
    void CountDays();
    void ClassifyAdHabit();

    Engine::Owned<PlayerProfileConfiguration> m_Config;
    bool m_ShowCallForBackupMission = false;
};

}  // namespace TavixStudios::Velkar::PlayerInsights
