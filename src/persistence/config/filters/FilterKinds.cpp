/*
 * Maps the kind names used in documents to filter classes, by exact, case-sensitive match. Each
 * call makes a new object, so state that a filter keeps for one record is not shared with another.
 */
#include "persistence/config/filters/FilterKinds.h"

#include "persistence/config/filters/DateTimeFilter.h"
#include "persistence/config/filters/InternalDeviceFilter.h"
#include "persistence/config/filters/OSVersionFilter.h"
#include "persistence/config/filters/RegionFilter.h"
#include "persistence/config/filters/SaveManagerFilter.h"

namespace TavixStudios::Configurations::Filtering {

std::shared_ptr<IFilter> CreateFilter(std::string_view kind) {
    if (kind == "DateTimeFilter") return std::make_shared<DateTimeFilter>();
    // This one has to be owned by a shared_ptr, because its Process calls shared_from_this().
    if (kind == "InternalDeviceFilter") return std::make_shared<InternalDeviceFilter>();
    if (kind == "OSVersionFilter") return std::make_shared<OSVersionFilter>();
    if (kind == "RegionFilter") return std::make_shared<RegionFilter>();
    if (kind == "SaveManagerFilter") return std::make_shared<SaveManagerFilter>();
    return nullptr;
}

}  // namespace TavixStudios::Configurations::Filtering
