#include "engine/assets/Resources.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TavixStudios::Velkar::Enemy::EnemyConfig;
using TavixStudios::Velkar::Enemy::EnemyRammer;
using enum EnemyRammer::eAttackState;

/// What the rammer sees of the hero's rear bumper.
class HeroRear final : public ICollisionHandler {
public:
    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Ref<Collider2D> Collider() const override { return nullptr; }
};

class RammerTest : public EngineTest {
protected:
    Ref<EnemyRammer> Spawn() {
        const auto rammer = Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt"));
        rammer->Initialize(1, nullptr, m_Config, std::make_shared<SeededRandom::Random>(1));
        return rammer;
    }

    const decltype(Create<EnemyConfig>()) m_Config = Create<EnemyConfig>();
    HeroRear m_Rear;
    Collision2D m_Contact;
};

TEST_F(RammerTest, TheHerosRearSendsALiveCarBackButNotAWreck) {
    const auto rammer = Spawn();
    rammer->ChangeState(NEXT_TO_ATTACK);
    rammer->DoCollisionEnterNoDamage(m_Rear, m_Contact);
    EXPECT_EQ(rammer->State(), RETURNING);

    rammer->ForceRemove();
    rammer->DoCollisionEnterNoDamage(m_Rear, m_Contact);
    EXPECT_EQ(rammer->State(), DEAD);
}

// Two cars on one spot: each way out is as short as the other, and the car moves ahead and to the left.
TEST_F(RammerTest, ACarOnTopOfAnotherMovesAheadAndLeft) {
    const auto first = Spawn();
    const auto second = Spawn();
    for (const auto& rammer : {first, second}) rammer->ChangeState(NEXT_TO_ATTACK);
    first->AvoidOtherUnits({first, second});
    EXPECT_LT(first->Velocity().x, 0.0f);
    EXPECT_GT(first->Velocity().y, 0.0f);
}

}  // namespace
