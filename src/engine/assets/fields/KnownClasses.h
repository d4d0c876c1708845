#pragma once

#include <typeinfo>
#include <vector>

namespace Engine {

class ClassInfo;

/// Every class that the registry knows to derive from `base`, itself included, by name: also those that content can
/// neither name nor make, such as abstract bases.
std::vector<const ClassInfo*> KnownSubclasses(const std::type_info& base);

}  // namespace Engine
