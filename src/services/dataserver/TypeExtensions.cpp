/*
 * Collects the runtime types of a class's descendants, using the KnownSubclasses list when
 * abstract classes are wanted and ClassInfo::Subclasses otherwise.
 */
#include "services/dataserver/TypeExtensions.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/assets/fields/KnownClasses.h"

namespace TavixStudios::DataServerClientModule::Extensions::TypeExtensions {

std::vector<const std::type_info*> GetSubclassTypes(const std::type_info& type, bool includeAbstract) {
    std::vector<const std::type_info*> types;
    const std::vector<const Engine::ClassInfo*> classes =
        includeAbstract ? Engine::KnownSubclasses(type) : Engine::ClassInfo::Subclasses(type);
    for (const Engine::ClassInfo* info : classes) {
        // The class itself is skipped, so a list that contains it yields descendants only.
        if (info->Type() != type) types.push_back(&info->Type());
    }
    return types;
}

}  // namespace TavixStudios::DataServerClientModule::Extensions::TypeExtensions
