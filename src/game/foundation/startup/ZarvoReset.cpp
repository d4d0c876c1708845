/*
 * Resets the save, then the heroes' cloud keys, then the balances, and ends the program.
 */
#include "game/foundation/startup/ZarvoReset.h"

#include "engine/device/Application.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "persistence/save/SaveManager.h"

namespace TavixStudios::Velkar {

void ZarvoReset::ResetGame() {
    SaveManager::Instance()->Reset();
    PlayerCarsDataManager::Instance()->ResetCloudKeys();
    // Set after the save's reset, so that these zeros are the last values written.
    PlayerFunds::SetAmount<HardCurrency>(0);
    PlayerFunds::SetAmount<SoftCurrency>(0);
    PlayerFunds::SetAmount<Fuel>(0);
    Engine::Application::Quit();
}

}  // namespace TavixStudios::Velkar
