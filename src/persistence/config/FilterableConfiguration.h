#pragma once

#include "persistence/config/DynamicConfiguration.h"

namespace TavixStudios::Configurations::Filtering {

/// A record whose document may hold "Filters": conditions on the date, the device or the player that replace whole
/// top-level members before the record reads it.
class FilterableConfiguration : public DynamicConfiguration {
public:
    /// Runs the filters again on the document as it came, and reads the result. Updated is not raised.
    virtual void ReloadOverrides();
    /// Adds one filter's overrides to those of the run in progress; a later one wins.
    void SetOverrides(const Engine::Table& overrides);

    /// The document's top-level member of that key, if it is a T.
    template <class T>
    static std::optional<T> GetRootObject(const JSONFile& document, std::string_view key) {
        const T* member = document.Values().Get(key).TryAs<T>();
        return member ? std::optional<T>(*member) : std::nullopt;
    }

protected:
    /// Writes the overrides into the document, and reads it (Reload reads what it takes itself).
    virtual void ApplyOverrides(JSONFile& document, const Engine::Table& overrides);
    void Preprocess(JSONFile& document) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Clears the overrides, gathers those of every filter, and applies them.
    void RunFilters(JSONFile& document);
    void ProcessFilters(const JSONFile& document);
    void ProcessFilter(const std::string& kind, const Engine::Value& member, const std::string& fileKey);

    Engine::Table m_Overrides;
};

/// Through which a change in what the filters test reaches every filterable record.
namespace FilterStatusHandler {

/// A callback is held once.
void RegisterCallback(const Engine::Action<>& callback);
void DeregisterCallback(const Engine::Action<>& callback);
void UpdateFilterStatuses();

}  // namespace FilterStatusHandler
}  // namespace TavixStudios::Configurations::Filtering
