/*
 * Records which callbacks a run makes, and in what order, while frames are stepped by hand. Probes
 * write to one shared journal, which tests take and empty between steps. The fixture builds a
 * complete run with an authored order, a physics controller and one controller per phase. Frame
 * callbacks begin only once the run is marked as running, so most tests go through StartRunning
 * first. The last tests look at what a destroyed run leaves behind for a newer run or for tweens.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Time.h"
#include "game/foundation/loop/ExecutionOrderParent.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/loop/PhysicsUpdateController.h"
#include "support/EngineTest.h"

using Engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Hands over the entries and leaves an empty journal, so each check sees only what came after the
// last one.
Journal TakeJournal() {
    return std::exchange(Engine::AppState<Journal>(), {});
}

}  // namespace

// Writes its object's name and the step for each callback, as in "B update", so one list shows the
// order across all probes.
class OrderedProbe final : public Engine::Component, public IOrderableExecution, public IPhysicsUpdate {
    void OnAwake() override { Note("awake"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnLateFixedUpdate() override { Note("late fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnPhysicsUpdate() override { Note("physics"); }
    void OnLatePhysicsUpdate() override { Note("late physics"); }
    void OnLateUpdate() override { Note("late"); }

    void Note(const std::string& step) const { Engine::AppState<Journal>().push_back(Name() + " " + step); }
};
// Makes the class known by name, so that the recipe in the fixture can create it.
ENGINE_CLASS(OrderedProbe, Engine::Component);

namespace {

class OrderedLoopTest : public EngineTest {
protected:
    OrderedLoopTest() {
        // The authored order is B, physics, A, which differs from the order of the children.
        // Listener is in no list and hears only what a test registers it for.
        m_Run = Make(R"(
InGameServiceLocator: {m_Services: [./A, ./Physics:PhysicsUpdateController]}
ExecutionOrderParent: {m_Behaviors: [./B:OrderedProbe, ./Physics:PhysicsUpdateController, ./A:OrderedProbe]}
children:
  A: {OrderedProbe: {}}
  B: {OrderedProbe: {}}
  Listener: {OrderedProbe: {}}
  Car: {Rigidbody2D: {}}
  Physics: {PhysicsUpdateController: {}}
  Phases:
    ExecutionOrderController#1: {m_FunctionType: AWAKE}
    ExecutionOrderController#2: {m_FunctionType: START}
    ExecutionOrderController#3: {m_FunctionType: UPDATE}
    ExecutionOrderController#4: {m_FunctionType: LATE_UPDATE}
    ExecutionOrderController#5: {m_FunctionType: FIXED_UPDATE}
    ExecutionOrderController#6: {m_FunctionType: LATE_FIXED_UPDATE}
)");
        m_Physics = InGameServiceLocator::Instance()->GetService<PhysicsUpdateController>();
    }

    Ref<OrderedProbe> Probe(std::string_view name) const {
        return m_Run->GetTransform()->Find(name)->GetComponent<OrderedProbe>();
    }

    // The first step comes before the run is marked as running, so awake and start are over and
    // thrown away with the journal. What a test reads afterwards belongs to running frames alone.
    void StartRunning(double frameSeconds) {
        Clock().SetFrameSeconds(frameSeconds);
        Step();
        TakeJournal();
        ExecutionOrderParent::SetIsGameSceneRunning(true);
    }

    Ref<Engine::GameObject> m_Run;
    Ref<PhysicsUpdateController> m_Physics;
};

TEST_F(OrderedLoopTest, OnlyAwakeAndStartComeBeforeTheRunAndTheyReachTheDisabled) {
    Probe("A")->SetEnabled(false);
    Step(5);
    // Five steps give one awake and one start each, in the authored order, and nothing more, as
    // the run has not been started.
    EXPECT_THAT(TakeJournal(), ElementsAre("B awake", "A awake", "B start", "A start"));
}

TEST_F(OrderedLoopTest, AFrameGoesInTheAuthoredOrder) {
    StartRunning(0.021);
    m_Physics->RegisterBehaviour(Probe("Listener"));
    Step();
    // Physics stands between B and A in the list, so all physics callbacks fall between their
    // updates. The registered listener comes after the authored ones and gets no late call.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B fixed", "A fixed", "B late fixed", "A late fixed", "B update", "B physics", "A physics",
                            "Listener physics", "B late physics", "A late physics", "A update", "B late", "A late"));

    Probe("A")->SetEnabled(false);
    Engine::DestroyImmediate(Probe("B"));
    // A second registration is not merged with the first, so the listener is called twice a frame.
    // Taking one back leaves one call.
    m_Physics->RegisterBehaviour(Probe("Listener"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Listener physics", "Listener physics"));

    m_Physics->UnregisterBehaviour(Probe("Listener"));
    Step();
    Probe("Listener")->GetGameObject()->SetActive(false);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Listener physics"));
}

TEST_F(OrderedLoopTest, BodiesMoveByExactlyTheFrameInSubSteps) {
    const auto car = m_Run->GetComponentInChildren<Engine::Rigidbody2D>();
    car->SetVelocity({0, 10});
    StartRunning(0.05);
    // The body had its speed during the step before the run, yet it has not moved: only the run's
    // own physics carries it.
    EXPECT_EQ(car->Position().y, 0.0f);
    Step();
    // 10 units a second for 0.05 s make 0.5. The step of 0.01 means that the frame was divided
    // into five.
    EXPECT_NEAR(car->Position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(m_Physics->FixedDeltaTime(), 0.01f, 1e-6f);
}

TEST_F(OrderedLoopTest, WhileTimeStandsStillOnlyUnscaledTweensMove) {
    StartRunning(0.05);
    Probe("A")->SetEnabled(false);
    // With both authored probes off, only the listener could still write, so an empty journal
    // means that physics stood still.
    Probe("B")->SetEnabled(false);
    m_Physics->RegisterBehaviour(Probe("Listener"));
    float value = 0.0f;
    Engine::Tweens::Value(0, 1, 0.1f, {m_Run, [&](float each) { value = each; }}).SetUnscaled(true);
    Engine::Time::SetScale(0.0f);
    // Three frames of 0.05 s make 0.15 s, enough for the 0.1 s tween, which ignores the scale of
    // 0.
    Step(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(OrderedLoopTest, AnOldRunLeavesANewerOneItsServicesAndItsPhysics) {
    // The copy is made while the first run is still there, so both overlap and the older one is
    // cleaned up last.
    const Ref<Engine::GameObject> newer = Engine::Instantiate(m_Run);
    Engine::DestroyImmediate(m_Run);
    EXPECT_EQ(InGameServiceLocator::Instance()->GetService<ExecutionOrderController>()->GetTransform()->Root(),
              newer->GetTransform());
    // The run does have a Rigidbody2D, on Car, but the locator does not give it out as a service.
    EXPECT_FALSE(InGameServiceLocator::Instance()->GetService<Engine::Rigidbody2D>());
    // Still off, because the newer run goes on stepping physics itself. Only when that one is gone
    // do automatic simulation and the normal tween update return.
    EXPECT_FALSE(Engine::Physics2D::AutoSimulation());

    Engine::DestroyImmediate(newer);
    EXPECT_TRUE(InGameServiceLocator::IsInstanceNull());
    EXPECT_TRUE(Engine::Physics2D::AutoSimulation());
    EXPECT_EQ(Engine::Tweens::DefaultUpdate(), Engine::TweenUpdate::Normal);
}

// The menus load while the run is still there, so their first tweens are made for the run's stepping.
TEST_F(OrderedLoopTest, TweensMadeBesideARunMoveOnOnceItHasGone) {
    // The tween belongs to an object outside the run, so it outlives the run and has to be moved
    // on by the normal update.
    const Ref<Engine::GameObject> menu = Make("{}");
    float value = 0.0f;
    Engine::Tweens::Value(0, 1, 0.1f, {menu, [&](float each) { value = each; }});
    Engine::DestroyImmediate(m_Run);
    Clock().SetFrameSeconds(0.05);
    Step(3);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
