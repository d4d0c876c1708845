/*
 * Answers locale requests with a constant and formats money through the engine's cultures, without
 * calling any native code.
 */
#pragma once

#include "engine/base/Format.h"
#include "platform/localization/sources/IInterop.h"

namespace Tavix::Localization::Interop {

/// Fixed answers, for tools that run without a device.
class EditorInterop final : public IInterop {
public:
    static const std::optional<Locales::Locale>& CachedLocale() {
        // Parsed on the first call only; the returned reference stays valid because the value is
        // static.
        static const std::optional<Locales::Locale> cached = Locales::Locale::Parse("en");
        return cached;
    }

    std::optional<Locales::Locale> CurrentLocale() const override { return CachedLocale(); }

    std::string FormatCurrency(const Locales::Locale& locale, double value) const override {
        // An empty identifier gives empty text before any culture is looked up.
        if (locale.ID().empty()) return {};
        return Engine::Format(Engine::Culture::Get(locale.ID()), "{0:C}", value);
    }
};

}  // namespace Tavix::Localization::Interop
