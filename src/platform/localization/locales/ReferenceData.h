#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/localization/locales/Language.h"
#include "platform/localization/locales/Region.h"
#include "platform/localization/locales/Script.h"

namespace Tavix::Localization::Locales {

/// The standards' tables, which give a part that is known by one code its name and its other codes.
class ReferenceData {
public:
    bool IsLoaded() const { return !m_Languages.empty() && !m_Regions.empty() && !m_Scripts.empty(); }
    /// A table that is missing counts as empty.
    void Load();

    /// Each gives the last equal entry, or else the part itself.
    Language GetLanguage(const Language& language) const;
    Region GetRegion(const Region& region) const;
    Script GetScript(const Script& script) const;

    /// The last entry that equals the value (the value on the left), or else the value itself.
    template <class T>
    static T Get(const std::vector<T>& values, const T& value) {
        T found = value;
        for (const T& entry : values) {
            if (value == entry) found = entry;
        }
        return found;
    }
    /// The entries of a code table; nothing when it is missing or does not read.
    template <class TItem>
    static std::optional<std::vector<TItem>> Parse(std::string_view resourcePath);

private:
    std::vector<Language> m_Languages;
    std::vector<Region> m_Regions;
    std::vector<Script> m_Scripts;
};

}  // namespace Tavix::Localization::Locales
