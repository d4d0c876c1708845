#pragma once

#include "platform/localization/sources/IContentProvider.h"

namespace Tavix::Localization::IO {

/// Reads "Configs/Localization/<identifier>/", where the baker puts what is written in content/Strings.
class JsonContentProvider final : public IContentProvider {
public:
    StringTable GetStrings(const Locales::Locale& locale, std::string_view fileName) const override;

    static StringTable Read(std::string_view content);
};

}  // namespace Tavix::Localization::IO
