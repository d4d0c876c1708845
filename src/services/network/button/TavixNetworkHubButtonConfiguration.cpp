/*
 * Turns the button's JSON document into an ordered app list, the variants, the raw location table
 * and the texture addresses to download. Loading runs in a fixed order: plain settings first,
 * because they steer the filtering of the apps, and the addresses last, because they are built
 * from the finished list. Locations stay an untyped table until GetLocationEntries turns them into
 * entries. Unusable values mostly fall back to defaults, while a null argument to the static
 * helpers throws.
 */
#include "services/network/button/TavixNetworkHubButtonConfiguration.h"

#include <algorithm>
#include <random>

#include "core/logging/Detavix.h"
#include "core/tables/HashtableExtensions.h"
#include "engine/base/Culture.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/creatives/TavixNetworkCreatives.h"
#include "services/network/distribution/TavixNetworkDistribution.h"

namespace TavixStudios::TavixNetwork {

using ButtonLocation = TavixNetworkHubButtonConfig::LocationEntry;

namespace {

constexpr std::string_view TAG = "TavixNetworkHubButton";

template <class T>
T Read(const Engine::Table& table, std::string_view key, T fallback) {
    return Extensions::HashtableExtensions::GetValueOrKeep<T>(table, key, fallback, TAG);
}

// A null value gives the fallback silently, a value of another type gives it with an error in the
// log. The text "false" for "ShowExitGate" is therefore not converted, and the flag stays true.
bool ReadFlag(const Engine::Table& table, std::string_view key, bool fallback) {
    const Engine::Value& value = table.Get(key);
    if (value.IsNull()) return fallback;
    if (const auto flag = value.TryAs<bool>()) return *flag;
    Detavix::LogError(TAG, Engine::Format("\"{0}\" must be true or false.", key));
    return fallback;
}

// Anything but a list gives an empty result without a log, also a single text. Items that are not
// texts are converted, so the number 7 becomes "7"; order and duplicates are kept.
std::vector<std::string> Texts(const Engine::Value& value) {
    std::vector<std::string> texts;
    if (const auto* list = value.TryAs<Engine::List>())
        for (const Engine::Value& item : *list) texts.push_back(item.ToString());
    return texts;
}

}  // namespace

// ---- Location entries

const ButtonLocation& ButtonLocation::Empty() {
    // One object for the whole program, so the ButtonTypes pointer stays the same from call to
    // call, which operator== depends on.
    static const ButtonLocation empty;
    return empty;
}

// Starts from the defaults of LocationEntry, so an empty object gives 5 and 10 seconds, and with
// both flags false it is enabled for nobody.
ButtonLocation ButtonLocation::FromTable(const Engine::Table& table) {
    ButtonLocation entry;
    entry.AppCycleTimeInSecs = Read<int>(table, "AppCycleTimeInSecs", entry.AppCycleTimeInSecs);
    entry.CycleStartDelayInSecs = Read<int>(table, "CycleStartDelayInSecs", entry.CycleStartDelayInSecs);
    entry.EnabledForFreeUser = ReadFlag(table, "EnabledForFreeUser", false);
    entry.EnabledForPaidUser = ReadFlag(table, "EnabledForPaidUser", false);
    // Just stores the text; whether it holds two numbers is found out in OffsetPercentage. A value
    // that is no text leaves "0,0".
    if (const auto* offset = table.Get("ButtonOffsetPercentage").TryAs<std::string>())
        entry.ButtonOffsetPercentage = *offset;
    // A missing key keeps the default list with "Complex", while a key that is present replaces
    // it, even with an empty list.
    if (table.Contains("ButtonTypes"))
        entry.ButtonTypes = std::make_shared<std::vector<std::string>>(Texts(table.Get("ButtonTypes")));
    return entry;
}

Engine::Vector2 ButtonLocation::OffsetPercentage() const {
    // The invariant culture: "2.5,0" is two numbers wherever the device writes its decimals with a comma.
    const std::vector<std::string> parts = Engine::Strings::Split(ButtonOffsetPercentage, ',');
    // A failed conversion is caught and falls through to the same log and (0, 0) as a wrong count
    // of parts, such as the three in "1,2,3".
    try {
        if (parts.size() == 2) {
            namespace Conversion = Velkar::Common::ConversionUtility;
            const auto number = [](const std::string& text) {
                return Conversion::Convert<float>(Engine::Value(std::string(Engine::Strings::Trim(text))),
                                                  Engine::Culture::Invariant());
            };
            return {number(parts[0]), number(parts[1])};
        }
    } catch (const std::exception&) {
    }
    Detavix::LogError(TAG,
                      Engine::Format("\"ButtonOffsetPercentage\" \"{0}\" is not two numbers.", ButtonOffsetPercentage));
    return {0.0f, 0.0f};
}

// ButtonTypes compares the pointers, not the texts. Two entries read from the same table are
// unequal, since FromTable gives each its own list; a copy equals its source until a field
// changes.
bool ButtonLocation::operator==(const ButtonLocation& other) const {
    return AppCycleTimeInSecs == other.AppCycleTimeInSecs && CycleStartDelayInSecs == other.CycleStartDelayInSecs &&
           EnabledForFreeUser == other.EnabledForFreeUser && EnabledForPaidUser == other.EnabledForPaidUser &&
           ButtonOffsetPercentage == other.ButtonOffsetPercentage && ButtonTypes == other.ButtonTypes;
}

// ---- The document

void TavixNetworkHubButtonConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // Leaves before any assignment, so an empty document keeps everything loaded earlier, and
    // Locations() stays null if nothing was.
    if (!document.HasValues() || document.Values().empty()) return;
    const Engine::Table& root = document.Values();
    // These settings fall back to literals, not to their present values: a later document without
    // "MaxNbIconToShow" sets it back to 0. The app and variant lists below are kept when their key
    // is missing.
    m_ShowExitGate = ReadFlag(root, "ShowExitGate", true);
    m_UseButtonAgeGate = ReadFlag(root, "UseButtonAgeGate", false);
    m_StandardImageResolution = Read<int>(root, "StandardImageResolution", 128);
    m_FetchFromServerInHours = Read<int>(root, "FetchFromServerInHours", 24);
    m_ReprioritizeInstalledApps = ReadFlag(root, "ReprioritizeInstalledApps", true);
    m_IconCountToReprioritizeInstalledApps = Read<int>(root, "IconCountToReprioritizeInstalledApps", 5);
    m_MaxNbIconToShow = Read<int>(root, "MaxNbIconToShow", 0);
    m_CycleType = Read<std::string>(root, "CycleType", "NoCycle");
    m_Mask = Read<std::string>(root, "Mask", "");
    m_Outline = Read<std::string>(root, "Outline", "");

    if (root.Contains("Apps")) {
        std::vector<std::string> apps = Texts(root.Get("Apps"));
        if (m_ReprioritizeInstalledApps) {
            // Without a user the installed list is empty, no code is found in it, and all apps
            // stay in "kept" in their order.
            TavixNetworkUser* user = TavixNetworkService::User();
            const std::string installed = user ? user->UserTelemetry().ListOfInstalledApps : std::string();
            std::vector<std::string> kept, side;
            for (const std::string& app : apps) {
                // An app such as "_2" has an empty code, which a text search would find in any
                // list; the test for empty keeps it from counting as installed.
                const std::string code = ShortCode(app);
                (!code.empty() && Engine::Strings::Contains(installed, code) ? side : kept).push_back(app);
            }
            // Installed apps come back, at the end, only when too few others remain. With the
            // default 5, four others and two installed give six apps; five others and two
            // installed give five.
            if (static_cast<int>(kept.size()) < m_IconCountToReprioritizeInstalledApps)
                kept.insert(kept.end(), side.begin(), side.end());
            apps = std::move(kept);
        }
        // Runs before the limit, so unavailable apps take up no places: of six apps with one
        // unavailable, a limit of 5 still shows five.
        std::erase_if(apps,
                      [](const std::string& app) { return !TavixNetworkDistributionUtility::IsAppAvailable(app); });
        // 0 means no limit. A negative limit empties the list; the max keeps it from turning into
        // a huge unsigned size in resize.
        if (m_MaxNbIconToShow != 0 && static_cast<int>(apps.size()) > m_MaxNbIconToShow)
            apps.resize(std::max(0, m_MaxNbIconToShow));
        m_Apps = std::move(apps);
    }
    // Each variant starts as unused, so loading a list also forgets which ones had been used.
    const auto variants = [](const Engine::Value& value) {
        std::vector<ButtonType> types;
        for (const std::string& name : Texts(value)) types.push_back({name, false});
        return types;
    };
    if (root.Contains("SimpleAnimations")) m_SimpleAnimations = variants(root.Get("SimpleAnimations"));
    if (root.Contains("ComplexAnimations")) m_ComplexAnimations = variants(root.Get("ComplexAnimations"));
    // At least one hour, so 0 or a negative number in the document becomes 1.
    m_FetchFromServerInHours = std::max(1, m_FetchFromServerInHours);

    if (const auto* locations = root.Get("Locations").TryAs<Engine::Table>()) {
        m_Locations = *locations;
    } else {
        // Names without entry objects: no location shows the button until a document says how.
        m_Locations = Engine::Table{{"MainMenu", std::string("Empty")}, {"InGame", std::string("Empty")}};
    }
    // Must follow the app filter, so that addresses are built just for the apps that remain. It
    // also runs without "Apps" in the document, as the mask or outline may have changed.
    m_TextureUris = GetRemoteTextureUris(&m_Apps, m_Mask, m_Outline);
}

// The event comes after the base class has finished, so its handlers read the configuration with
// the overrides applied.
void TavixNetworkHubButtonConfiguration::ReloadOverrides() {
    FilterableConfiguration::ReloadOverrides();
    OverridesApplied();
}

// Picks one icon by weight, whereas GetRemoteTextureUris passes on the app's whole icon
// information. An empty result means there is no metadata for the app.
std::string TavixNetworkHubButtonConfiguration::ExpandIconName(const std::string& app) {
    const auto metadata = TavixNetworkCreativesConfiguration::GetAppMetadata(app);
    if (!metadata) return {};
    return AppMetadata::SetWeightSelectedURI(metadata->IconURIInfo);
}

// An empty app list gives no addresses at all, even with a mask or outline set, because those are
// added inside the loop.
std::vector<std::string> TavixNetworkHubButtonConfiguration::GetRemoteTextureUris(const std::vector<std::string>* apps,
                                                                                  const std::string& maskPath,
                                                                                  const std::string& outlinePath) {
    if (!apps) throw Engine::ArgumentNull("apps");
    std::vector<std::string> uris;
    for (const std::string& app : *apps) {
        if (const auto metadata = TavixNetworkCreativesConfiguration::GetAppMetadata(app))
            URIExtensions::BuildAssetURI(metadata->IconURIInfo, uris);
        // The mask and the outline follow every app, also one without metadata; the download takes each once.
        if (!maskPath.empty()) uris.push_back(URIExtensions::BuildAssetURI(maskPath));
        if (!outlinePath.empty()) uris.push_back(URIExtensions::BuildAssetURI(outlinePath));
    }
    return uris;
}

std::map<std::string, ButtonLocation> TavixNetworkHubButtonConfiguration::GetLocationEntries(
    const Engine::Table* table) {
    // Locations() can return null before a document is loaded, so callers passing its result on
    // must check it first.
    if (!table) throw Engine::ArgumentNull("hashtable");
    std::map<std::string, ButtonLocation> entries;
    // Values that are not objects are skipped without a log, which is how the "Empty" placeholders
    // from LoadFromJsonFile yield no entries.
    for (const auto& [name, value] : *table)
        if (const auto* object = value.TryAs<Engine::Table>())
            entries.emplace(name, ButtonLocation::FromTable(*object));
    return entries;
}

// Cuts at the first underscore. Without one, find returns npos and substr keeps the whole name, so
// "MRB" stays "MRB".
std::string TavixNetworkHubButtonConfiguration::ShortCode(const std::string& app) {
    return app.substr(0, app.find('_'));
}

}  // namespace TavixStudios::TavixNetwork
