/*
 * Turns advertisement entries into tables and back, and checks an entry's required keys against
 * the save. FromHashtable overwrites the fields whose keys are present and leaves the others at
 * their defaults. In the other direction ToList supplies the values and ToHashtable picks them out
 * in its own order. CheckRequiredKeys passes its pairs to Holds and stops at the first that fails.
 */
#include "services/advertising/wrappers/AdConfig.h"

#include <climits>
#include <limits>

#include "core/tables/ConversionUtility.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

namespace Tavix::Advertisements {
namespace {

using Keys = AdConfig::Keys;
namespace Conversion = TavixStudios::Velkar::Common::ConversionUtility;

int ReadInt(const Value& value) {
    // The invariant culture keeps the conversion independent of the device's regional settings.
    return Conversion::Convert<int>(value, Culture::Invariant());
}

std::string ReadString(const Value& value) {
    const std::string* text = value.TryAs<std::string>();
    // A value of another kind is not converted: the number 5 gives an empty string, not "5".
    return text ? *text : std::string();
}

/// One (key, expected value) pair of an entry's required keys.
bool Holds(const SaveManager& save, const std::string& key, const Value& expected) {
    // A missing key fails here, so the fallbacks in the loads below do not have to stand for one.
    if (!save.ContainsKey(key)) return false;
    // Text is compared as text, even where it looks like a number: an expected "5" is looked up as
    // a string.
    if (const std::string* text = expected.TryAs<std::string>(); text && !text->empty())
        return save.Load(key, std::string_view()) == *text;
    // The fallback is the opposite of what is expected. If true is required, the load falls back
    // to false, so a fallback cannot pass as a match.
    if (const auto flag = expected.TryAs<bool>()) return save.Load(key, !*flag) == *flag;
    if (!expected.IsNumber() && !expected.Is<std::string>()) return false;
    const std::string text = expected.ToString();
    // Numbers are compared through their text: 3 parses as an integer and is loaded as one, while
    // 2.5 does not and goes on to the float comparison. The lowest value of the type is the
    // fallback, which matches nothing but a requirement of that same value.
    if (const auto integer = TryParse<int>(text, NumberStyle::Any)) return save.Load(key, INT_MIN) == *integer;
    if (const auto single = TryParse<float>(text, NumberStyle::Any))
        return save.Load(key, std::numeric_limits<float>::lowest()) == *single;
    return false;
}

}  // namespace

AdConfig::AdEntry AdConfig::AdEntry::FromHashtable(const Table* table) {
    AdEntry entry;
    // A null table gives an entry with its default values.
    if (!table) return entry;
    // Calls apply just for keys that the table holds, so an absent key keeps the default instead
    // of becoming zero or false.
    const auto read = [table](const char* key, auto apply) {
        if (const Value* value = table->Find(key)) apply(*value);
    };
    read(Keys::ENABLED, [&](const Value& v) { entry.Enabled = v.As<bool>(); });
    read(Keys::ID, [&](const Value& v) { entry.Id = ReadString(v); });
    read(Keys::ORIENTATION, [&](const Value& v) { entry.Orientation = ReadInt(v); });
    read(Keys::CLOSE_BUTTON_TIMER, [&](const Value& v) { entry.CloseButtonTimer = ReadInt(v); });
    read(Keys::TYPE, [&](const Value& v) { entry.Type = ReadString(v); });
    read(Keys::LOCATION_PREFIX, [&](const Value& v) { entry.LocationPrefix = ReadString(v); });
    read(Keys::LOCATION, [&](const Value& v) { entry.Location = ReadString(v); });
    read(Keys::PRIORITY, [&](const Value& v) {
        // A priority with empty text counts as not given and keeps the default; it is not passed
        // to the integer conversion.
        if (!v.ToString().empty()) entry.Priority = ReadInt(v);
    });
    read(Keys::SECONDS_BETWEEN_INTERSTITIALS, [&](const Value& v) { entry.SecondsBetweenInterstitials = ReadInt(v); });
    read(Keys::IS_WHITE_LISTED, [&](const Value& v) { entry.IsWhiteListed = v.As<bool>(); });
    read(Keys::PAID_FREQUENCY, [&](const Value& v) { entry.PaidFrequency = ReadInt(v); });
    read(Keys::UNPAID_FREQUENCY, [&](const Value& v) { entry.UnpaidFrequency = ReadInt(v); });
    read(Keys::SHOW_CLOSE_BUTTON, [&](const Value& v) { entry.ShowCloseButton = v.As<bool>(); });
    read(Keys::CLOSE_AUTOMATICALLY, [&](const Value& v) { entry.CloseAutomatically = v.As<bool>(); });
    read(Keys::USE_BUMPER_PAGE, [&](const Value& v) { entry.UseBumperPage = v.As<bool>(); });
    read(Keys::CONFIG_LOCATION, [&](const Value& v) { entry.ConfigLocation = ReadInt(v); });
    read(Keys::CAN_SMALL_CLICK, [&](const Value& v) { entry.CanSmallClick = v.As<bool>(); });
    read(Keys::REQUIRED_KEYS, [&](const Value& v) {
        const auto* shared = v.TryAs<std::shared_ptr<Table>>();
        // The table is shared with the source, not copied, so a later change to it shows in this
        // entry too. A value of another kind gives null, which CheckRequiredKeys takes as no
        // requirement.
        entry.RequiredKeys = shared ? *shared : nullptr;
    });
    read(Keys::CURRENCY_VALUE, [&](const Value& v) { entry.CurrencyValue = ReadInt(v); });
    read(Keys::CURRENCY_TYPE, [&](const Value& v) { entry.CurrencyType = ReadString(v); });
    read(Keys::MAX_ADS_PER_DAY, [&](const Value& v) { entry.MaxAdsPerDay = ReadInt(v); });
    read(Keys::SHOW_REWARD_GATE, [&](const Value& v) { entry.ShowRewardGate = v.As<bool>(); });
    return entry;
}

std::vector<std::pair<std::string, Value>> AdConfig::AdEntry::ToList() const {
    // REQUIRED_KEYS carries the shared pointer, so the list refers to the same table as the entry.
    return {
        {Keys::ENABLED, Enabled},
        {Keys::LOCATION_PREFIX, LocationPrefix},
        {Keys::LOCATION, Location},
        {Keys::ID, Id},
        {Keys::ORIENTATION, Orientation},
        {Keys::CLOSE_BUTTON_TIMER, CloseButtonTimer},
        {Keys::TYPE, Type},
        {Keys::IS_WHITE_LISTED, IsWhiteListed},
        {Keys::UNPAID_FREQUENCY, UnpaidFrequency},
        {Keys::PAID_FREQUENCY, PaidFrequency},
        {Keys::SECONDS_BETWEEN_INTERSTITIALS, SecondsBetweenInterstitials},
        {Keys::SHOW_CLOSE_BUTTON, ShowCloseButton},
        {Keys::CLOSE_AUTOMATICALLY, CloseAutomatically},
        {Keys::USE_BUMPER_PAGE, UseBumperPage},
        {Keys::CONFIG_LOCATION, ConfigLocation},
        {Keys::CAN_SMALL_CLICK, CanSmallClick},
        {Keys::PRIORITY, Priority},
        {Keys::REQUIRED_KEYS, Value(RequiredKeys)},
        {Keys::ENTRY_POINT, EntryPoint},
        {Keys::CURRENCY_VALUE, CurrencyValue},
        {Keys::CURRENCY_TYPE, CurrencyType},
        {Keys::MAX_ADS_PER_DAY, MaxAdsPerDay},
        {Keys::SHOW_REWARD_GATE, ShowRewardGate},
    };
}

Table AdConfig::AdEntry::ToHashtable() const {
    // Sets the order of insertion, which differs from that of ToList: ID comes second here, but
    // LOCATION_PREFIX does there. A new key has to be in both lists, because one found in just one
    // of them is dropped without notice.
    static constexpr const char* kOrder[] = {Keys::ENABLED,
                                             Keys::ID,
                                             Keys::ORIENTATION,
                                             Keys::CLOSE_BUTTON_TIMER,
                                             Keys::TYPE,
                                             Keys::LOCATION_PREFIX,
                                             Keys::LOCATION,
                                             Keys::PRIORITY,
                                             Keys::IS_WHITE_LISTED,
                                             Keys::PAID_FREQUENCY,
                                             Keys::UNPAID_FREQUENCY,
                                             Keys::SECONDS_BETWEEN_INTERSTITIALS,
                                             Keys::SHOW_CLOSE_BUTTON,
                                             Keys::CLOSE_AUTOMATICALLY,
                                             Keys::USE_BUMPER_PAGE,
                                             Keys::CONFIG_LOCATION,
                                             Keys::CAN_SMALL_CLICK,
                                             Keys::REQUIRED_KEYS,
                                             Keys::ENTRY_POINT,
                                             Keys::CURRENCY_VALUE,
                                             Keys::CURRENCY_TYPE,
                                             Keys::MAX_ADS_PER_DAY,
                                             Keys::SHOW_REWARD_GATE};
    const auto pairs = ToList();
    Table table;
    for (const char* key : kOrder) {
        for (const auto& [name, value] : pairs) {
            // Comparing a std::string with a char pointer compares the characters, so the keys
            // need not share an address.
            if (name == key) table[name] = value;
        }
    }
    return table;
}

List AdConfig::AdEntry::JsonData() {
    // The values come from Empty(), so the result is a list with a single sample entry of five
    // keys, not the data of an existing one.
    const AdEntry empty = Empty();
    Table entry{{Keys::ENABLED, empty.Enabled},
                {Keys::ID, empty.Id},
                {Keys::LOCATION, empty.Location},
                {Keys::PAID_FREQUENCY, empty.PaidFrequency},
                {Keys::UNPAID_FREQUENCY, empty.UnpaidFrequency}};
    return List{Value(std::move(entry))};
}

bool AdConfig::AdEntry::CheckRequiredKeys() const {
    // No requirements means that the entry passes, and the save is not consulted.
    if (!RequiredKeys || RequiredKeys->empty()) return true;
    const Ref<SaveManager> save = SaveManager::Instance();
    for (const auto& [key, expected] : *RequiredKeys) {
        if (!Holds(*save, key, expected)) return false;
    }
    return true;
}

bool AdConfig::AdEntry::operator==(const AdEntry& other) const {
    // RequiredKeys is a shared pointer and is compared by address: copies of one entry match, but
    // two entries whose separate tables have equal contents do not. The other fields are compared
    // by their own equality operators.
    return LocationPrefix == other.LocationPrefix && Location == other.Location && Id == other.Id &&
           Type == other.Type && Orientation == other.Orientation && CloseButtonTimer == other.CloseButtonTimer &&
           Priority == other.Priority && UseAgeGate == other.UseAgeGate && ShowRewardGate == other.ShowRewardGate &&
           ShowExitGate == other.ShowExitGate && ShowCloseButton == other.ShowCloseButton &&
           CloseAutomatically == other.CloseAutomatically && UseBumperPage == other.UseBumperPage &&
           ConfigLocation == other.ConfigLocation && CanSmallClick == other.CanSmallClick &&
           IsWhiteListed == other.IsWhiteListed && PaidFrequency == other.PaidFrequency &&
           UnpaidFrequency == other.UnpaidFrequency &&
           SecondsBetweenInterstitials == other.SecondsBetweenInterstitials && Enabled == other.Enabled &&
           EntryPoint == other.EntryPoint && RequiredKeys == other.RequiredKeys &&
           CurrencyValue == other.CurrencyValue && CurrencyType == other.CurrencyType &&
           MaxAdsPerDay == other.MaxAdsPerDay;
}

}  // namespace Tavix::Advertisements
