/*
 * Runs the game's start-up as one fixed sequence: settings first, then configurations, then the
 * managers that hold the player's progress. The hero steps near the end read both the hero manager
 * and the tutorial manager, so those two must be up by then. Besides starting managers, the
 * sequence hands two callbacks to the framework, one for the settings reset and one that decides
 * on advertisements.
 */
#include "game/foundation/startup/ZarvoInitializer.h"

#include "engine/assets/Fields.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "game/foundation/startup/AppVersionUpdater.h"
#include "game/foundation/startup/ZarvoReset.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/previews/CharacterContextLoader.h"
#include "game/meta/economy/store/StoreConfigDataManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "game/player/pickups/PickupsDataManager.h"
#include "game/run/gameover/GameOverDataManager.h"
#include "game/run/road/SegmentDataManager.h"
#include "persistence/config/RandomInitializer.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/LocaleUpdateInitializer.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/functions/SettingsFunctionHandler.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

namespace {

void InitializeSettings() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    // Clears the mark on the first launch, so code that runs later in this start-up already finds
    // it false.
    if (saves->IsFreshInstall()) saves->SetIsFreshInstall(false);

    using TavixStudios::Settings::Configurations::SettingsConfiguration;
    using TavixStudios::Settings::Functions::ResetHandler;
    // Only registers the reset; nothing is wiped until the handler is invoked.
    SettingsConfiguration::ResetHandler() =
        std::make_shared<ResetHandler>(std::initializer_list<Action<>>{&TavixStudios::Velkar::ZarvoReset::ResetGame});
}

/// An advertisement is shown only to a player who passed its gate, where the configuration asks for the gate.
bool CanShowAdvertisements() {
    using Tavix::Advertisements::AdvertisementHelper;
    // Where the configuration does not ask for the gate, the saved answer is not even read. Where
    // it does, a player with no saved answer counts as not having passed.
    if (!AdvertisementHelper::ShouldRemoveAdvertisementOnAgeGateFail()) return true;
    return SaveManager::Instance()->Load("PASSED_ADVERTISEMENT_AGEGATE", false);
}

void InitializeConfigurations() {
    ConfigLoader::PrewarmConfigs();
    PickupsDataManager::PrewarmInstance();
    EntityAttributesDataManager::PrewarmInstance();
    GameOverDataManager::PrewarmInstance();
    StoreConfigDataManager::PrewarmInstance();
}

// A newer configuration may start a hero higher than the player has brought it.
void RaiseHeroesToStartLevels(PlayerCarsDataManager& heroes) {
    // The configuration counts levels from 1 and the saved levels count from 0. A StartLevel of 3
    // gives 2 here, so an unlocked hero at level 1 has each of its stats saved as 2, while one
    // already at 2 is left alone. Locked heroes are skipped.
    for (const auto& [hero, data] : heroes.Config()->Cars) {
        const int startLevel = data.StartLevel - 1;
        if (!heroes.HasUnlockedCharacter(hero) || heroes.CurrentEvolutionLevel(hero) >= startLevel) continue;
        for (const eStat stat : EnumValues<eStat>()) heroes.SaveCarStatLevel(data.Name, stat, startLevel);
    }
}

void GiveStartingHero(PlayerCarsDataManager& heroes) {
    const auto tutorial = FTUX::FTUXManager::Instance();
    const eCars hero = tutorial->StartingCharacter();
    // Owning the hero ends the step here, so the upgrades below are granted once and not again on
    // later launches.
    if (heroes.HasUnlockedCharacter(hero)) return;

    heroes.UnlockCar(hero, false);
    for (const auto& [stat, level] : tutorial->StartingCharacterStats()) {
        // A stat begins at 1, so a target of 3 takes two upgrades and a target of 1 takes none.
        for (int reached = 1; reached < level; ++reached) heroes.UpgradeStat(hero, stat, false);
    }
}

void InitializeApplicationSpecifics() {
    PlayerCarsDataManager::PrewarmInstance();
    MissionDataManager::PrewarmInstance();
    GameStatistics::PrewarmInstance();
    WorldWideEvents::EventManager::PrewarmInstance();
    UpsellController::PrewarmInstance();
    CharacterPurchasingDataManager::PrewarmInstance();
    // Both hero steps need the hero manager started above. The starting hero is given after the
    // raise, so on the launch that unlocks it its levels come from the tutorial's stats.
    RaiseHeroesToStartLevels(*PlayerCarsDataManager::Instance());
    GiveStartingHero(*PlayerCarsDataManager::Instance());
    UserPropertyTracking::PrewarmInstance();
}

}  // namespace

ENGINE_CLASS(ZarvoInitializer, Tavix::Initialization::GameInitializer);

void ZarvoInitializer::InitializeGame() {
    Tavix::UpdatingUtility::LocaleUpdateInitializer::SetLocaleUponVersionUpdate();
    InitializeSettings();
    InitializeConfigurations();
    BossDataManager::PrewardBossData();
    // Stores the function and not its result, so the gate is checked anew at each call.
    Tavix::Advertisements::AdvertisementHelper::CanShowAdvertisements() = &CanShowAdvertisements;
    InitializeSeededRandom();
    ReferenceCounter::PrewarmInstance();
    FTUX::FTUXManager::PrewarmInstance();
    // Sits between the tutorial manager's start and GiveStartingHero, which later asks that
    // manager for the hero and its stats.
    AppVersionUpdater::TriggerVersionUpdate();
    SegmentDataManager::PrewarmInstance();
    InitializeApplicationSpecifics();
    CharacterContextLoader::PrewarmInstance();
}

void ZarvoInitializer::InitializeSeededRandom() {
    m_SeededRandom = Create<SeededRandom::RandomInitializer>();
    m_SeededRandom->Initialize(0, false);
    m_SeededRandom->Load();
}
