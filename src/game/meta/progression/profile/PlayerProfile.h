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

    void TriggerUpsellMoment(eUpsellMoment moment) { m_OnUpSellMomentStart(moment); }
    /// A handler is held once.
    void AddOnUpSellMomentStart(const Engine::Action<eUpsellMoment>& handler);
    void RemoveOnUpSellMomentStart(const Engine::Action<eUpsellMoment>& handler);

    PlayerProfileData CurrentPlayerProfile;

private:
    void Initialize() override;
    void RefreshStatus();
    void CountDays();
    void ClassifyAdHabit();

    Engine::Owned<PlayerProfileConfiguration> m_Config;
    Engine::Event<eUpsellMoment> m_OnUpSellMomentStart;
    bool m_ShowCallForBackupMission = false;
};

}  // namespace TavixStudios::Velkar::PlayerInsights
