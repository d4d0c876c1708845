/*
 * Supplies the user properties that every player has. The dynamic ones are given as functions, so
 * settings such as music or language are read afresh whenever the properties are gathered. The
 * static ones are read once, when their map is built. The days since the last launch stand apart:
 * they are worked out once, then kept in the application's state, because working them out also
 * overwrites the saved date.
 */
#include "telemetry/properties/DefaultUserProperties.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/device/Application.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/Device.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/native/Utils.h"
#include "telemetry/properties/TelemetryLocationInfo.h"

using namespace Engine;

namespace {

// Saved under this text; with another one, the next launch would find no earlier date and report 0
// days.
constexpr std::string_view kLastLaunchKey = "DefaultDynamicUserProperties.LastLaunchDate";

constexpr std::string_view kAdvertisementPromoKey = "AdvertisementPromoKey";

// An empty text means the gap has not been worked out in this launch; "0" is a real result.
struct LaunchGap {
    std::string m_DaysSinceLastLaunch;
};

}  // namespace

OrderedMap<std::string, UserProperties::Evaluator> DefaultDynamicUserProperties::KeyValuePairs() {
    return {
        {"DEVICE_LOCATION", &GetDeviceLocation}, {"INTERNAL_DEVICE", &IsInternalDevice},
        {"IS_MUSIC_ENABLED", &IsMusicEnabled},   {"IS_VOICEOVER_ENABLED", &IsVoiceoverEnabled},
        {"LANGUAGE", &GetLocaleIdentifier},      {"NB_DAYS_SINCE_LAST_LOGIN", &GetDaysSinceLastLaunch},
        {"PLATFORM", &GetPlatformName},
    };
}

std::string DefaultDynamicUserProperties::GetDeviceLocation() {
    return TelemetryLocationInfo::DeviceLocation();
}

std::string DefaultDynamicUserProperties::IsInternalDevice() {
    return ToText(Tavix::Hardware::Device::IsInternal());
}

std::string DefaultDynamicUserProperties::IsMusicEnabled() {
    return ToText(TavixStudios::Settings::Configurations::UserPreferences::MusicEnabled());
}

std::string DefaultDynamicUserProperties::IsVoiceoverEnabled() {
    return ToText(TavixStudios::Settings::Configurations::UserPreferences::VoiceoversEnabled());
}

std::string DefaultDynamicUserProperties::GetLocaleIdentifier() {
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    // "Unknown" when there is no localization service or it has no locale yet.
    return service && service->GetLocale() ? service->GetLocale()->ID() : "Unknown";
}

std::string DefaultDynamicUserProperties::GetPlatformName() {
    return "Google";
}

std::string DefaultDynamicUserProperties::GetStoreLocation() {
    return TelemetryLocationInfo::StoreLocation();
}

bool DefaultDynamicUserProperties::IsAdvertisementHelperEnabled() {
    // False until a choice has been saved.
    return SaveManager::Instance()->Load(kAdvertisementPromoKey, false);
}

std::string DefaultDynamicUserProperties::GetDaysSinceLastLaunch() {
    std::string& days = AppState<LaunchGap>().m_DaysSinceLastLaunch;
    // Without this return, a second call would read the date saved by the first and report 0 days.
    if (!days.empty()) return days;
    const DateTime now = DateTime::Now();
    // Must come before the save below, which overwrites the previous launch's date.
    const std::optional<DateTime> last = DateTime::TryParse(SaveManager::Instance()->Load(kLastLaunchKey, ""));
    // TryParse has to be able to read this format at the next launch; a date it cannot read counts
    // as none.
    SaveManager::Instance()->Save(kLastLaunchKey, std::string_view(now.ToString("MM/dd/yyyy HH:mm:ss")));
    // A date saved three days ago gives "3"; a first launch gives "0".
    return days = std::to_string(last ? (now - *last).Days() : 0);
}

OrderedMap<std::string, std::string> DefaultStaticUserProperties::KeyValuePairs() {
    return {{"APP_VERSION", Application::Version()}, {"BUILD_NUMBER", GetBuildNumber()}};
}

std::string DefaultStaticUserProperties::GetBuildNumber() {
    return Tavix::NativeUtilities::Utils::GetApplicationRevision();
}
