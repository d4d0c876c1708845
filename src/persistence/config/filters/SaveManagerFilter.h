#pragma once

#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// Compares saved values with expected ones. A key that was never saved matches nothing.
class SaveManagerFilter final : public AnyAllFilter {
public:
    enum class eValueTypes { INT, FLOAT, BOOL, STRING };
    friend ENGINE_ENUM(eValueTypes, INT, FLOAT, BOOL, STRING);

    SaveManagerFilter() : AnyAllFilter("AnyKeyValuePairs", "AllKeyValuePairs") {}

private:
    bool IsAnyValid(const Engine::List& list) override;
    bool IsAllValid(const Engine::List& list) override;
};

}  // namespace TavixStudios::Configurations::Filtering
