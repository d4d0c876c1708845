/*
 * Reads the gate settings from a configuration document and keeps the one record the application
 * uses. At launch AgeGateInitializer loads the record from its resource, or creates an empty one,
 * stores it in the application state and listens for its updates. Each update is forwarded through
 * ConfigurationUpdated while that event has handlers. The challenge kind for a place is looked up
 * among the overrides first and falls back to the general kind.
 */
#include "services/settings/agegate/AgeGateConfiguration.h"

#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"

using namespace Engine;
namespace Hashtable = TavixStudios::Extensions::HashtableExtensions;

ENGINE_CLASS(AgeGateConfiguration, TavixStudios::Configurations::SwrveDynamicConfiguration);

const std::vector<std::string>& AgeGateConfiguration::Defaults::EXIT_GATE_IMAGES() {
    static const std::vector<std::string> images{"APPLE", "CLOUD",    "FLOWER", "HEART", "HOUSE",
                                                 "LEAF",  "AIRPLANE", "STAR",   "SUN"};
    return images;
}

namespace {
std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A kind's name or index; only the kinds that ask a question of their own count.
AgeGate::eChallengeType ReadKind(const Value& value) {
    if (const auto* name = value.TryAs<std::string>()) return AgeGate::GetChallengeType(*name);
    if (const auto index = value.TryAs<int>()) {
        // An index outside the enum must not reach the cast below; 11 or -1 gives DEFAULT, the
        // value 0 that {} stands for.
        if (*index < 0 || *index > static_cast<int>(AgeGate::eChallengeType::EXIT_SHAPE_IMAGE)) return {};
        // Goes through the name so that an index passes the same filter as a text: 4 becomes
        // "SEQUENCE", and a kind without a question of its own becomes DEFAULT.
        return AgeGate::GetChallengeType(EnumName(static_cast<AgeGate::eChallengeType>(*index)));
    }
    return AgeGate::eChallengeType::DEFAULT;
}
}  // namespace

void AgeGateConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // A document without content changes nothing; one with content sets every missing simple value
    // back to its default.
    if (!ContainsContent(document)) return;
    const Table& values = document.Values();
    m_MaximumAge = Hashtable::GetValue(values, Keys::MAXIMUM_AGE, Defaults::MAXIMUM_AGE);
    m_MinimumAge = Hashtable::GetValue(values, Keys::MINIMUM_AGE, Defaults::MINIMUM_AGE);
    m_ShowCloseButton = Hashtable::GetValue(values, Keys::SHOW_CLOSE_BUTTON, Defaults::SHOW_CLOSE_BUTTON);
    m_AgeEnteredDelay = Hashtable::GetValue(values, Keys::AGE_ENTERED_DELAY, Defaults::AGE_ENTERED_DELAY);
    m_FullScreenCloseButtonEnabled =
        Hashtable::GetValue(values, Keys::FULL_SCREEN_CLOSE_BUTTON_ENABLED, Defaults::FULL_SCREEN_CLOSE_BUTTON_ENABLED);
    m_ChallengeType = ReadKind(values.Get(Keys::DEFAULT_AGE_GATE_CHALLENGE_TYPE));
    m_ShowESRBLogoInExitGate =
        Hashtable::GetValue(values, Keys::SHOW_EXIT_GATE_ESRB_LOGO, Defaults::SHOW_EXIT_GATE_ESRB_LOGO);
    m_ExitGateImages = Defaults::EXIT_GATE_IMAGES();
    if (const auto* images = values.Get(Keys::EXIT_GATE_IMAGES).TryAs<List>()) {
        // A list in the document replaces the default pictures completely, even when it is empty.
        // Entries that are not text are skipped.
        m_ExitGateImages.clear();
        for (const Value& image : *images) {
            if (const auto* name = image.TryAs<std::string>()) m_ExitGateImages.push_back(*name);
        }
    }
    const auto* overrides = values.Get(Keys::AGE_GATE_OVERRIDES).TryAs<List>();
    // Without a list the overrides read earlier stay in force; an empty list removes them.
    if (!overrides) return;
    m_OverridenChallengeLocations.clear();
    for (const Value& entry : *overrides) {
        const auto* item = entry.TryAs<Table>();
        const Value location = item ? item->Get(Keys::OVERRIDE_LOCATION) : Value();
        if (location.IsNull()) {
            Log::Warning("Attempting to override Age Gate without a location");
            continue;
        }
        // `item` cannot be null here, because an entry that is not a table has a null location and
        // was skipped above.
        const Value& kind = item->Get(Keys::OVERRIDE_CHALLENGE_TYPE);
        if (kind.IsNull()) {
            Log::Warning("Attempting to override Age Gate without an overriden Challenge Type");
            continue;
        }
        // Both are read as text. A second entry for the same place replaces the first.
        m_OverridenChallengeLocations[Upper(location.ToString())] = AgeGate::GetChallengeType(kind.ToString());
    }
}

AgeGate::eChallengeType AgeGateConfiguration::GetLocationOverride(const std::string& location) const {
    // The keys were stored in upper case and the search is exact, so the place must be given in
    // upper case too. An override whose kind was not recognized still counts as found and returns
    // DEFAULT.
    const auto found = m_OverridenChallengeLocations.find(location);
    return found != m_OverridenChallengeLocations.end() ? found->second : m_ChallengeType;
}

// ---- loading

namespace {
struct State {
    Ref<AgeGateConfiguration> configuration;
    std::vector<Owned<Object>> created;
    Event<AgeGateConfiguration&> configurationUpdated;
};

State& GetState() {
    return AppState<State>();
}
}  // namespace

template <class T>
Ref<T> AgeGateInitializer::Load(std::string_view resourcePath) {
    Ref<T> record = Resources::Exists(resourcePath) ? Resources::Load<T>(resourcePath) : nullptr;
    if (record) {
        const std::size_t slash = resourcePath.rfind('/');
        // The record is named after the last part of its path: "A/B" gives "B", and a path without
        // a slash is used whole.
        record->SetName(std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)));
    } else {
        Owned<T> created = Create<T>();
        created->SetName(created->ClassName());
        // The reference is taken before Release hands the object over to the application state,
        // which owns created records from then on.
        record = created;
        GetState().created.emplace_back(created.Release());
    }
    record->Load();
    return record;
}

// The template's body is visible only in this source file, so each record type loaded from
// elsewhere needs its own instantiation here.
template Ref<AgeGateConfiguration> AgeGateInitializer::Load<AgeGateConfiguration>(std::string_view);

void AgeGateInitializer::OnApplicationLaunch() {
    const Ref<AgeGateConfiguration> record = Load<AgeGateConfiguration>(OVERRIDE_CONFIG_PATH);
    GetState().configuration = record;
    // The handler is added after loading, so only updates raised from here on are forwarded.
    record->Updated.Add(&AgeGateInitializer::OnConfigurationUpdated);
}

Ref<AgeGateConfiguration> AgeGateInitializer::Configuration() {
    return GetState().configuration;
}

Event<AgeGateConfiguration&>& AgeGateInitializer::ConfigurationUpdated() {
    return GetState().configurationUpdated;
}

void AgeGateInitializer::OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& record) {
    // The event passes the base type; a record of another type is ignored.
    auto* configuration = dynamic_cast<AgeGateConfiguration*>(&record);
    if (!configuration || !ConfigurationUpdated().HasHandlers()) return;
    ConfigurationUpdated()(*configuration);
}
