#include "telemetry/properties/DefaultUserProperties.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/device/Application.h"
#include "persistence/config/DynamicConfiguration.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/settings/preferences/UserPreferences.h"
#include "telemetry/properties/TelemetryLocationInfo.h"

using namespace Engine;

namespace {

constexpr std::string_view kLastLaunchKey = "DefaultDynamicUserProperties.LastLaunchDate";

struct LaunchGap {
    std::string m_DaysSinceLastLaunch;
};

std::string GetLocaleIdentifier() {
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    return service && service->GetLocale() ? service->GetLocale()->ID() : "Unknown";
}

}  // namespace

OrderedMap<std::string, UserProperties::Evaluator> DefaultDynamicUserProperties::KeyValuePairs() {
    using TavixStudios::Configurations::DynamicConfiguration;
    using TavixStudios::Settings::Configurations::UserPreferences;
    return {
        {"DEVICE_LOCATION", &TelemetryLocationInfo::DeviceLocation},
        {"INTERNAL_DEVICE", [] { return ToText(DynamicConfiguration::IsInternalDevice()); }},
        {"IS_MUSIC_ENABLED", [] { return ToText(UserPreferences::MusicEnabled()); }},
        {"IS_VOICEOVER_ENABLED", [] { return ToText(UserPreferences::VoiceoversEnabled()); }},
        {"LANGUAGE", &GetLocaleIdentifier},
        {"NB_DAYS_SINCE_LAST_LOGIN", &GetDaysSinceLastLaunch},
        {"PLATFORM", [] { return std::string("Google"); }},
    };
}

std::string DefaultDynamicUserProperties::GetDaysSinceLastLaunch() {
    std::string& days = AppState<LaunchGap>().m_DaysSinceLastLaunch;
    if (!days.empty()) return days;
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> last = DateTime::TryParse(SaveManager::Instance()->Load(kLastLaunchKey, ""));
    SaveManager::Instance()->Save(kLastLaunchKey, std::string_view(now.ToString("MM/dd/yyyy HH:mm:ss")));
    return days = std::to_string(last ? (now - *last).Days() : 0);
}

OrderedMap<std::string, std::string> DefaultStaticUserProperties::KeyValuePairs() {
    return {{"APP_VERSION", Application::Version()}, {"BUILD_NUMBER", std::to_string(Application::BuildNumber())}};
}
