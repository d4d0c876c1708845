/*
 * Holds a reward's amount along with a currency and an advertisement identifier; the amount alone
 * has a setter, and a fresh object starts with empty texts and a zero amount.
 */
#pragma once

#include <string>

#include "engine/base/EnumNames.h"

namespace Tavix::Advertisements {

/// What a reward callback is told.
class AdRewardInfo {
public:
    enum class eRewardResult { NONE = 0, REWARD_SUCCESS = 1, REWARD_FAILED = 2 };
    friend ENGINE_ENUM(eRewardResult, NONE, REWARD_SUCCESS, REWARD_FAILED);

    static constexpr float DEFAULT_REWARD_VALUE = 0.0f;

    // The reference points into this object, so copy the text if it must outlive it.
    const std::string& CurrencyType() const { return m_CurrencyType; }
    float Amount() const { return m_Amount; }
    void SetAmount(float amount) { m_Amount = amount; }
    const std::string& AdvertisementID() const { return m_AdvertisementID; }

private:
    std::string m_CurrencyType;
    float m_Amount = DEFAULT_REWARD_VALUE;
    std::string m_AdvertisementID;
};

}  // namespace Tavix::Advertisements
