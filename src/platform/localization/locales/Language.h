#pragma once

#include <string>

#include "platform/localization/locales/LanguageCodes.h"

namespace Tavix::Localization::Locales {

struct Language {
    /// Throws unless at least one code is set.
    explicit Language(LanguageCodes::ISO6391::Alpha2 alpha2, LanguageCodes::ISO6392::Alpha3B alpha3B = {},
                      LanguageCodes::ISO6392::Alpha3T alpha3T = {}, std::string name = {});

    /// The first code that is set, in lower case: "en", "haw".
    std::string GetTag() const;
    std::string ToString() const;
    /// Sharing any one code is enough, and the name does not count.
    bool operator==(const Language& other) const;
    /// Mixes the fields with the first code that is set.
    std::size_t GetHashCode() const;

    std::string Name;  // in English
    LanguageCodes::ISO6391::Alpha2 Alpha2;
    LanguageCodes::ISO6392::Alpha3B Alpha3B;
    LanguageCodes::ISO6392::Alpha3T Alpha3T;
};

}  // namespace Tavix::Localization::Locales
