/*
 * Turns a list of entries into one table of overrides and hands it to the record being filtered.
 * Subclasses decide only whether an entry's conditions hold; AnyAllFilter splits that decision
 * again into an "any" and an "all" list.
 */
#include "persistence/config/filters/ConfigurationFilter.h"

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Configurations::Filtering {

using Engine::List;
using Engine::Table;

void ConfigurationFilter::Process(FilterableConfiguration& configuration, const Engine::Value& data) {
    configuration.SetOverrides(GetOverrides(data.AsOr<List>()));
}

Table ConfigurationFilter::GetOverrides(const List& entries) {
    Table overrides;
    for (const Engine::Value& item : entries) {
        const Table* entry = item.TryAs<Table>();
        if (!entry || !AreRequirementsMet(*entry)) continue;
        for (const auto& [name, value] : entry->Get("Overrides").AsOr<Table>()) {
            if (!name.empty()) overrides.Set(name, value);
        }
    }
    return overrides;
}

bool AnyAllFilter::AreRequirementsMet(const Table& entry) {
    const List any = entry.Get(m_AnyKey).AsOr<List>();
    const List all = entry.Get(m_AllKey).AsOr<List>();
    // An entry without conditions must not hold, though the next line alone would accept two empty
    // lists.
    if (any.empty() && all.empty()) return false;
    return (any.empty() || IsAnyValid(any)) && (all.empty() || IsAllValid(all));
}

}  // namespace TavixStudios::Configurations::Filtering
