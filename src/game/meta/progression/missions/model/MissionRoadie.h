#pragma once

#include <optional>

#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/missions/model/BaseMission.h"

namespace TavixStudios::Velkar {

/// Play for a while as the weakest unlocked hero, who is chosen once and kept until the mission is collected.
class MissionRoadie final : public BaseMission {
public:
    /// The payload key of the eCars in play.
    static constexpr const char* CHARACTER_KEY = "CHARACTER_KEY";
    /// {0} is the mission's full key.
    static constexpr const char* CURRENT_CHARACTER_SAVE_KEY = "{0}_CurrentCar";

    using BaseMission::BaseMission;

    std::string Description() const override;
    std::vector<std::string> IconLayers() const override;
    void LoadProgress() override;
    void SaveProgress() override;
    void Completed() override;
    bool ShouldHandleEvent(MissionEvent& missionEvent) const override;
    /// Of the unlocked heroes, the one with the fewest stat levels; the earlier of two.
    void ChooseWeakestCharacter();

private:
    std::string CharacterSaveKey() const;

    std::optional<eCars> m_CurrentCar;
};

}  // namespace TavixStudios::Velkar
