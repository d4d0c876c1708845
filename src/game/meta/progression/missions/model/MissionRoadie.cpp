/*
 * Adds a chosen hero to the plain mission and counts only events that name that hero. LoadProgress
 * restores the choice or makes and saves it at once, so later upgrades or unlocks do not change
 * it. Completed clears it in memory, and a following save stores an empty name, which leads the
 * next load to choose again.
 */
#include "game/meta/progression/missions/model/MissionRoadie.h"

#include "core/tables/EnumExtensions.h"
#include "engine/base/Format.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/player/LocalizationUtilities.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

namespace TavixStudios::Velkar {

std::string MissionRoadie::CharacterSaveKey() const {
    return Format(CURRENT_CHARACTER_SAVE_KEY, ConfigData().Key);
}

// ZARVO stands in while no hero is set, as after Completed.
std::string MissionRoadie::Description() const {
    return DescribeWith(NumericalObjectives(),
                        Localize(LocalizationUtilities::CAR_TYPE_TOSTRING.at(m_CurrentCar.value_or(eCars::ZARVO))));
}

// Shows the hero's own picture in place of the authored sprites.
std::vector<std::string> MissionRoadie::IconLayers() const {
    if (!m_CurrentCar) Log::Error("Roadie mission doesn't have a character assigned");
    return {Extensions::EnumExtensions::EnumToAssetName(m_CurrentCar.value_or(eCars::ZARVO))};
}

void MissionRoadie::LoadProgress() {
    // The count has to be loaded before SaveProgress runs below, or it would be saved as 0.
    BaseMission::LoadProgress();
    const std::string saved = SaveManager::Instance()->Load(CharacterSaveKey(), "");
    m_CurrentCar = TryParseEnum<eCars>(saved);
    if (m_CurrentCar && IsEnumDefined(*m_CurrentCar)) return;
    if (!saved.empty())
        Log::Error("The saved hero \"{}\" of {} is none; the weakest is chosen.", saved, CharacterSaveKey());

    ChooseWeakestCharacter();
    SaveProgress();
}

void MissionRoadie::SaveProgress() {
    BaseMission::SaveProgress();
    SaveManager::Instance()->Save(CharacterSaveKey(), m_CurrentCar ? EnumName(*m_CurrentCar) : "");
}

void MissionRoadie::Completed() {
    BaseMission::Completed();
    m_CurrentCar.reset();
}

bool MissionRoadie::ShouldHandleEvent(MissionEvent& missionEvent) const {
    const eCars* inPlay = missionEvent.Values.Get(CHARACTER_KEY).TryAs<eCars>();
    // An empty m_CurrentCar equals no hero, so nothing counts once the mission is collected.
    return inPlay && *inPlay == m_CurrentCar && BaseMission::ShouldHandleEvent(missionEvent);
}

void MissionRoadie::ChooseWeakestCharacter() {
    const auto heroes = PlayerCarsDataManager::Instance();
    const std::vector<eCars> unlocked = heroes->GetAllUnlockedCars();
    // Finds the first of equal minimums: for sums of 7, 4 and 4 the second hero is taken. With no
    // unlocked heroes the result is the end iterator, which is tested before it is read.
    const auto weakest = std::ranges::min_element(unlocked, {}, [&](eCars hero) { return heroes->StatLevelSum(hero); });
    m_CurrentCar = weakest == unlocked.end() ? eCars::ZARVO : *weakest;
}

}  // namespace TavixStudios::Velkar
