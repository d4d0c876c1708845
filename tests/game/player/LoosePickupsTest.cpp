/*
 * Tests how PickupController tracks pickups that belong to no road segment. The fixture builds a
 * small run with a pool and a controller, and fills the pool with a coin and a variant flagged to
 * stay. Whether a pickup is already in NotInSegmentPickups when it is initialized decides if it
 * joins OnScreenPickups, and OnPhysicsUpdate later releases loose ones by height.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupController.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class LoosePickups : public EngineTest {
protected:
    static constexpr const char* kStaying = "Prefabs/Pickups/Staying";

    LoosePickups() {
        AddContent(kStaying,
                   "extends: Prefabs/Pickups/SoftCurrencyPickup\n"
                   "SoftCurrencyPickup: {m_DoNoUnloadWithSegment: true}");
        m_Pools->Init();
        m_Pickups->OnAwake();  // as the run's ordered loop wakes it
        for (const std::string& path : {kCoin, std::string(kStaying)}) {
            m_Pools->CreatePickupPool(path, Resources::Load<GameObject>(path), 3);
        }
    }

    /// One that its spawner lists as belonging to no segment before initializing it.
    Ref<Pickup> Drop(const std::string& path, float y) {
        const Ref<Pickup> pickup = m_Pools->GetPickup(path);
        m_Pickups->NotInSegmentPickups.push_back(pickup);
        pickup->Initialize(nullptr);
        pickup->GetTransform()->SetPosition({0.0f, y, 0.0f});
        return pickup;
    }
    static bool Holds(const std::vector<Ref<Pickup>>& list, const Ref<Pickup>& pickup) {
        return std::ranges::count(list, pickup) == 1;
    }

    const std::string kCoin = CarUtilities::GetPickupPath(ePickup::SOFT_CURRENCY_PICKUP);
    // Built before the constructor body runs; the two members after it search this object, so they
    // must stay declared below it.
    Ref<GameObject> m_Run = Make(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Pickups:PickupController]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Pickups: {PickupController: {}}
)");
    Ref<RoadObjectPool> m_Pools = m_Run->GetComponentInChildren<RoadObjectPool>();
    Ref<PickupController> m_Pickups = m_Run->GetComponentInChildren<PickupController>();
};

// A segment's pickup is listed while it lives; a dropped one is not, and goes back to its pool once it is below the
// view, unless it is one that stays.
TEST_F(LoosePickups, ADroppedPickupIsKeptApartAndLetGoBelowTheView) {
    const Ref<Pickup> placed = m_Pools->GetPickup(kCoin);
    placed->Initialize(nullptr);
    EXPECT_TRUE(Holds(m_Pickups->OnScreenPickups, placed));
    placed->OnRemoved();
    EXPECT_FALSE(Holds(m_Pickups->OnScreenPickups, placed));

    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    // The orthographic size is half the view's height: with a camera at y 0 and a size of 5, the
    // edge is -5, atEdge sits at -5 and below at -5.01.
    const float bottom = camera->GetTransform()->Position().y - camera->OrthographicSize();
    const Ref<Pickup> atEdge = Drop(kCoin, bottom);
    const Ref<Pickup> below = Drop(kCoin, bottom - 0.01f);
    const Ref<Pickup> staying = Drop(kStaying, bottom - 0.01f);
    EXPECT_FALSE(Holds(m_Pickups->OnScreenPickups, below));

    m_Pickups->OnPhysicsUpdate();
    // A pickup exactly on the edge is kept, and the survivors keep their order when the one
    // between them goes.
    EXPECT_EQ(m_Pickups->NotInSegmentPickups, (std::vector{atEdge, staying}));
    EXPECT_FALSE(below->GetGameObject()->IsActiveSelf());
    // Getting the same object back shows that it returned to the pool and was not merely switched
    // off.
    EXPECT_EQ(m_Pools->GetPickup(kCoin), below);
}

}  // namespace
