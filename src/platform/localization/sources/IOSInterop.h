#pragma once

#include "engine/base/Format.h"
#include "platform/localization/sources/IInterop.h"

namespace Tavix::Localization::Interop {

/// This build links no iOS library, so the device's locale is unknown and money is a plain number.
class IOSInterop final : public IInterop {
public:
    std::optional<Locales::Locale> CurrentLocale() const override { return std::nullopt; }

    std::string FormatCurrency(const Locales::Locale&, double value) const override {
        return Engine::ToText(value, {}, Engine::Culture::Current());
    }
};

}  // namespace Tavix::Localization::Interop
