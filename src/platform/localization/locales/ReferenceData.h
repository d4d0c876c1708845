#pragma once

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

private:
    std::vector<Language> m_Languages;
    std::vector<Region> m_Regions;
    std::vector<Script> m_Scripts;
};

}  // namespace Tavix::Localization::Locales
