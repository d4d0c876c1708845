/*
 * Looks texts up through the localization service if one is found, and checks keys against the
 * packaged English table, which needs no service.
 */
#include "platform/localization/Localization.h"

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/localization/sources/JsonContentProvider.h"

namespace Tavix::Localization {
namespace {

/// The baker sees to it that every language has the same keys.
struct PackagedStrings {
    // The dereference relies on "en" being a known two-letter code, as Parse gives nothing
    // otherwise.
    IO::StringTable english = IO::JsonContentProvider().GetStrings(*Locales::Locale::Parse("en"), "");
};

}  // namespace

std::string GetText(std::string_view key, std::string_view defaultValue) {
    const auto service = Services::ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

void ValidateKey(std::string_view key) {
    // English can answer for every language because they share their keys.
    if (!key.empty() && !Engine::AppState<PackagedStrings>().english.Contains(key)) {
        Engine::Log::Error("There is no string \"{}\" in content/Strings.", key);
    }
}

}  // namespace Tavix::Localization
