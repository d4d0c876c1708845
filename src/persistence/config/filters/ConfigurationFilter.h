#pragma once

#include "engine/base/Value.h"

namespace TavixStudios::Configurations::Filtering {

class FilterableConfiguration;

class IFilter {
public:
    virtual ~IFilter() = default;
    /// `data` is the kind's content in the document.
    virtual void Process(FilterableConfiguration& configuration, const Engine::Value& data) = 0;
};

/// A kind whose content is a list of entries, each with its conditions and its "Overrides".
class ConfigurationFilter : public IFilter {
public:
    void Process(FilterableConfiguration& configuration, const Engine::Value& data) override;

protected:
    virtual bool AreRequirementsMet(const Engine::Table& entry) = 0;
    /// Those of every entry that holds; a later entry wins.
    virtual Engine::Table GetOverrides(const Engine::List& entries);
};

/// An entry holds when some element of its "any" list and every element of its "all" list do. One of the two lists
/// may be missing or empty.
class AnyAllFilter : public ConfigurationFilter {
protected:
    AnyAllFilter(std::string_view anyKey, std::string_view allKey) : m_AnyKey(anyKey), m_AllKey(allKey) {}

    bool AreRequirementsMet(const Engine::Table& entry) override;
    virtual bool IsAnyValid(const Engine::List& list) = 0;
    virtual bool IsAllValid(const Engine::List& list) = 0;

private:
    std::string m_AnyKey;
    std::string m_AllKey;
};

}  // namespace TavixStudios::Configurations::Filtering
