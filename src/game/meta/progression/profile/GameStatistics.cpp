/*
 * Reads the saved run counts when the singleton starts and writes each one back as it changes.
 * Initialize loads the counters, takes the hard currency balance as a baseline, counts the launch,
 * and only then listens for balance changes. From there on a falling balance resets the count of
 * runs since a purchase.
 */
#include "game/meta/progression/profile/GameStatistics.h"

#include "game/meta/economy/currency/PlayerFunds.h"
#include "persistence/save/SaveManager.h"

namespace TavixStudios::Velkar {

// The value already held is the default passed to the load, so a counter with no save keeps its -1
// or 0.
void GameStatistics::Counter::Load() {
    value = SaveManager::Instance()->Load(key, value);
}

void GameStatistics::Counter::Set(int count) {
    value = count;
    SaveManager::Instance()->Save(key, value);
}

void GameStatistics::Initialize() {
    // The counts since the last advertisement prompt and the last backup offer start again with each launch.
    for (Counter* counter :
         {&m_LoopsCompleted, &m_SinceAds, &m_SinceStatUpgrade, &m_SincePurchase, &m_UpgradesSinceSpawn,
          &m_SinceStarterPack, &m_SinceDoubleCurrency, &m_SinceCharacterUpsell, &m_SinceCharacterUnlock}) {
        counter->Load();
    }
    // The baseline comes before the subscription; otherwise the first change would be compared
    // with 0.
    m_PreviousHardCurrency = PlayerFunds::GetAmount<HardCurrency>();
    m_AppLaunches.Load();
    SetNumAppLaunches(NumAppLaunches() + 1);
    PlayerFunds::AddValueChanged<HardCurrency>({this, &GameStatistics::OnHardCurrencyChanged});
}

void GameStatistics::SetLoopsCompleted(int count) {
    m_LoopsCompleted.Set(count);
    m_HasCompletedLoop = true;
}

void GameStatistics::OnHardCurrencyChanged(TavixStudios::VirtualCurrencies::IFunds* changed) {
    // A fall is taken as a purchase: 50 to 30 resets the count, while 30 to 80 only moves the
    // baseline.
    const int balance = PlayerFunds::GetAmount<HardCurrency>();
    if (balance < m_PreviousHardCurrency) SetLoopsSinceHardCurrencyPurchase(0);
    m_PreviousHardCurrency = balance;
}

}  // namespace TavixStudios::Velkar
