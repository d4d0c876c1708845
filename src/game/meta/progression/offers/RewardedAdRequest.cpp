/*
 * Records the watch, wires one result action to three kinds of answer, and then starts the
 * advertisement.
 */
#include "game/meta/progression/offers/RewardedAdRequest.h"

#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "media/audio/AudioManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/View.h"

namespace TavixStudios::Velkar {

void RequestRewardedAd(
    View* owner, std::string_view placement, std::unique_ptr<Common::AdvertisementCallbacks>& holder,
    Engine::Action<Tavix::Advertisements::AdRewardInfo::eRewardResult, const Tavix::Advertisements::AdRewardInfo&>
        onResult) {
    using Tavix::Advertisements::AdRewardInfo;
    using RewardResult = AdRewardInfo::eRewardResult;
    const auto profile = PlayerInsights::PlayerProfile::Instance();
    // Counted and saved before the advertisement is shown, so the count does not depend on how it
    // ends.
    profile->CurrentPlayerProfile.OnAdWatched();
    profile->SaveProfile();
    // The holder of a failed attempt goes first, so that it can answer no later advertisement.
    holder = std::make_unique<Common::AdvertisementCallbacks>();
    holder->AddOnAdRewardResult(onResult);
    // These two answers carry no reward details, so onResult gets a default AdRewardInfo and
    // should go by the result value. The action is captured by copy because the callback can run
    // after this function has returned.
    holder->AddOnAdSuccess({owner, [onResult] { onResult(RewardResult::REWARD_SUCCESS, AdRewardInfo()); }});
    holder->AddOnAdFailure({owner, [onResult] { onResult(RewardResult::REWARD_FAILED, AdRewardInfo()); }});
    // The error flag and the audio change are in place before the request, since the answer may
    // come during the call.
    CharacterSelectView::ShouldShowErrorOnAdFail = true;
    AudioManager::Instance()->OnAdStarted();
    Tavix::Advertisements::AdvertisementHelper::ShowAdvertisement(std::string(placement), 1.0f, "", false);
}

}  // namespace TavixStudios::Velkar
