#pragma once

#include <string_view>

namespace Tavix::UpdatingUtility::LocaleUpdateInitializer {

inline constexpr std::string_view OLD_SAVE_LANG_KEY = "LOCALIZATION_LANGUAGE";

/// Turns the numbered language of earlier versions into the current and the preferred locale. True when it did.
bool SetLocaleUponVersionUpdate();

}  // namespace Tavix::UpdatingUtility::LocaleUpdateInitializer
