#pragma once

#include "platform/localization/locales/Locale.h"

namespace Tavix::Localization::Interop {

/// What localization asks of the device.
class IInterop {
public:
    virtual ~IInterop() = default;

    virtual std::optional<Locales::Locale> CurrentLocale() const = 0;
    virtual std::string FormatCurrency(const Locales::Locale& locale, double value) const = 0;
};

}  // namespace Tavix::Localization::Interop
