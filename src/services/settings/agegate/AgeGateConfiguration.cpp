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
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A kind's name or index; only the kinds that ask a question of their own count.
AgeGate::eChallengeType ReadKind(const Value& value) {
    if (const auto* name = value.TryAs<std::string>()) return AgeGate::GetChallengeType(*name);
    if (const auto index = value.TryAs<int>()) {
        if (*index < 0 || *index > static_cast<int>(AgeGate::eChallengeType::EXIT_SHAPE_IMAGE)) return {};
        return AgeGate::GetChallengeType(EnumName(static_cast<AgeGate::eChallengeType>(*index)));
    }
    return AgeGate::eChallengeType::DEFAULT;
}
}  // namespace

void AgeGateConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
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
        m_ExitGateImages.clear();
        for (const Value& image : *images) {
            if (const auto* name = image.TryAs<std::string>()) m_ExitGateImages.push_back(*name);
        }
    }
    const auto* overrides = values.Get(Keys::AGE_GATE_OVERRIDES).TryAs<List>();
    if (!overrides) return;
    m_OverridenChallengeLocations.clear();
    for (const Value& entry : *overrides) {
        const auto* item = entry.TryAs<Table>();
        const auto* location = item ? item->Get(Keys::OVERRIDE_LOCATION).TryAs<std::string>() : nullptr;
        if (!location) {
            Log::Warning("Attempting to override Age Gate without a location");
            continue;
        }
        const auto* kind = item->Get(Keys::OVERRIDE_CHALLENGE_TYPE).TryAs<std::string>();
        if (!kind) {
            Log::Warning("Attempting to override Age Gate without an overriden Challenge Type");
            continue;
        }
        // A second entry for the same place replaces the first.
        m_OverridenChallengeLocations[Upper(*location)] = AgeGate::GetChallengeType(*kind);
    }
}

AgeGate::eChallengeType AgeGateConfiguration::GetLocationOverride(const std::string& location) const {
    const auto found = m_OverridenChallengeLocations.find(location);
    return found != m_OverridenChallengeLocations.end() ? found->second : m_ChallengeType;
}

// ---- loading

namespace {
struct State {
    Ref<AgeGateConfiguration> configuration;
    Owned<AgeGateConfiguration> created;
    Event<AgeGateConfiguration&> configurationUpdated;
};

State& GetState() {
    return AppState<State>();
}
}  // namespace

void AgeGateInitializer::OnApplicationLaunch() {
    const std::string_view path = OVERRIDE_CONFIG_PATH;
    Ref<AgeGateConfiguration> record = Resources::Exists(path) ? Resources::Load<AgeGateConfiguration>(path) : nullptr;
    if (record) {
        record->SetName("AgeGate");
    } else {
        GetState().created = Create<AgeGateConfiguration>();
        GetState().created->SetName("AgeGateConfiguration");
        record = GetState().created;
    }
    record->Load();
    GetState().configuration = record;
    record->Updated.Add(&AgeGateInitializer::OnConfigurationUpdated);
}

Ref<AgeGateConfiguration> AgeGateInitializer::Configuration() {
    return GetState().configuration;
}

Event<AgeGateConfiguration&>& AgeGateInitializer::ConfigurationUpdated() {
    return GetState().configurationUpdated;
}

void AgeGateInitializer::OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& record) {
    auto* configuration = dynamic_cast<AgeGateConfiguration*>(&record);
    if (!configuration || !ConfigurationUpdated().HasHandlers()) return;
    ConfigurationUpdated()(*configuration);
}
