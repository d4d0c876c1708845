/*
 * Rewrites a configuration document by the conditions under its "Filters" member before the record
 * reads it. A run clears m_Overrides, lets each filter add to it through SetOverrides, and only
 * then writes the result over the document's top-level members. The filters therefore see the
 * document unchanged, and no filter sees another's overrides. A run starts either from Preprocess
 * or from ReloadOverrides, which UpdateFilterStatuses triggers for the enabled records through an
 * event shared in AppState.
 */
#include "persistence/config/FilterableConfiguration.h"

#include <map>

#include "core/logging/Detavix.h"
#include "core/tables/IDictionaryExtensions.h"
#include "engine/base/AppState.h"
#include "persistence/config/filters/FilterKinds.h"

namespace TavixStudios::Configurations::Filtering {
namespace {

using Engine::Table;

constexpr std::string_view kTag = "FilterConfiguration";

struct FilterStatus {
    Engine::Event<> reloadRequired;
};

/// The kinds' names in the order of running. Of two with one priority, the later in the document gives way.
std::map<std::int64_t, std::string> OrderByPriority(const Table& filters, const std::string& fileKey) {
    // The map iterates upwards, so the highest priority runs last and its overrides win. Names are
    // keyed by priority, which is why each kind needs a number of its own.
    std::map<std::int64_t, std::string> kinds;
    for (const auto& [kind, member] : filters) {
        if (kind.empty() || member.IsNull()) continue;
        std::int64_t priority = 0;
        if (const Table* current = member.TryAs<Table>()) {
            priority = Tavix::Core::Extensions::IDictionaryExtensions::GetValue(*current, "Priority", 0);
        } else {
            // An old-format member is the content itself, with no table around it to hold a
            // priority, so it stays at 0.
            Detavix::LogWarningFormat(kTag,
                                      "Old format of filter detected for JSON: {0}. This may still work but filter "
                                      "priorities or content could be wrong when dealing with multiple filters.",
                                      fileKey);
        }
        while (kinds.contains(priority)) --priority;
        // Three kinds of priority 0 get 0, -1 and -2 in document order, so they run third, second
        // and first, and the first in the document wins.
        kinds.emplace(priority, kind);
    }
    return kinds;
}

}  // namespace

void FilterableConfiguration::OnEnable() {
    DynamicConfiguration::OnEnable();
    FilterStatusHandler::RegisterCallback({this, &FilterableConfiguration::ReloadOverrides});
}

void FilterableConfiguration::OnDisable() {
    DynamicConfiguration::OnDisable();
    // The action must name the same object and method as the one given in OnEnable, since that
    // pair is what identifies it for removal.
    FilterStatusHandler::DeregisterCallback({this, &FilterableConfiguration::ReloadOverrides});
}

void FilterableConfiguration::Preprocess(JSONFile& document) {
    RunFilters(document);
}

void FilterableConfiguration::ReloadOverrides() {
    // Starts from the unfiltered document, so that overrides whose conditions no longer hold
    // disappear.
    JSONFile document = SourceDocument();
    RunFilters(document);
    m_Configuration = std::move(document);
}

void FilterableConfiguration::RunFilters(JSONFile& document) {
    // Without this, overrides from the previous run would be applied again.
    m_Overrides.Clear();
    ProcessFilters(document);
    ApplyOverrides(document, m_Overrides);
}

void FilterableConfiguration::ProcessFilters(const JSONFile& document) {
    const std::optional<Table> filters = GetRootObject<Table>(document, "Filters");
    if (!filters) return;
    for (const auto& [priority, kind] : OrderByPriority(*filters, document.FileKey())) {
        ProcessFilter(kind, filters->At(kind), document.FileKey());
    }
}

void FilterableConfiguration::ProcessFilter(const std::string& kind, const Engine::Value& member,
                                            const std::string& fileKey) {
    const std::shared_ptr<IFilter> filter = CreateFilter(kind);
    if (!filter) {
        Detavix::LogExceptionFormat(kTag, "Invalid filter type: \"{0}\".",
                                    "TavixStudios.Configurations.Filtering." + kind);
    }

    // The new format wraps the content in a table beside its "Priority"; the old one is the bare
    // content.
    const Engine::Value& content = member.Is<Table>() ? member.As<Table>().Get("Content") : member;
    if (content.IsNull()) return;
    if (filter) {
        filter->Process(*this, content);
        return;
    }
    Detavix::LogErrorFormat(
        kTag,
        "The Filter Type '{0}' could not be found. This filter was requested by the json file '{1}'. "
        "You might have a spelling mistake in the filter name or an out of date module.",
        kind, fileKey);
}

void FilterableConfiguration::SetOverrides(const Table& overrides) {
    for (const auto& [name, value] : overrides) m_Overrides.Set(name, value);
}

void FilterableConfiguration::ApplyOverrides(JSONFile& document, const Table& overrides) {
    // A document without values is neither changed nor read, so the record keeps what it had.
    if (!document.HasValues()) return;
    for (const auto& [name, value] : overrides) document.Values().Set(name, value);
    if (!IsReloading()) LoadFromJsonFile(document);
}

void FilterStatusHandler::RegisterCallback(const Engine::Action<>& callback) {
    // Removing first keeps a record that registers twice from being reloaded twice per update.
    DeregisterCallback(callback);
    Engine::AppState<FilterStatus>().reloadRequired.Add(callback);
}

void FilterStatusHandler::DeregisterCallback(const Engine::Action<>& callback) {
    Engine::AppState<FilterStatus>().reloadRequired.Remove(callback);
}

void FilterStatusHandler::UpdateFilterStatuses() {
    Engine::AppState<FilterStatus>().reloadRequired();
}

}  // namespace TavixStudios::Configurations::Filtering
