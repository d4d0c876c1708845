#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsSettings.h"

namespace Engine {

class Collider2D;

/// The layer matrix, and the single pairs that ignore each other.
class ContactFilter {
public:
    bool Allows(const Collider2D& a, const Collider2D& b);

    void SetIgnored(const Collider2D& a, const Collider2D& b, bool isIgnored);
    void ForgetIgnored(const Collider2D& collider);

private:
    using Pair = std::pair<Ref<const Collider2D>, Ref<const Collider2D>>;

    static Pair PairOf(const Collider2D& a, const Collider2D& b);

    std::optional<PhysicsSettings::LayerMatrix> m_Matrix;
    std::vector<Pair> m_Ignored;
};

}  // namespace Engine
