/*
 * Decides which offer, store page or gift may be shown, and asks the screen flow to open it. A
 * typical Show method tests its conditions, opens the view and resets the count or date that paces
 * it; those that return a bool tell whether they opened one. The pacing rests on loop counts in
 * GameStatistics, on dates kept as stamps, and on rules from the configurations. Initialize must
 * run first, because it creates two of those configurations and loads the saved counts and dates.
 * Offers of affordable heroes also share m_ShownHeroes, which makes the heroes take turns.
 */
#include "game/meta/progression/offers/UpsellController.h"

#include "core/random/Root.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/CarStatsConfiguration.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/offers/TimeBasedRewardConfig.h"
#include "game/meta/progression/offers/UpSellCharacterView.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/profile/SavedDate.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "game/run/gameover/GameOverData.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/module/AdvertisementUtilities.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

using Flow = FlowManagerUtility;
using FTUX::FTUXManager;
using PlayerInsights::PlayerProfile;

// These are keys in the player's save: if the text of a count's key changes, Initialize no longer
// finds the old count and starts from 0.
constexpr std::string_view kPurchasedFuelKey = "PURCHASED_FUEL_WITH_HARD_CURRENCY_COUNT_SAVE_KEY";
constexpr std::string_view kFuelEmptiedKey = "FuelEmptiedCount";
constexpr std::string_view kNewlyAffordableKey = "CAN_GET_NEWLY_AFFORDABLE_CHARACTER";

bool CanShowAd(std::string_view placement) {
    return Tavix::Advertisements::AdvertisementUtilities::CanShowAd(std::string(placement));
}

const Configs::FuelConfig& FuelRules() {
    return Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
}

// Without a date there is nothing to wait for, so the result is zero and the offer is due at once.
// With a date of 10:00 and a wait of 5 hours, 12:00 gives 3 hours and 16:00 gives minus 1 hour.
TimeSpan TimeLeft(UpsellController::Date since, TimeSpan wait) {
    return since ? *since + wait - DateTime::Now() : TimeSpan::Zero;
}

// Zero counts as over, which is what makes a date that was never set count as due.
bool IsOver(TimeSpan timeLeft) {
    return timeLeft <= TimeSpan::Zero;
}

void Open(std::string_view action, const Table& parameters = {}) {
    FlowManager::Instance()->TriggerAction(action, parameters);
}

void ReportSeen(const std::string& type) {
    Telemetry::UpsellSeen(type);
    UserPropertyTracking::Instance()->UpsellSeen();
}

// Passes on only what is missing: with 500 needed and 320 owned, the store receives 180. If the
// player has enough, nothing opens and nothing is reported.
void OpenStoreIfShort(eCurrencies currency, int needed, const char* parameterKey, const std::string& type) {
    const int shortfall = needed - PlayerFunds::GetAmount(currency);
    if (shortfall <= 0) return;
    Open(Flow::GO_TO_STORE, {{parameterKey, shortfall}});
    ReportSeen(type);
}

/// The hero goes by name unless the parameters already carry it.
void OfferHero(eCars hero, Table parameters = {}) {
    // ShowBackupUpsell brings the hero along as an enum value, and this test leaves that value in
    // place.
    if (!parameters.Contains(UpSellCharacterView::CAR_TYPE_KEY))
        parameters.Set(UpSellCharacterView::CAR_TYPE_KEY, EnumName(hero));
    Open(Flow::GO_TO_UPSELL_CHARACTER_POPUP, parameters);
}

void RememberOffer(const std::string& heroName) {
    SaveManager::Instance()->SetLastCharacterSelectUpSellCharacter(heroName);
}

// Goes through all values of eCars, even those that LockedHeroes drops for lack of a configuration
// entry. A true result therefore does not promise a backup candidate, and ShowBackupUpsell still
// tests for an empty list.
bool HasLockedCharacters() {
    return std::ranges::any_of(
        EnumValues<eCars>(), [](eCars hero) { return !PlayerCarsDataManager::Instance()->HasUnlockedCharacter(hero); });
}

std::vector<eCars> LockedHeroes() {
    const auto heroes = PlayerCarsDataManager::Instance();
    std::vector<eCars> locked = EnumValues<eCars>();
    // Heroes without a configuration entry are dropped too, so callers look up data and prices for
    // configured heroes only.
    std::erase_if(locked, [&](eCars hero) {
        return !heroes->Config()->Cars.contains(hero) || heroes->HasUnlockedCharacter(hero);
    });
    return locked;
}

/// The locked heroes who would find the coming road easy, and of those the ones with the lowest starting level.
std::vector<eCars> BackupCandidates() {
    std::vector<eCars> candidates;
    int lowestLevel = std::numeric_limits<int>::max();
    for (const eCars hero : LockedHeroes()) {
        // Tested before the level, so that a harder hero with a low level cannot push out the easy
        // ones.
        if (CarUtilities::GetDifficulty(hero).Difficulty != CarUtilities::eCharacterDifficulty::EASY) continue;
        const int level = PlayerCarsDataManager::Instance()->GetCarData(hero).StartLevel;
        // A lower level discards what was gathered so far, and an equal one joins it. Levels 3, 2,
        // 2 leave the two heroes of level 2.
        if (level < lowestLevel) {
            lowestLevel = level;
            candidates.clear();
        }
        if (level == lowestLevel) candidates.push_back(hero);
    }
    return candidates;
}

// The gift can be collected without an advertisement, yet it is offered only while the one that
// doubles it can be shown, and only after the tutorial.
bool CanShowTimeBasedReward() {
    return CanShowAd(Flow::AD_DOUBLE_TIME_BASED_REWARD) &&
           FTUXManager::Instance()->CurrentPhase() == FTUX::eFTUXStateId::COMPLETED_STATE;
}

}  // namespace

// Changes the date in memory and in the save together. Writing the date field directly, as
// Initialize does after loading, changes memory only.
void UpsellController::Stamp::Set(Date newDate) {
    date = newDate;
    SavedDate::Save(key, date);
}

void UpsellController::Initialize() {
    m_Config = Create<Configs::UpsellConfiguration>();
    m_Config->Load();
    m_DoubleCurrencyConfig = Create<DoubleCurrencyConfiguration>();
    m_DoubleCurrencyConfig->Load();

    m_PurchasedFuelCount = SaveManager::Instance()->Load(kPurchasedFuelKey, 0);
    m_FuelEmptiedCount = SaveManager::Instance()->Load(kFuelEmptiedKey, 0);
    // The last backup advertisement is forgotten between launches.
    for (Stamp* stamp : {&m_FasterFuelAd, &m_DoubleCurrency, &m_FuelAd, &m_CharacterUnlock}) {
        stamp->date = SavedDate::Load(stamp->key);
    }
}

// Opens for one exact amount of fuel, not for all amounts below it: with a threshold of 3, having
// 2 or 4 refuses. The priority only selects which threshold applies.
bool UpsellController::ShowFasterFuelAd(bool isHighPriority) {
    if (!FTUXManager::Instance()->CanShowAds() || !CanShowAd(Flow::AD_FASTER_REFUEL)) return false;

    const int threshold =
        isHighPriority ? FuelRules().HighPriorityThresholdTriggerAd : FuelRules().LowPriorityThresholdTriggerAd;
    if (PlayerFunds::GetAmount<Fuel>() != threshold) return false;
    if (Configs::FuelDataManager::Instance()->FuelObserver()->IsFasterRefillActive()) return false;
    if (!IsOver(TimeLeftUntilNextFasterFuelAd())) return false;

    // Recorded at the offer, so the interval runs even if the player declines.
    SetLastFasterFuelAdDate(DateTime::Now());
    Open(Flow::GO_TO_FASTER_FUEL_UPSELL_POPUP, {{"TIMER_TYPE", FuelRewardObserver::eTimerType::AD_TIMER_BOOST}});
    ReportSeen("FasterFuel");
    return true;
}

// The timed gift's popup sets the flag and resets the loop count tested here, so showing that gift
// holds this offer back.
bool UpsellController::ShowFreeCrateUpsell() {
    if (!FTUXManager::Instance()->CanShowAds() || !CanShowAd(Flow::AD_FREE_CRATE)) return false;
    if (SaveManager::Instance()->TriedToShowRewardedAd()) return false;
    if (GameStatistics::Instance()->LoopsSinceAdPrompt() < Rules().LoopsSinceAdPromptForFreeCrate) return false;
    // With a limit of 2, the offers made at counts 0 and 1 pass and the third is refused.
    if (Rules().MaxFreeCrateAdsPerSession >= 1 && m_FreeCrateOffers >= Rules().MaxFreeCrateAdsPerSession) return false;

    Open(Flow::GO_TO_FREE_CRATE_PROMPT_VIEW);
    ReportSeen("WatchAdForFreeCrate");
    // Counts offers made, not advertisements watched.
    ++m_FreeCrateOffers;
    return true;
}

void UpsellController::ShowOutOfFuelUpsell() {
    Open(Flow::GO_TO_OUT_OF_FUEL_UPSELL);
}

void UpsellController::ShowNotEnoughSoftCurrencyUpsell(int softCurrencyNeeded, const Action<>&) {
    OpenStoreIfShort(SoftCurrency::Id, softCurrencyNeeded, "UPSELL_REQUIRED_SOFT_CURRENCY_KEY", "CoinPacksUpsell");
}

void UpsellController::ShowGemPacksUpsell(int requiredHardCurrency) {
    OpenStoreIfShort(HardCurrency::Id, requiredHardCurrency, "UPSELL_REQUIRED_HARD_CURRENCY", "GemPacksUpsell");
}

bool UpsellController::ShowDoubleCurrencyPopUp(const std::shared_ptr<GameOverData>& runResult) {
    if (!FTUXManager::Instance()->CanShowAds() || !CanShowAd(Flow::AD_DOUBLE_REWARD)) return false;

    const DoubleCurrencyConfig& rules = m_DoubleCurrencyConfig->ActiveConfig;
    const auto statistics = GameStatistics::Instance();
    // Either enough loops or enough time will do, so a player who plays rarely still becomes due.
    const bool isDue = statistics->LoopsSinceLastDoubleCurrency() >= rules.DoubleCurrencyLoopAmount ||
                       IsOver(TimeLeftForNextDoubleCurrencyUpsell());
    const bool isWatcher =
        PlayerProfile::Instance()->CurrentPlayerProfile.AdWatchStatus == PlayerInsights::eAdWatchStatus::WATCHER;
    // Evaluated before the due test, so a call may use up a random number even when no offer is
    // due. It also reads runResult, which must not be null here.
    const bool isLucky =
        CheckPlayerRandomChance(isWatcher ? rules.AdWatcher : rules.AdSkipper, runResult->HardCurrencyCollected);
    if (!isDue || !isLucky) return false;

    SetLastDoubleFuelUpsellDate(DateTime::Now());
    statistics->SetLoopsSinceLastDoubleCurrency(0);
    Open(Flow::GO_TO_REWARD_VIEW, {{std::string(GameOverData::IN_GAME_RUN_DATA_KEY), runResult}});
    return true;
}

// Searches from the end for the last row whose crystal count has been reached, so the rows must be
// in ascending order. With rows at 0, 50 and 100, a run with 70 crystals uses the row at 50. If no
// row is reached, the answer is no and no random number is drawn.
bool UpsellController::CheckPlayerRandomChance(const std::vector<CrystalSpawnChance>& spawnChances, int crystalInGame) {
    const auto chance = std::find_if(spawnChances.rbegin(), spawnChances.rend(), [&](const CrystalSpawnChance& row) {
        return row.CrystalsEarned <= crystalInGame;
    });
    // ShowPercentage is compared with the draw as it stands, without scaling.
    return chance != spawnChances.rend() && Random().value() <= chance->ShowPercentage;
}

// Forcing skips the pacing, the tutorial test and the other holds, but there must still be a hero
// to offer.
bool UpsellController::ShowCharacterUpsell(bool isForced) {
    const auto statistics = GameStatistics::Instance();
    const bool isDue = statistics->LoopsSinceLastCharacterUpsell() >= LoopsBetweenCharacterUpsell() &&
                       !m_HaveNewlyAffordCharacter && !SaveManager::Instance()->TriedToShowRewardedAd() &&
                       FTUXManager::Instance()->CanShowAds();
    if (!isDue && !isForced) return false;

    // Choosing a hero moves the rotation on and saves the name, so it must come after the due test
    // and not be used as a mere query.
    const std::optional<eCars> hero = SelectUpsellCharacter();
    if (!hero) return false;

    OfferHero(*hero);
    statistics->SetLoopsSinceLastCharacterUpsell(0);
    ReportSeen("CharacterUpsell_" + EnumName(*hero));
    RememberOffer(EnumName(*hero));
    return true;
}

// The tutorial's hero goes first as soon as it can be unlocked, and does not enter m_ShownHeroes.
// Otherwise the rotation decides.
std::optional<eCars> UpsellController::SelectUpsellCharacter() {
    const auto heroes = PlayerCarsDataManager::Instance();
    const auto tutorial = FTUXManager::Instance();
    if (heroes->HasUnlockedAll()) return std::nullopt;

    const bool isForced =
        tutorial->HasSecondCharacterToUnlock() && heroes->CanUnlock(tutorial->ForcedPurchaseCharacter());
    const std::optional<eCars> hero = isForced ? tutorial->ForcedPurchaseCharacter() : TakeNextAffordableHero();
    if (hero) RememberOffer(EnumName(*hero));
    return hero;
}

// Offers unseen heroes from the dearest to the cheapest, then repeats the one shown longest ago.
// With prices 100, 300 and 200 that never change, the order is 300, 200, 100, then 300 again.
std::optional<eCars> UpsellController::TakeNextAffordableHero() {
    std::vector<eCars> affordable = LockedHeroes();
    std::erase_if(affordable, [](eCars hero) { return !PlayerCarsDataManager::Instance()->CanUnlock(hero); });

    int chosen = -1;
    for (int index = 0; index < std::ssize(affordable); ++index) {
        if (std::ranges::count(m_ShownHeroes, affordable[index]) > 0) continue;
        if (CompareCharacterPricesNewToOld(affordable, index, chosen)) chosen = index;
    }
    std::optional<eCars> choice;
    if (chosen >= 0) {
        choice = affordable[chosen];
    } else {
        // The list runs from the oldest offer to the newest. Heroes that were unlocked since or
        // cannot be afforded now stay in it but are passed over; if none is left, there is no
        // offer.
        const auto oldest = std::ranges::find_first_of(m_ShownHeroes, affordable);
        if (oldest == m_ShownHeroes.end()) return std::nullopt;
        // Copied before the erase, which invalidates the iterator.
        choice = *oldest;
        m_ShownHeroes.erase(oldest);
    }
    // Goes to the end as the newest offer. A repeated hero was erased above, so none is listed
    // twice.
    m_ShownHeroes.push_back(*choice);
    return choice;
}

bool UpsellController::CompareCharacterPricesNewToOld(const std::vector<eCars>& cars, int newIndex,
                                                      int oldIndex) const {
    // An index of -1 means nothing is chosen yet and must be tested first, before it could be used
    // on the list. On equal prices the earlier hero stays.
    return oldIndex == -1 || ComparablePrice(cars[newIndex]) > ComparablePrice(cars[oldIndex]);
}

/// In gems.
int UpsellController::ComparablePrice(eCars car) const {
    const CharacterPrice price = CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(car);
    if (price.Currency != SoftCurrency::Id) return price.Amount;
    // With 50 coins to a gem, 1020 coins count as 20 gems, since the division drops the rest. The
    // lower bound of 1 prevents a division by zero while the ratio has its default of 0.
    return price.Amount / std::max(1, Rules().HardCurrencyToSoftCurrencyRatio);
}

// Forcing skips the due test only; without an easy locked hero there is still no offer.
bool UpsellController::ShowBackupUpsell(bool isForced) {
    if (!isForced && !IsBackupUpsellDue()) return false;
    const std::vector<eCars> candidates = BackupCandidates();
    if (candidates.empty()) return false;

    const eCars hero = candidates[Random().Range(0, static_cast<int>(candidates.size()))];
    OfferHero(hero, {{UpSellCharacterView::CAR_TYPE_KEY, hero}, {UpSellCharacterView::IS_BACKUP_UPSELL_KEY, true}});
    RememberOffer(EnumName(hero));
    GameStatistics::Instance()->SetLoopsSinceLastBackupUpsell(0);
    return true;
}

bool UpsellController::IsBackupUpsellDue() const {
    const auto statistics = GameStatistics::Instance();
    // Only a return from the game scene counts, and only for a player with a completed loop and at
    // least one defeat.
    const bool isAfterDefeat = FlowManager::Instance()->LastActiveViewKey() == Flow::GAME_SCENE &&
                               statistics->HasCompletedLoop() &&
                               PlayerProfile::Instance()->CurrentPlayerProfile.PlayerDefeatCount > 0;
    // Either the hours or the loops since the last unlock suffice. Without a recorded unlock date
    // the hours count as over.
    const bool isLongAfterUnlock =
        IsOver(TimeLeftUntilBackupUpsellFromCharacterUnlock()) ||
        statistics->LoopsSinceLastCharacterUnlock() >= Rules().LoopsAfterCharacterUnlockForBackupUpsell;
    return isAfterDefeat && statistics->LoopsSinceLastBackupUpsell() >= Rules().LoopsBetweenBackupUpsell &&
           isLongAfterUnlock && HasLockedCharacters();
}

// Neither pacing nor price is tested here. The forced flag makes the view hide its close buttons
// and answer the back button with YES.
bool UpsellController::ShowFTUXCharacterUpsell() {
    const eCars hero = FTUXManager::Instance()->ForcedPurchaseCharacter();
    if (!IsEnumDefined(hero)) return false;  // the tutorial names no hero
    const std::string name = EnumName(hero);
    OfferHero(hero, {{UpSellCharacterView::FORCED_PURCHASE_UPSELL, true}});
    GameStatistics::Instance()->SetLoopsSinceLastCharacterUpsell(0);
    ReportSeen("FTUX_Force_Purchase_" + name);
    RememberOffer(name);
    return true;
}

bool UpsellController::IsBackupContinueAd() const {
    using enum Configs::eBackupUpsellType;
    const auto type = Rules().BackupContinueType;
    // With BOTH, an advertisement has its turn once the interval since the last one is over; with
    // HARD_CURRENCY it never has. The free continue must also have been used before an
    // advertisement is offered.
    const bool isAdsTurn = type == AD || (type == BOTH && IsOver(TimeLeftForNextADBackup()));
    return SaveManager::Instance()->FTUXHasUsedFreeContinue() && isAdsTurn && CanShowAd("CALL_FOR_BACKUP");
}

// Opening records no date. The popup does so when it pays, so a gift that was opened but not paid
// stays due.
bool UpsellController::ShouldShowTimeBasedReward() {
    if (!CanShowTimeBasedReward() || !IsOver(TimeSinceLastRewardAppearance())) return false;
    ShowTimeBasedReward();
    return true;
}

// Can be called without the wait having passed, so it repeats the advertisement and tutorial test
// but not the one for time.
void UpsellController::ShowTimeBasedReward() {
    if (CanShowTimeBasedReward()) Open(Flow::GO_TO_TIME_BASED_REWARD_POPUP);
}

bool UpsellController::ShowEventEnd() {
    if (!WorldWideEvents::EventManager::Instance()->HasPreviousEvent()) return false;
    Open(Flow::GO_TO_EVENT_END_POPUP);
    return true;
}

// The field and the save change together, under the key that Initialize reads.
void UpsellController::SetPurchasedFuelWithHardCurrencyCount(int count) {
    m_PurchasedFuelCount = count;
    SaveManager::Instance()->Save(kPurchasedFuelKey, count);
}

void UpsellController::SetFuelEmptiedCount(int count) {
    m_FuelEmptiedCount = count;
    SaveManager::Instance()->Save(kFuelEmptiedKey, count);
}

void UpsellController::SetHaveNewlyAffordCharacter(bool canAfford) {
    m_HaveNewlyAffordCharacter = canAfford;
    SaveManager::Instance()->Save(kNewlyAffordableKey, canAfford);
}

TimeSpan UpsellController::TimeLeftUntilNextFasterFuelAd() const {
    return TimeLeft(m_FasterFuelAd.date, TimeSpan::FromHours(FuelRules().FasterFuelAdIntervalHours));
}

TimeSpan UpsellController::TimeLeftForNextDoubleCurrencyUpsell() const {
    return TimeLeft(m_DoubleCurrency.date,
                    TimeSpan::FromHours(m_DoubleCurrencyConfig->ActiveConfig.DoubleCurrencyTimeSpan));
}

TimeSpan UpsellController::TimeLeftUntilNextEmptyFuelAd() const {
    return TimeLeft(m_FuelAd.date, TimeSpan::FromHours(FuelRules().EmptyFuelAdIntervalHours));
}

TimeSpan UpsellController::TimeLeftUntilBackupUpsellFromCharacterUnlock() const {
    return TimeLeft(m_CharacterUnlock.date, TimeSpan::FromHours(Rules().HoursAfterCharacterUnlockForBackupUpsell));
}

// Initialize does not load this date, so after a launch the result is zero until a backup
// advertisement is recorded.
TimeSpan UpsellController::TimeLeftForNextADBackup() const {
    return TimeLeft(m_BackupAd.date, TimeSpan::FromMinutes(Rules().BackupContinueADFrequencyMinutes));
}

// Returns the time left until the next gift, not the time passed: 3 hours after a gift with a wait
// of 5 hours, it is 2 hours. The date is read from the save on each call, which is why Initialize
// leaves this stamp out.
TimeSpan UpsellController::TimeSinceLastRewardAppearance() const {
    const float hours = ConfigLoader::Instance()->GetTimeBasedRewardConfig()->TimeInHours;
    return TimeLeft(SavedDate::Load(m_TimedReward.key), TimeSpan::FromHours(hours));
}

// Replaces the generator in use, so later draws follow the given source.
void UpsellController::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

// Falls back to the root generator on first use, so the draws above work even if SeedRandom was
// never called.
SeededRandom::Random& UpsellController::Random() {
    if (!m_Random) m_Random = SeededRandom::Root::GetRandomInstance(*this);
    return *m_Random;
}

}  // namespace TavixStudios::Velkar
