#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// "Tavix::Pools::Pool<int>"
const std::string& FullTypeName(const std::type_info& type);
/// "Pool": without namespaces, enclosing classes and template arguments.
const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    return TypeName(typeid(T));
}

/// The type and all of its bases, the bases first.
std::vector<const std::type_info*> Ancestry(const std::type_info& type);
/// True also when the two are the same.
bool DerivesFrom(const std::type_info& type, const std::type_info& base);

}  // namespace Engine
