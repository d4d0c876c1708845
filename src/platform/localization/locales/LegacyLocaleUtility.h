#pragma once

#include <optional>
#include <string>
#include <string_view>

/// For the identifiers of earlier versions, such as "ES_LA".
namespace Tavix::Localization::Locales::LegacyLocaleUtility {

/// "pt_br" is "pt-BR". None for a blank text.
std::optional<std::string> GetProperLanguageString(std::string_view oldLanguageId);
/// True for "EN_US", but not for "en_US".
bool IsLegacyLanguageCode(std::string_view language);

}  // namespace Tavix::Localization::Locales::LegacyLocaleUtility
