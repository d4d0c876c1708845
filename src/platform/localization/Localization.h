#pragma once

#include <string>
#include <string_view>

/// What most code needs of localization. The rest is in service/ILocalizationService.h.
namespace Tavix::Localization {

/// The key's text in the current locale; the default when it has none or the module has not started.
std::string GetText(std::string_view key, std::string_view defaultValue);

/// The key itself stands in for a missing text.
inline std::string GetText(std::string_view key) {
    return GetText(key, key);
}

/// For OnValidate: logs an error when the packaged tables lack the key. An empty key passes.
void ValidateKey(std::string_view key);

}  // namespace Tavix::Localization
