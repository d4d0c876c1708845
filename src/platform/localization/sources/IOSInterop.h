#pragma once

#include "engine/base/Format.h"
#include "platform/localization/sources/IInterop.h"

namespace Tavix::Localization::Interop {

/// This build links no iOS library, so the device's locale is unknown and money is a plain number.
class IOSInterop final : public IInterop {
public:
    static constexpr std::string_view INTERNAL_DLL_NAME = "__Internal";
    struct MethodNames {
        static constexpr std::string_view GET_LOCALE_ID = "GetLocaleID";
        static constexpr std::string_view FORMAT_CURRENCY = "FormatCurrency";
    };

    static std::optional<Locales::Locale> GetCurrentLocale() {
        const std::string id = GetCurrentLocaleID();
        return id.empty() ? std::nullopt : Locales::Locale::Parse(id);
    }
    std::optional<Locales::Locale> CurrentLocale() const override { return GetCurrentLocale(); }

    std::string FormatCurrency(const Locales::Locale& locale, double value) const override {
        return FormatCurrency(locale.ID(), value);
    }
    /// Empty: the native function that would answer is absent.
    static std::string GetCurrentLocaleID() { return {}; }
    static std::string FormatCurrency(std::string_view localeID, double value) {
        return localeID.empty() ? std::string() : Engine::ToText(value, {}, Engine::Culture::Current());
    }
};

}  // namespace Tavix::Localization::Interop
