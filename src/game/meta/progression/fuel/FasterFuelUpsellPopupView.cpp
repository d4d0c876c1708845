/*
 * Runs a popup that trades a rewarded advertisement for a spell of faster refuelling. Loading
 * reads the timer kind and fills the texts, opening hooks up the button and records the prompt,
 * and a press requests the advertisement. The result comes back through a callback, which starts
 * the boost and closes the popup. The view's parameters carry the outcome to the close action and
 * also mark the reward as given.
 */
#include "engine/base/Format.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/fuel/FuelRewardObserver.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "game/meta/progression/offers/RewardedAdRequest.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

/// The offer passes the kind itself; a parameter written as text names it.
FuelRewardObserver::eTimerType TimerTypeOf(const Value& value) {
    using eTimerType = FuelRewardObserver::eTimerType;
    // The typed value is tried first, then text. Text that matches no enumerator ends as NONE, as
    // does a value of another type, so a bad parameter raises no error here.
    if (const auto* type = value.TryAs<eTimerType>()) return *type;
    if (const auto* name = value.TryAs<std::string>())
        return TryParseEnum<eTimerType>(*name).value_or(eTimerType::NONE);
    return eTimerType::NONE;
}

}  // namespace

/// Offers a faster refill for a while, for an advertisement, to a player whose tank runs low.
class FasterFuelUpsellPopupView final : public BaseUpsellPopupView {
public:
    static constexpr const char* TIMER_TYPE_PARAM = "TIMER_TYPE";

    static void Describe(Fields<FasterFuelUpsellPopupView>& fields);

    void OnViewLoaded(const Table& parameters) override;

private:
    using RewardResult = Tavix::Advertisements::AdRewardInfo::eRewardResult;

    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnDestroy() override;
    void OnWatchAdFired();
    void OnAdRewardResult(RewardResult result, const Tavix::Advertisements::AdRewardInfo& info);

    Ref<UIButton> m_WatchAdButton;
    Ref<BoundedText> m_CollectedFuelText;
    Ref<BoundedText> m_SpeedText;
    Ref<BoundedText> m_DurationText;
    FuelRewardObserver::eTimerType m_TimerType = FuelRewardObserver::eTimerType::NONE;
    // Owned by the view and handed to the advertisement request. Both closing and destruction
    // release it, because the callback is bound to this object.
    std::unique_ptr<Common::AdvertisementCallbacks> m_AdCallbacks;
};

ENGINE_CLASS(FasterFuelUpsellPopupView, BaseUpsellPopupView);

void FasterFuelUpsellPopupView::Describe(Fields<FasterFuelUpsellPopupView>& fields) {
    fields.Required("m_WatchAdButton", &FasterFuelUpsellPopupView::m_WatchAdButton);
    fields.Required("m_CollectedFuelText", &FasterFuelUpsellPopupView::m_CollectedFuelText);
    fields.Required("m_SpeedText", &FasterFuelUpsellPopupView::m_SpeedText);
    fields.Required("m_DurationText", &FasterFuelUpsellPopupView::m_DurationText);
}

void FasterFuelUpsellPopupView::OnViewLoaded(const Table& parameters) {
    using Tavix::Localization::GetText;
    BaseUpsellPopupView::OnViewLoaded(parameters);
    // Without the parameter the kind stays NONE, and that is what a successful advertisement would
    // then pass to StartFasterRefuel.
    if (parameters.Contains(TIMER_TYPE_PARAM)) m_TimerType = TimerTypeOf(parameters.Get(TIMER_TYPE_PARAM));
    // Stands outside the localization check, so the count restarts even when no text can be filled
    // in.
    GameStatistics::Instance()->SetLoopsSinceAdPrompt(0);

    if (Tavix::Localization::Services::ILocalizationService::Find()) {
        const Configs::FuelConfig& rules = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
        // Anything below one whole unit reads as empty: 0 picks AD_FUEL_EMPTY, 1 picks
        // AD_FUEL_LOW.
        m_CollectedFuelText->UpdateText(GetText(PlayerFunds::GetAmount<Fuel>() < 1 ? "AD_FUEL_EMPTY" : "AD_FUEL_LOW"));
        // The percent sign is joined to the number first, and the result goes into the translated
        // sentence as one piece. A setting of 50 arrives there as "50%".
        m_SpeedText->UpdateText(
            Format(GetText("AD_FUEL_FASTER_PERCENTAGE"), fmt::format("{}%", rules.FasterRefillInPercentage)));
        m_DurationText->UpdateText(Format(GetText("AD_FUEL_FASTER_DURATION"), rules.FasterRefillDuration));
    }
    ShowOnlyCurrencyCounters(true);
}

void FasterFuelUpsellPopupView::OnViewOpened() {
    BaseUpsellPopupView::OnViewOpened();
    m_WatchAdButton->GetGameObject()->SetActive(true);
    // Paired with the Remove in OnViewClosed; a view opened again without it would have its
    // handler registered twice.
    m_WatchAdButton->ButtonFiredResponse.Add(this, &FasterFuelUpsellPopupView::OnWatchAdFired);
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    const auto profile = PlayerInsights::PlayerProfile::Instance();
    // The prompt is counted on opening, whether or not the player goes on to watch. Both profile
    // changes come before SaveProfile so that one save covers them.
    profile->CurrentPlayerProfile.NumberOfFuelAdPrompts += 1;
    profile->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_FASTER_REFUEL);
    profile->SaveProfile();
}

void FasterFuelUpsellPopupView::OnWatchAdFired() {
    RequestRewardedAd(this, FlowManagerUtility::AD_FASTER_REFUEL, m_AdCallbacks,
                      {this, &FasterFuelUpsellPopupView::OnAdRewardResult});
}

void FasterFuelUpsellPopupView::OnAdRewardResult(RewardResult result, const Tavix::Advertisements::AdRewardInfo&) {
    // A failure leaves RewardStatus unset and the popup open, so a later success can still pay
    // out.
    if (result == RewardResult::REWARD_FAILED) return CharacterSelectView::ReportAdFailure();
    // One boost, however many reports come.
    if (result != RewardResult::REWARD_SUCCESS || m_Parameters.Contains("RewardStatus")) return;
    Configs::FuelDataManager::Instance()->FuelObserver()->StartFasterRefuel(m_TimerType);
    MissionsUtilities::WatchedRewardedAd();
    // Set before the close action is triggered, since the same parameters travel with it and tell
    // the receiver that the reward was earned. It is also what turns away a second success report.
    m_Parameters.Set("RewardStatus", RewardResult::REWARD_SUCCESS);
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE, m_Parameters);
}

void FasterFuelUpsellPopupView::OnViewClosed() {
    // Released before the rest of the closing work, so the view no longer holds callbacks while
    // the button and the base class are shut down.
    m_AdCallbacks.reset();
    m_WatchAdButton->ButtonFiredResponse.Remove(this, &FasterFuelUpsellPopupView::OnWatchAdFired);
    BaseUpsellPopupView::OnViewClosed();
}

void FasterFuelUpsellPopupView::OnDestroy() {
    BaseUpsellPopupView::OnDestroy();
    // Covers a view destroyed without having been closed. After a normal close the pointer is
    // already empty and the reset does nothing.
    m_AdCallbacks.reset();
}

}  // namespace TavixStudios::Velkar
