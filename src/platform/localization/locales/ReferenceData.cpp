/*
 * Reads the code tables from JSON resources and looks up the full entry for a language, region or
 * script known by one code. Load fills three lists through Parse, which picks the reader for its
 * item type, and then adds the UN areas to the regions. The lookups return copies and hand back
 * the part they were given when no entry matches, so they also work on empty tables.
 */
#include "platform/localization/locales/ReferenceData.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/formats/Json.h"

namespace Tavix::Localization::Locales {
namespace {

using Engine::Table;
using Engine::Value;

// An exact name wins over one that differs only in case, so "name" is read for "Name" only if
// "Name" is absent. If neither exists, Table::Get decides what comes back.
const Value& Member(const Table& table, std::string_view name) {
    if (const Value* exact = table.Find(name)) return *exact;
    for (const auto& [key, value] : table) {
        if (Engine::Strings::EqualsIgnoreCase(key, name)) return value;
    }
    return table.Get(name);
}

/// A code that a later edition of a standard has added reads as None.
template <class Code>
void ReadCode(const Table& entry, std::string_view name, Code& code) {
    const Value& value = Member(entry, name);
    // A number is the member's place in the enum, not the standard's number: 6 among the area
    // numbers is _008. Text is looked up by name, in any case.
    code = value.IsNumber() ? static_cast<Code>(value.ToInt()) : FindCode<Code>(value.ToString());
}

std::optional<Language> ReadLanguage(const Table& entry) {
    LanguageCodes::ISO6391::Alpha2 alpha2;
    LanguageCodes::ISO6392::Alpha3B alpha3B;
    LanguageCodes::ISO6392::Alpha3T alpha3T;
    ReadCode(entry, "Alpha2", alpha2);
    ReadCode(entry, "Alpha3B", alpha3B);
    ReadCode(entry, "Alpha3T", alpha3T);
    // The constructor throws for a language without codes, so such an entry is dropped here
    // instead of ending the load.
    if (!IsSet(alpha2) && !IsSet(alpha3B) && !IsSet(alpha3T)) return std::nullopt;
    return Language(alpha2, alpha3B, alpha3T, Member(entry, "Name").ToString());
}

std::optional<Region> ReadRegion(const Table& entry) {
    Region region{.Name = Member(entry, "Name").ToString()};
    ReadCode(entry, "Alpha2", region.Alpha2);
    ReadCode(entry, "Alpha3", region.Alpha3);
    ReadCode(entry, "Numeric", region.Numeric);
    // A name alone is not enough: without a code nothing could find the entry, and it would equal
    // the empty region.
    return region.IsEmpty() ? std::nullopt : std::optional(region);
}

std::optional<Script> ReadScript(const Table& entry) {
    Script script{.Name = Member(entry, "Name").ToString()};
    ReadCode(entry, "Alpha4", script.Alpha4);
    return script.IsEmpty() ? std::nullopt : std::optional(script);
}

// Lets Parse choose a reader by type. The pointer serves only to select the overload and is never
// read, so null is fine.
std::optional<Language> Read(const Table& entry, const Language*) {
    return ReadLanguage(entry);
}
std::optional<Region> Read(const Table& entry, const Region*) {
    return ReadRegion(entry);
}
std::optional<Script> Read(const Table& entry, const Script*) {
    return ReadScript(entry);
}

}  // namespace

// The body is in this source file, so only the types that Load uses below, Language, Region and
// Script, are instantiated. Using another type from elsewhere would not link.
template <class TItem>
std::optional<std::vector<TItem>> ReferenceData::Parse(std::string_view resourcePath) {
    const auto file = Engine::Resources::Load<Engine::TextAsset>(resourcePath);
    if (!file) return std::nullopt;

    // A table that does not read gives nothing, as a missing one does: locales then keep the codes they were built
    // with, and have no names.
    const std::optional<Value> root = Engine::Json::TryParse(file->Text());
    const Table* table = root ? root->TryAs<Table>() : nullptr;
    if (!table) {
        Engine::Log::Error("The code table {} is not a JSON object.", resourcePath);
        return std::nullopt;
    }
    std::vector<TItem> items;
    for (const Value& item : Member(*table, "Items").AsOr<Engine::List>()) {
        const Table* entry = item.TryAs<Table>();
        // One entry that is not an object is skipped without losing the rest.
        if (!entry) continue;
        if (std::optional<TItem> part = Read(*entry, static_cast<const TItem*>(nullptr))) {
            items.push_back(std::move(*part));
        }
    }
    return items;
}

void ReferenceData::Load() {
    // Each list is replaced as a whole, so loading again does not pile up entries.
    m_Languages = Parse<Language>("Configs/Localization/ISO-639").value_or(std::vector<Language>{});
    m_Regions = Parse<Region>("Configs/Localization/ISO-3166").value_or(std::vector<Region>{});
    m_Scripts = Parse<Script>("Configs/Localization/ISO-15924").value_or(std::vector<Script>{});
    // Has to follow the countries, since the areas are checked against them.
    if (const std::optional<std::vector<Region>> areas = Parse<Region>("Configs/Localization/UN-M49")) {
        for (const Region& region : *areas) {
            const bool known = std::any_of(m_Regions.begin(), m_Regions.end(),
                                           [&](const Region& existing) { return existing == region; });
            // A lookup takes the last equal entry, so a country added again here would hide its
            // fuller entry. If the United States is listed with _840, the area _840 is left out,
            // while _419, which no country has, is added.
            if (!known) m_Regions.push_back(region);
        }
    }
}

Language ReferenceData::GetLanguage(const Language& language) const {
    return Get(m_Languages, language);
}

Region ReferenceData::GetRegion(const Region& region) const {
    // The empty region comes back empty, because ReadRegion lets no empty entry into the list.
    return Get(m_Regions, region);
}

Script ReferenceData::GetScript(const Script& script) const {
    return Get(m_Scripts, script);
}

}  // namespace Tavix::Localization::Locales
