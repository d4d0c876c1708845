#pragma once

#include "engine/base/Callback.h"
#include "services/advertising/services/AdService.h"

namespace TavixStudios::Velkar::Common {

/// What a screen that asked for one advertisement hears of it. It holds one callback of each kind; adding another
/// replaces it. A screen cleans it when it closes or has its outcome.
class AdvertisementCallbacks final : public Engine::Tracked {
public:
    using RewardCallback =
        Engine::Action<Tavix::Advertisements::AdRewardInfo::eRewardResult, const Tavix::Advertisements::AdRewardInfo&>;

    AdvertisementCallbacks();
    ~AdvertisementCallbacks() override { CleanCallbacks(); }
    AdvertisementCallbacks(const AdvertisementCallbacks&) = delete;
    AdvertisementCallbacks& operator=(const AdvertisementCallbacks&) = delete;

    void AddOnAdSuccess(Engine::Action<> callback) { m_OnAdSuccess = std::move(callback); }
    void RemoveOnAdSuccess() { m_OnAdSuccess = nullptr; }
    void AddOnAdFailure(Engine::Action<> callback) { m_OnAdFailure = std::move(callback); }
    void RemoveOnAdFailure() { m_OnAdFailure = nullptr; }
    void AddOnAdRewardResult(RewardCallback callback) { m_OnAdRewardResult = std::move(callback); }
    void RemoveOnAdRewardResult() { m_OnAdRewardResult = nullptr; }

    void CleanCallbacks();

private:
    void HandleAdSuccess() { m_OnAdSuccess(); }
    void HandleAdFailure() { m_OnAdFailure(); }
    void HandleAdRewardResult(Tavix::Advertisements::AdRewardInfo::eRewardResult result,
                              const Tavix::Advertisements::AdRewardInfo& info) {
        m_OnAdRewardResult(result, info);
    }

    Engine::Action<> m_OnAdSuccess;
    Engine::Action<> m_OnAdFailure;
    RewardCallback m_OnAdRewardResult;
};

}  // namespace TavixStudios::Velkar::Common
