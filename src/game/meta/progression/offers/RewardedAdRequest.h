#pragma once

#include <memory>
#include <string_view>

#include "services/advertising/front/AdvertisementCallbacks.h"

class View;

namespace TavixStudios::Velkar {

/// Counts a watch in the player's profile and shows the placement's rewarded advertisement. `holder` gets the
/// callbacks before the advertisement is asked for, so that an answer given at once finds them; a promotion reports no
/// reward of its own, so its success and failure stand for one. The callbacks live as long as `owner`.
void RequestRewardedAd(
    View* owner, std::string_view placement, std::unique_ptr<Common::AdvertisementCallbacks>& holder,
    Engine::Action<Tavix::Advertisements::AdRewardInfo::eRewardResult, const Tavix::Advertisements::AdRewardInfo&>
        onResult);

}  // namespace TavixStudios::Velkar
