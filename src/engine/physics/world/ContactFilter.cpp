/*
 * Decides whether two 2D colliders may meet: the layer matrix must allow it, and the pair must not
 * be on the ignored list. The matrix is loaded at the first question and kept.
 */
#include "engine/physics/world/ContactFilter.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

PhysicsSettings::LayerMatrix LoadMatrix() {
    if (const auto settings = Resources::Load<PhysicsSettings>(PhysicsSettings::PATH)) return settings->BuildMatrix();

    Log::Error("{} is missing: all layers will meet.", PhysicsSettings::PATH);
    PhysicsSettings::LayerMatrix matrix;
    for (auto& row : matrix) row.set();
    return matrix;
}

}  // namespace

bool ContactFilter::Allows(const Collider2D& a, const Collider2D& b) {
    if (!m_Matrix) m_Matrix = LoadMatrix();
    if (!m_Matrix->at(a.GetGameObject()->Layer()).test(b.GetGameObject()->Layer())) return false;
    return std::ranges::find(m_Ignored, PairOf(a, b)) == m_Ignored.end();
}

void ContactFilter::SetIgnored(const Collider2D& a, const Collider2D& b, bool isIgnored) {
    // Erasing first keeps a pair from being listed twice, so one call is enough to undo any number
    // of earlier ones.
    std::erase(m_Ignored, PairOf(a, b));
    if (isIgnored) m_Ignored.push_back(PairOf(a, b));
}

void ContactFilter::ForgetIgnored(const Collider2D& collider) {
    std::erase_if(m_Ignored, [&collider](const Pair& pair) {
        // Pairs with an empty reference are cleared out along the way.
        return !pair.first || !pair.second || pair.first == &collider || pair.second == &collider;
    });
}

ContactFilter::Pair ContactFilter::PairOf(const Collider2D& a, const Collider2D& b) {
    // Ordered by address, so that (a, b) and (b, a) give the same pair. std::less orders unrelated
    // pointers reliably, which a plain `<` does not promise.
    return std::less<>()(&a, &b) ? Pair(&a, &b) : Pair(&b, &a);
}

}  // namespace Engine
