/*
 * Checks the shared building blocks of the game: singletons and services, observers, a state
 * machine, two event buses, logs, timers, delayed calls and pausing. Many tests hand out callbacks
 * that append short texts to one transcript, so comparing it at the end proves both what ran and
 * in what order. Delayed calls and routines move on with the frames of Step and RunFor. Timers
 * don't: a test calls their Update itself, and they take the frame time that the last Step set.
 */
#include "core/events/GameEventDispatcher.h"
#include "core/events/GameEvents.h"
#include "core/logging/ZarvoLog.h"
#include "core/patterns/ServiceLocator.h"
#include "core/patterns/SingletonComponent.h"
#include "core/pausing/PausableComponent.h"
#include "core/pausing/PauseManager.h"
#include "core/pausing/StoppableCoroutine.h"
#include "core/states/Context.h"
#include "core/time/DelayCall.h"
#include "core/time/Timer.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Patterns : public EngineTest, public Tracked {
protected:
    Action<> Noting(std::string text) {
        return {this, [=, this] { heard += text; }};
    }

    std::string heard;
};

// Adds up the arguments of the events that reach it, so a test can tell that an event came whole
// and not merely that it came. The bus is given just the component, and finds the handler by the
// name that Describe publishes.
class Lighthouse final : public SingletonComponent<Lighthouse> {
public:
    static void Describe(Fields<Lighthouse>& fields) { fields.Method("OnGameEventExample1", &Lighthouse::OnExample); }
    void OnExample(const Tavix::Core::GameEvents::Arguments& arguments) { received += arguments.args.size(); }
    size_t received = 0;
};
ENGINE_CLASS(Lighthouse, SingletonComponent<Lighthouse>);

TEST_F(Patterns, TheSingletonThatWokeLastIsCurrent) {
    const Ref<GameObject> host = GameObject::Create("Lighthouse");
    const Ref<Lighthouse> first = Lighthouse::Instance();
    EXPECT_EQ(first->GetGameObject(), host);
    const Ref<Lighthouse> second = Make<Lighthouse>("Lighthouse: {}");
    Tavix::Core::CoreServices::Set<ISubject>(second);
    // The older instance goes first: its end must not clear the current instance or the service,
    // which both belong to the second by now.
    DestroyImmediate(first);
    EXPECT_EQ(Lighthouse::Instance(), second);
    EXPECT_EQ(Tavix::Core::CoreServices::Get<ISubject>(), second);
    DestroyImmediate(second);
    EXPECT_TRUE(Lighthouse::IsInstanceNull());
    EXPECT_FALSE(Tavix::Core::CoreServices::Get<ISubject>());
}

struct Watcher : Tracked, IObserver {
    explicit Watcher(Action<> action) : react(std::move(action)) {}
    void OnNotify(Ref<ISubject>, const Value&) override { react(); }
    Action<> react;
};

TEST_F(Patterns, AnObserverThatLeavesDuringAWalkCostsNobodyTheirTurn) {
    BaseSubject subject;
    Watcher a(Noting("a")), b(nullptr), c(Noting("c")), late(Noting("l"));
    b.react = {this, [&] {
                   subject.UnregisterObserver(&a);
                   subject.UnregisterObserver(&b);
                   subject.RegisterObserver(&late);
               }};
    // a is put in twice yet heard once. In the first walk a notes "a", b removes a and itself and
    // adds late, and c and late still get their turn: "acl". The second walk finds c and late:
    // "cl".
    for (Watcher* each : {&a, &b, &c, &a}) subject.RegisterObserver(each);
    subject.NotifyObservers({});
    subject.NotifyObservers({});
    EXPECT_EQ(heard, "aclcl");
}

enum class eLight { RED, GREEN };
ENGINE_ENUM(eLight, RED, GREEN);

class Light final : public State {
    void UpdateState() override { m_IsDone = true; }
};
ENGINE_CLASS(Light, State);

TEST_F(Patterns, AMachineLeavesADoneStateUnlessPaused) {
    // The null among the states must do no harm. AMBER is not a member of eLight and no state
    // bears it, so leaving GREEN leads to no state at all.
    const Ref<Context> machine = Make<Context>(R"(
Context: {m_States: [.:Light, null, ".:Light#2"]}
Light: {m_StateId: RED, m_NextStateID: GREEN}
Light#2: {m_StateId: GREEN, m_NextStateID: AMBER})");
    machine->SetCurrentState(eLight::RED);
    machine->CurrentState()->OnStateDone.Add(Noting("done"));
    Step();
    PauseManager::Instance()->Pause();
    Step();
    EXPECT_EQ(machine->CurrentState()->StateId().As<eLight>(), eLight::RED);
    PauseManager::Instance()->Resume();
    Step(2);
    EXPECT_FALSE(machine->CurrentState());
    EXPECT_TRUE(machine->PreviousStateId() == eLight::GREEN);
    EXPECT_EQ(heard, "done");
}

TEST_F(Patterns, BothBusesReachTheirHandlers) {
    using namespace TavixStudios::Velkar::GameEvents;
    const Action<BaseGameEvent&> a{this, [this](const BaseGameEvent& event) { heard += event.Key(); }};
    // This handler is added both before and after the one that changes the key, yet must run once
    // and see the change: a second run would lengthen the text, and an early one would note
    // "given".
    GameEventDispatcher::AddEventHandler<BaseGameEvent>(a);
    GameEventDispatcher::AddEventHandler<BaseGameEvent>([](BaseGameEvent& event) { event.SetKey("changed"); });
    GameEventDispatcher::AddEventHandler<BaseGameEvent>(a);
    GameEventDispatcher::DispatchEvent(BaseGameEvent("given"));
    EXPECT_EQ(heard, "changed");

    constexpr auto kExample = Tavix::Core::GameEvent::OnGameEventExample1;
    Tavix::Core::GameEvents::Register(kExample, Lighthouse::Instance());
    Tavix::Core::GameEvents::Register(kExample, Lighthouse::Instance()->GetTransform());
    Tavix::Core::GameEvents::Fire(kExample, nullptr, {1, 2});
    EXPECT_EQ(Lighthouse::Instance()->received, 2u);
    EXPECT_TRUE(HasWarned("doesn't handle the game event OnGameEventExample1"));
}

TEST_F(Patterns, SinksGetSplitTagsAndTheGamesLogDropsWhatIsSwitchedOff) {
    Detavix::AddDetavixLogger(
        {this, [this](const auto& tags, auto, const auto&) { heard += Detavix::JoinTags(tags) + "|"; }});
    // The tags are split at the comma and the semicolon, and joined with a comma after each:
    // "A,B,C,|". The error adds nothing, and the message without a tag adds the last bar.
    Detavix::LogWarning("A, B;C", "message");
    TavixStudios::Velkar::Utilities::ZarvoLog::LogError("dropped");
    TavixStudios::Velkar::Utilities::ZarvoLog::Log("", "kept");
    EXPECT_EQ(heard, "A,B,C,||");
}

TEST_F(Patterns, ATimerMayBeRestartedByItsOwnDoneHandler) {
    Clock().SetFrameSeconds(0.25);
    Step();
    // The first update leaves 0.15 s and notes "u". The second goes 0.1 s past the end and notes
    // "d" alone, while the handler starts 9 s anew. The third leaves 9 - 0.25 = 8.75, so the 0.1 s
    // over is not taken from the new run.
    Timer timer(0.4f);
    timer.m_OnUpdate.Add(Noting("u"));
    timer.m_OnDone.Add(this, [&] {
        EXPECT_NEAR(timer.DoneTimeOver(), 0.1f, 1e-6);
        timer.Start(9);
    });
    timer.m_OnTimerDone.Add(this, [this](Timer&) { heard += "d"; });
    timer.Resume();
    for (int i = 0; i < 3; ++i) timer.Update();
    EXPECT_EQ(heard, "udu");
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 8.75f);
}

// Frame times are floats: taken one by one from a float, they leave a few millionths on the frame that is due.
TEST_F(Patterns, ATimerOfWholeFramesEndsOnItsLastFrame) {
    struct Case {
        float seconds;
        double frameSeconds;
        float scale;
        int frames;
    };
    // The frames due are the seconds divided by the scaled frame time: 0.5 s at 60 frames a second
    // and scale 0.25 takes 0.5 * 240 = 120. The last case guards the other side: 0.2001 s is
    // 12.006 frames, a real remainder that must cost a thirteenth.
    for (const Case& wait :
         {Case{0.2f, 1.0 / 60.0, 1.0f, 12}, Case{0.5f, 1.0 / 60.0, 1.0f, 30}, Case{1.0f, 1.0 / 60.0, 1.0f, 60},
          Case{2.0f, 1.0 / 60.0, 1.0f, 120}, Case{1.0f, 1.0 / 50.0, 1.0f, 50}, Case{0.5f, 1.0 / 60.0, 0.25f, 120},
          Case{0.2001f, 1.0 / 60.0, 1.0f, 13}}) {
        SCOPED_TRACE(fmt::format("{} s at {} frames a second and time scale {}", wait.seconds, 1.0 / wait.frameSeconds,
                                 wait.scale));
        Clock().SetFrameSeconds(wait.frameSeconds);
        Engine::Time::SetScale(wait.scale);
        Step();
        Timer timer(wait.seconds);
        timer.Start();
        int frames = 0;
        // The limit turns a timer that never ends into a failed comparison instead of a hang.
        while (!timer.IsDone() && frames < 1000) {
            Step();
            timer.Update();
            ++frames;
        }
        EXPECT_EQ(frames, wait.frames);
        EXPECT_GE(timer.DoneTimeOver(), 0.0f);
    }
}

TEST_F(Patterns, ATimerHoldsOnlyForWhatItFollows) {
    Clock().SetFrameSeconds(0.25);
    Step();
    Timer scaled(1.0f), unscaled(1.0f, true), held(1.0f);
    held.SetIsHandlingPauseManager(true);
    for (Timer* timer : {&scaled, &unscaled, &held}) timer->Start();
    const auto tick = [&] {
        for (Timer* timer : {&scaled, &unscaled, &held}) timer->Update();
    };

    PauseManager::Instance()->Pause();
    tick();
    EXPECT_FLOAT_EQ(scaled.TimeLeft(), 0.75f);
    EXPECT_FLOAT_EQ(held.TimeLeft(), 1.0f);
    // The timer stands still because it follows the pause manager; it was not paused itself, and
    // doesn't say so.
    EXPECT_FALSE(held.IsPaused());
    PauseManager::Instance()->Resume();

    Engine::Time::SetScale(0.0f);
    Step();
    tick();
    EXPECT_FLOAT_EQ(scaled.TimeLeft(), 0.75f);
    EXPECT_FLOAT_EQ(held.TimeLeft(), 1.0f);
    // This one ran through both ticks, the pause and the zero scale: 1 - 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(unscaled.TimeLeft(), 0.5f);
}

TEST_F(Patterns, DelayedCallsSurviveEachOthersFailuresAndCancellations) {
    ExpectError("first failed");
    DelayCall::ByOneFrame([] { throw Exception("first failed"); });
    DelayCall::ByOneFrame(Noting("frame "));
    int id = -1;
    // The action reads id by reference, as the number is known only once BySeconds has returned.
    // It cancels the very call that is being carried out, which must not harm the call it then
    // adds.
    id = DelayCall::BySeconds(0.1f, {this, [&] {
                                         DelayCallUtilities::SafeCancel(id);
                                         DelayCall::BySeconds(0.1f, Noting("again"));
                                     }});
    DelayCall::BySeconds(0.1f, Noting("cancelled"), "tag");
    EXPECT_FALSE(DelayCall::CancelWithTag(""));
    EXPECT_TRUE(DelayCall::CancelWithTag("tag"));
    RunFor(1);
    EXPECT_EQ(heard, "frame again");
}

// Identifiers come round again after 65535 calls: a cancel takes the older call that holds one, and only it.
TEST_F(Patterns, ACancelTakesOnlyTheFirstCallThatHoldsItsIdentifier) {
    const int older = DelayCall::BySeconds(0.1f, Noting("older "));
    // Each new call is cancelled at once until the numbers come round, so two calls are left, both
    // with the same identifier.
    int newer = 0;
    while ((newer = DelayCall::BySeconds(0.1f, Noting("newer"))) != older) DelayCall::CancelWithID(newer);
    EXPECT_TRUE(DelayCall::CancelWithID(older));
    RunFor(1);
    EXPECT_EQ(heard, "newer");
}

TEST_F(Patterns, ThePauseHoldsPausableRoutinesAndReachesListeners) {
    struct Sleeper : Tracked, IPausable {
        void OnPause() override {}
        void OnResume() override {}
    } sleeper;
    const PausableComponent link(&sleeper);
    // The action is a parameter and not a capture, because a coroutine's frame keeps copies of its
    // parameters, while captures stay in the lambda.
    const auto later = [](Action<> action) -> Routine {
        co_await WaitForSeconds(0.5f);
        action();
    };
    const Ref<Component> host = Lighthouse::Instance();
    StoppableCoroutine(host, later(Noting("held ")));
    StoppableCoroutine(host, later(Noting("free ")), false);
    StoppableCoroutine(host, later(Noting("stopped"))).Stop();
    PauseManager::Instance()->Pause();
    // The application's own pause comes and goes inside the one asked for, and its end must not
    // lift that: "held " is heard only after Resume.
    PauseManager::Instance()->ApplicationPauseChanged(true);
    PauseManager::Instance()->ApplicationPauseChanged(false);
    RunFor(1);
    EXPECT_TRUE(link.IsPaused());
    PauseManager::Instance()->Resume();
    RunFor(1);
    EXPECT_EQ(heard, "free held ");
}

}  // namespace
