#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Which layers make contacts with which. Naming a pair once serves both ways; pairs not named never meet.
class PhysicsSettings final : public Asset {
public:
    static constexpr const char* PATH = "Settings/Physics";
    using LayerMatrix = std::array<std::bitset<Layers::kCount>, Layers::kCount>;

    static void Describe(Fields<PhysicsSettings>& fields);

    /// Logs an error for a name that is no layer, and leaves it out.
    LayerMatrix BuildMatrix() const;

private:
    OrderedMap<std::string, std::vector<std::string>> m_Contacts;
};

}  // namespace Engine
