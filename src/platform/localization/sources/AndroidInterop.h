#pragma once

#include "platform/localization/sources/IInterop.h"

namespace Tavix::Localization::Interop {

/// Asks the game's native plugin, and passes its errors on.
class AndroidInterop final : public IInterop {
public:
    static constexpr std::string_view JAVA_CLASS_NAME = "com.Tavix.Localization.Localization";
    struct MethodNames {
        static constexpr std::string_view GET_LOCALE_ID = "getLocaleID";
        static constexpr std::string_view FORMAT_CURRENCY = "formatCurrency";
    };
    /// Java still reports Indonesian, Hebrew and Yiddish by their withdrawn codes.
    static constexpr std::pair<std::string_view, std::string_view> LANGUAGE_CODE_SUBSTITUTIONS[] = {
        {"in-", "id-"}, {"iw-", "he-"}, {"ji-", "yi-"}};

    /// The plugin's answer, with the withdrawn language codes that Java still reports replaced.
    static std::optional<Locales::Locale> GetCurrentLocale();
    std::optional<Locales::Locale> CurrentLocale() const override { return GetCurrentLocale(); }
    std::string FormatCurrency(const Locales::Locale& locale, double value) const override;
};

}  // namespace Tavix::Localization::Interop
