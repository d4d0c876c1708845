#pragma once

#include <typeinfo>
#include <vector>

namespace TavixStudios::DataServerClientModule::Extensions::TypeExtensions {

/// Every class known to content that derives from the type, the type itself left out; abstract ones only when asked.
/// For tools: the game does not ask.
std::vector<const std::type_info*> GetSubclassTypes(const std::type_info& type, bool includeAbstract);

}  // namespace TavixStudios::DataServerClientModule::Extensions::TypeExtensions
