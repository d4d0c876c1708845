/*
 * Describes an advertisement placement as plain data that configuration documents fill and the
 * advertisement services read. Type and currency are kept as text in the entry, and
 * AdExtensions::AdType turns the type into its enumeration when a decision depends on it. The
 * defaults matter as much as the values, because a field that a document leaves out keeps its
 * default, and several defaults keep an entry from being shown.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

namespace Tavix::Advertisements {

/// The record of one advertisement slot of a service, and the names that documents give its fields.
class AdConfig {
public:
    enum class AdType { None = 0, Interstitial = 1, Video = 2, Banner = 3, Reward = 4, HubButton = 5 };
    // This list is separate from the enumeration above, so a new member has to be added in both
    // places.
    friend ENGINE_ENUM(AdType, None, Interstitial, Video, Banner, Reward, HubButton);

    enum class eCurrencyType { None = 0, Coins = 1, Time = 2 };
    friend ENGINE_ENUM(eCurrencyType, None, Coins, Time);

    // UseAgeGate and ShowExitGate have no name here. Changing one of these texts changes which
    // field of a document is meant.
    struct Keys {
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* ID = "Id";
        static constexpr const char* ORIENTATION = "Orientation";
        static constexpr const char* CLOSE_BUTTON_TIMER = "CloseButtonTimer";
        static constexpr const char* TYPE = "Type";
        static constexpr const char* LOCATION_PREFIX = "LocationPrefix";
        static constexpr const char* LOCATION = "Location";
        static constexpr const char* PRIORITY = "Priority";
        static constexpr const char* IS_WHITE_LISTED = "IsWhiteListed";
        static constexpr const char* PAID_FREQUENCY = "PaidFrequency";
        static constexpr const char* UNPAID_FREQUENCY = "UnpaidFrequency";
        static constexpr const char* SECONDS_BETWEEN_INTERSTITIALS = "SecondsBetweenInterstitials";
        static constexpr const char* SHOW_CLOSE_BUTTON = "ShowCloseButton";
        static constexpr const char* CLOSE_AUTOMATICALLY = "CloseAutomatically";
        static constexpr const char* USE_BUMPER_PAGE = "UseBumperPage";
        static constexpr const char* CONFIG_LOCATION = "ConfigLocation";
        static constexpr const char* CAN_SMALL_CLICK = "CanSmallClick";
        static constexpr const char* REQUIRED_KEYS = "RequiredKeys";
        static constexpr const char* ENTRY_POINT = "EntryPoint";
        static constexpr const char* CURRENCY_VALUE = "CurrencyValue";
        static constexpr const char* CURRENCY_TYPE = "CurrencyType";
        static constexpr const char* MAX_ADS_PER_DAY = "MaxAdsPerDay";
        static constexpr const char* SHOW_REWARD_GATE = "ShowRewardGate";
    };

    /// One placement. Copied by value; equal when every field is, the required keys by identity.
    struct AdEntry {
        // An entry with an empty prefix passes for whichever prefix is requested.
        std::string LocationPrefix;
        // Compared with the requested location as exact text, so case matters.
        std::string Location = "Default";
        std::string Id;
        std::string Type = "Video";
        int Orientation = 0;
        int CloseButtonTimer = 5;
        int Priority = 0;  // ascending: lower is tried first
        bool UseAgeGate = false;
        bool ShowRewardGate = true;
        bool ShowExitGate = true;
        bool ShowCloseButton = true;
        bool CloseAutomatically = true;
        bool UseBumperPage = false;
        int ConfigLocation = 1;
        bool CanSmallClick = true;
        bool IsWhiteListed = false;  // shown even to a player who switched advertisements off
        // The entry passes on attempts divisible by this number: 3 passes attempts 0, 3 and 6. The
        // default 0 fails the frequency check on each attempt.
        int PaidFrequency = 0;
        int UnpaidFrequency = 0;
        // Counted from the last request at the same location.
        int SecondsBetweenInterstitials = 0;
        bool Enabled = false;
        std::string EntryPoint = "Default";
        // Each new entry makes its own table, while copies share it. A copy therefore equals its
        // original, but two separately made empty entries do not equal each other.
        std::shared_ptr<Engine::Table> RequiredKeys = std::make_shared<Engine::Table>();
        int CurrencyValue = 0;
        std::string CurrencyType = "None";
        int MaxAdsPerDay = 0;  // 0: no cap

        static AdEntry Empty() { return {}; }
        /// Starts from the empty entry; a missing table gives it unchanged.
        static AdEntry FromHashtable(const Engine::Table* table);
        Engine::Table ToHashtable() const;
        std::vector<std::pair<std::string, Engine::Value>> ToList() const;
        /// A template for documents.
        static Engine::List JsonData();
        bool CheckRequiredKeys() const;

        bool operator==(const AdEntry& other) const;
    };
};

}  // namespace Tavix::Advertisements
