/*
 * Exercises pools of game objects and of components through the cycle of getting, releasing and
 * getting again. The fixture builds one pool over a small prefab, and the tests follow its counts
 * to see when instances are made, reused or destroyed. The component pool is built separately and
 * takes its size from the prefab's own component.
 */
#include "core/pools/ComponentPoolHolder.h"
#include "core/pools/GameObjectPool.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class PooledShell final : public Component, public IPoolable {
    int StartingPoolSize() const override { return 8; }
};
ENGINE_CLASS(PooledShell, Component);

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        AddContent("Shell", "PooledShell: {}");
        m_Pool = Make<GameObjectPool>("GameObjectPool: {m_Prefab: Shell}");
    }

    Ref<GameObjectPool> m_Pool;
};

TEST_F(PoolTest, AnInstanceReturnsItselfAndIsReused) {
    const Ref<GameObject> shell = m_Pool->Get();
    EXPECT_EQ(shell->Name(), "Shell");
    EXPECT_TRUE(shell->IsActiveInHierarchy());
    EXPECT_FALSE(shell->GetTransform()->Parent());

    shell->GetComponent<GameObjectPoolTag>()->Release();
    EXPECT_FALSE(shell->IsActiveSelf());
    EXPECT_TRUE(shell->GetTransform()->IsChildOf(m_Pool->GetTransform()));
    EXPECT_EQ(m_Pool->Get(), shell);
    EXPECT_EQ(m_Pool->CountAll(), 1);
}

TEST_F(PoolTest, NothingIsHandedToTwoOwners) {
    const std::vector<Ref<GameObject>> shells = m_Pool->Get(2);
    m_Pool->Release(shells);
    int releases = 0;
    m_Pool->ActionOnRelease.Add(m_Pool, [&](const Ref<GameObject>&) { ++releases; });
    // Releasing in order left shells[1] on top of the stack, and a second release of the top one
    // throws.
    EXPECT_THROW(m_Pool->Release(shells[1]), InvalidOperation);
    // One that waits deeper in the stack is already idle: nothing runs for it and it is not stacked twice.
    m_Pool->Release(shells[0]);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(m_Pool->CountInactive(), 2);
}

TEST_F(PoolTest, FillsGraduallyUpToTheHighestTarget) {
    m_Pool->TemporalFill(4, 0.5f);
    m_Pool->TemporalFill(2, 0.5f);
    RunFor(1.2f);
    // One instance comes every 0.5 s, so 1.2 s gives two. The requests do not add up: run side by
    // side they would already have made four, and six in the end.
    EXPECT_EQ(m_Pool->CountAll(), 2);
    RunFor(3.0f);
    EXPECT_EQ(m_Pool->CountAll(), 4);
}

TEST_F(PoolTest, AComponentPoolTakesItsStartingSizeFromTheTemplate) {
    const auto pool = Make<ComponentPoolHolder>("ComponentPoolHolder: {}")->Init<PooledShell>();
    pool->SetPrefab(Resources::Load<GameObject>("Shell"));
    pool->Fill(3);
    // The template's StartingPoolSize of 8 outweighs the smaller 3 asked for.
    EXPECT_EQ(pool->CountInactive(), 8);

    const Ref<PooledShell> shell = pool->Get();
    pool->Release(shell);
    pool->Clear();
    Step();
    // The reference turns empty once the step after Clear has destroyed the instance, yet the
    // count still reads eight.
    EXPECT_FALSE(shell);
    EXPECT_EQ(pool->CountAll(), 8);
}

}  // namespace
