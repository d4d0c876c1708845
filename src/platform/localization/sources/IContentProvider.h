#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "platform/localization/locales/Locale.h"

namespace Tavix::Localization::IO {

using StringTable = Engine::OrderedMap<std::string, std::string>;

/// A later text replaces an earlier one.
void Merge(StringTable& table, const StringTable& later);

/// One format of packaged string tables.
class IContentProvider {
public:
    virtual ~IContentProvider() = default;

    /// The locale's table of that name or, with no name, all of its tables merged. Throws for a malformed one.
    virtual StringTable GetStrings(const Locales::Locale& locale, std::string_view fileName) const = 0;

protected:
    /// `folder` ends with "/".
    static StringTable ReadAll(const std::string& folder, std::string_view fileName,
                               StringTable (*read)(std::string_view));
};

}  // namespace Tavix::Localization::IO
