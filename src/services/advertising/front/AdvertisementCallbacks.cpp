/*
 * Ties one screen's callbacks to the shared advertisement events: the constructor subscribes to
 * success, failure and reward result, and CleanCallbacks undoes it.
 */
#include "services/advertising/front/AdvertisementCallbacks.h"

#include "services/advertising/front/AdvertisementHelper.h"

using Tavix::Advertisements::AdvertisementHelper;

namespace TavixStudios::Velkar::Common {

AdvertisementCallbacks::AdvertisementCallbacks() {
    AdvertisementHelper::OnAdSuccess().Add(this, &AdvertisementCallbacks::HandleAdSuccess);
    AdvertisementHelper::OnAdFailure().Add(this, &AdvertisementCallbacks::HandleAdFailure);
    AdvertisementHelper::OnAdRewardResult().Add(this, &AdvertisementCallbacks::HandleAdRewardResult);
}

// Final for this object, since only the constructor subscribes. The destructor calls it again, so
// no event is left holding a destroyed receiver.
void AdvertisementCallbacks::CleanCallbacks() {
    AdvertisementHelper::OnAdSuccess().Remove(this, &AdvertisementCallbacks::HandleAdSuccess);
    AdvertisementHelper::OnAdFailure().Remove(this, &AdvertisementCallbacks::HandleAdFailure);
    AdvertisementHelper::OnAdRewardResult().Remove(this, &AdvertisementCallbacks::HandleAdRewardResult);
    m_OnAdSuccess = nullptr;
    m_OnAdFailure = nullptr;
    m_OnAdRewardResult = nullptr;
}

}  // namespace TavixStudios::Velkar::Common
