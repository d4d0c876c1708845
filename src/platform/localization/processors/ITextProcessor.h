#pragma once

#include "platform/localization/locales/Locale.h"

namespace Tavix::Localization::Processors {

/// Rewrites every text of some locales on its way to the screen.
class ITextProcessor {
public:
    virtual ~ITextProcessor() = default;

    virtual bool IsSupported(const Locales::Locale& locale) const = 0;
    virtual std::string Process(std::string_view value) const = 0;
};

}  // namespace Tavix::Localization::Processors
