#pragma once

#include <memory>
#include <string_view>

#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// A new filter of the kind that a document names, or null when there is no such kind.
std::shared_ptr<IFilter> CreateFilter(std::string_view kind);

}  // namespace TavixStudios::Configurations::Filtering
