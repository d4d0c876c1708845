/*
 * Checks the life of objects, components, scenes, routines and events, mostly through a journal of
 * strings. Witness components, routines and listeners write to that one journal, and a test takes
 * it, which also empties it, to compare the order of entries. Tests that start from a ready pair
 * of objects drop the entries of its creation first, so that only later steps are compared.
 */
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// Leaves an empty journal behind, so two calls in a row return separate stretches of the run.
Journal TakeJournal() {
    return std::exchange(AppState<Journal>(), {});
}

void Note(std::string entry) {
    AppState<Journal>().push_back(std::move(entry));
}

/// Notes each of its steps, and runs what a test has planted in it.
class Witness final : public Component {
public:
    static void Describe(Fields<Witness>& fields) { fields.Optional("other", &Witness::other); }

    Ref<Witness> other;
    std::map<std::string, std::function<void()>> planted;

private:
    // The entry is written before the planted action runs, since the action may destroy this
    // component. Extracting it first makes it run only once and keeps the function alive in a
    // local, even when the map goes away with its owner.
    void Did(const std::string& step) {
        Note(Name() + "." + step);
        if (auto action = planted.extract(step)) action.mapped()();
    }
    void Awake() override { Did("Awake"); }
    void OnEnable() override { Did("Enable"); }
    void Start() override { Did("Start"); }
    void Update() override { Did("Update"); }
    void LateUpdate() override { Did("Late"); }
    void OnDisable() override { Did("Disable"); }
    void OnDestroy() override { Did("Destroy"); }
};
ENGINE_CLASS(Witness, Component);

class ObjectModel : public EngineTest {
protected:
    /// A parent A with a child B, which refer to each other and have had a frame.
    void MakePair() {
        a = Make<Witness>("{name: A, Witness: {other: ./B}, children: {B: {Witness: {other: ..}}}}");
        b = a->other;
        // This frame gets Awake, Enable and Start over with, so that a test which plants an action
        // in Update or later meets objects already running.
        Step();
        TakeJournal();
    }

    Ref<Witness> a;
    Ref<Witness> b;
};

TEST_F(ObjectModel, StepsComeInOrderAndDestructionWaitsForTheFramesEnd) {
    AddContent("Scenes/Two", "children: {A: {Witness: {}}, Off: {active: false, Witness: {}}, B: {Witness: {}}}");
    SceneManager::LoadScene("Two");
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.Enable", "B.Awake", "B.Enable", "A.Start", "B.Start",
                                           "A.Update", "B.Update", "A.Late", "B.Late"));
    // Destroy only marks the objects: both still get Update and LateUpdate in the coming frame,
    // and both are disabled before either gets its Destroy step. The inactive object never woke
    // and so notes nothing, not even its destruction.
    for (const auto& each : FindObjectsOfType<Witness>(Search::IncludeInactive)) Destroy(each->GetGameObject());
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "B.Update", "A.Late", "B.Late", "A.Disable", "B.Disable",
                                           "A.Destroy", "B.Destroy"));
}

TEST_F(ObjectModel, DestroyStepsCanReadEachOtherAndReferencesEmptyAfterwards) {
    MakePair();
    // B is destroyed along with its parent, and its reference to A must still work during that
    // step. Only afterwards do both references become empty.
    b->planted["Destroy"] = [&] { Note("parent is " + b->other->Name()); };
    Destroy(a->GetGameObject());
    Step();
    EXPECT_THAT(TakeJournal(), testing::Contains("parent is A"));
    EXPECT_FALSE(a);
    EXPECT_THROW(b->Name(), NullReference);
}

// Runs 42 rounds: seven actions, planted in three steps, in the parent or in the child. Passing
// means that the engine survives changes to its objects while it is going through them, and that
// no Witness is left over.
TEST_F(ObjectModel, AnyStepMayDestroyCreateOrMoveAnything) {
    const std::vector<std::function<void()>> mischiefs = {
        [&] { DestroyImmediate(a ? a->GetGameObject() : nullptr); },
        [&] { DestroyImmediate(b); },
        [&] { GameObject::Create("Late", b->GetTransform())->AddComponent<Witness>(); },
        [&] { b->GetGameObject()->AddComponent<Witness>(); },
        [&] { b->GetTransform()->SetParent(nullptr); },
        [&] { a->GetGameObject()->SetActive(false); },
        [&] { SceneManager::UnloadScene(SceneManager::ActiveScene()); },
    };
    for (const auto& mischief : mischiefs) {
        for (const char* step : {"Update", "Disable", "Destroy"}) {
            for (const bool inParent : {true, false}) {
                MakePair();
                (inParent ? a : b)->planted[step] = mischief;
                // An action planted in Update runs here. Those in Disable and Destroy mostly wait
                // for the destruction below, which is skipped when the action has already removed
                // A.
                Step();
                if (a) Destroy(a->GetGameObject());
                Step(2);
                // Clears what outlived A, such as a child moved to the root, so that the next
                // round starts empty.
                SceneManager::UnloadScene(SceneManager::ActiveScene());
                Step();
                EXPECT_THAT(FindObjectsOfType<Witness>(Search::IncludeInactive), testing::IsEmpty());
            }
        }
    }
}

TEST_F(ObjectModel, AnExceptionEndsOnlyItsOwnStep) {
    MakePair();
    ExpectError("is empty");
    a->planted["Update"] = [] { Ref<Witness>()->Name(); };
    Step();
    // A's failed Update costs neither B its Update nor A its own LateUpdate.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "B.Update", "A.Late", "B.Late"));
}

TEST_F(ObjectModel, CopiesReferToTheirOwnPartsAndKeepOuterReferences) {
    MakePair();
    const Ref<Witness> whole = Instantiate(a);
    EXPECT_EQ(whole->Name(), "A(Clone)");
    // A reference to something inside the copied tree is turned to the copy's own part. Copying B
    // alone leaves A outside the tree, so that copy still refers to the original A.
    EXPECT_NE(whole->other, b);
    EXPECT_EQ(whole->other->other, whole);
    EXPECT_EQ(Instantiate(b, b->GetTransform())->other, a);
}

TEST_F(ObjectModel, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    const auto parent = Make("{position: [10, 0], rotation: 90, scale: 2}")->GetTransform();
    const auto child = Make("{position: [10, 4]}")->GetTransform();
    child->SetParent(parent);
    // The child lies 4 above the parent in the world. Undoing the quarter turn and the scale of 2
    // gives (2, 0) locally. With the angle back at 0 it stands at 10 + 2 × 2 = 14, and Keep::Local
    // then leaves it at 2.
    EXPECT_NEAR(glm::distance(child->LocalPosition(), Vector3(2, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(child->WorldScale().x, 1, 1e-5);
    parent->SetLocalAngle(0);
    EXPECT_NEAR(glm::distance(child->Position(), Vector3(14, 0, 0)), 0, 1e-5);
    child->SetParent(nullptr, Keep::Local);
    EXPECT_NEAR(child->Position().x, 2, 1e-5);
}

TEST_F(ObjectModel, OfTwoScenesWithOneNameTheOlderIsUnloadedAndPersistentObjectsStay) {
    AddContent("Scenes/Menu", "children: {Kept: {}, Own: {}}");
    const Ref<Scene> older = SceneManager::LoadSceneNow("Menu");
    // Found before the second load, because from then on two objects bear this name.
    const Ref<GameObject> kept = GameObject::Find("Kept");
    DontDestroyOnLoad(kept);
    const Ref<Scene> newer = SceneManager::LoadSceneNow("Menu", LoadSceneMode::Additive);
    const auto unloading = SceneManager::UnloadScene("Menu");
    Step();
    EXPECT_TRUE(unloading->IsDone());
    EXPECT_TRUE(!older && newer && kept);
}

Routine Inner(bool fails) {
    Note("inner");
    co_await WaitForSeconds(0.5f);
    if (fails) throw InvalidOperation("inner failed");
}

Routine Outer(bool fails) {
    co_await Inner(fails);
    Note("outer");
    co_await WaitForEndOfFrame();
    Note("end");
}

TEST_F(ObjectModel, RoutinesBeginAtOnceNestAndFollowTheTimeScale) {
    MakePair();
    // Disabled components send no Update entries into the journal, but their routines still run.
    a->SetEnabled(false);
    b->SetEnabled(false);
    TakeJournal();
    Time::SetScale(0.5f);
    const RoutineHandle routine = a->StartRoutine(Outer(false));
    // At half speed the wait of 0.5 s takes a full second of RunFor: 0.9 s is 0.45 s of game time,
    // and 0.2 s more passes the mark.
    RunFor(0.9f);
    EXPECT_THAT(TakeJournal(), ElementsAre("inner"));
    RunFor(0.2f);
    EXPECT_THAT(TakeJournal(), ElementsAre("outer", "end"));
    EXPECT_FALSE(routine.IsRunning());

    ExpectError("inner failed");
    a->StartRoutine(Outer(true));
    // The failure in the inner routine ends the outer one too, and deactivating B's object ends
    // the other, so neither gets to note "outer".
    b->StartRoutine(Outer(false));
    b->GetGameObject()->SetActive(false);
    RunFor(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("inner", "inner"));
}

TEST_F(ObjectModel, ARoutineMayDestroyItsOwner) {
    MakePair();
    // The owner is a parameter because a coroutine copies its parameters into its own frame, while
    // captures stay in the lambda object.
    const auto suicide = [](Ref<GameObject> owner) -> Routine {
        co_await WaitForNextFrame();
        DestroyImmediate(owner);
        co_await WaitForNextFrame();
        ADD_FAILURE();
    };
    a->StartRoutine(suicide(a->GetGameObject()));
    Step(3);
    EXPECT_FALSE(b);
}

struct Listener : Tracked {
    explicit Listener(std::string text) : name(std::move(text)) {}
    void Hear() { Note(name); }
    std::string name;
};

TEST_F(ObjectModel, AnEventRaisesTheListAsItWasAndSkipsTheDead) {
    auto event = std::make_unique<Event<>>();
    Listener first("first"), added("added");
    auto doomed = std::make_unique<Listener>("doomed");
    // The first handler changes the list while it is being raised. The removed handler is still
    // called and the added one is not yet, as this round uses the list it began with; only the
    // destroyed listener is skipped.
    event->Add(&first, [&] {
        event->Remove(&first, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        doomed.reset();
    });
    event->Add(&first, &Listener::Hear);
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&first, &Listener::Hear);
    event->Add(std::make_shared<Listener>("shared"), &Listener::Hear);
    event->Raise();
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "first", "shared"));

    event->RemoveAll(&first);
    // The event destroys itself in mid-raise, and the handler after this one must still be called.
    event->Add(&first, [&] { event.reset(); });
    event->Add(&first, &Listener::Hear);
    event->Raise();
    EXPECT_THAT(TakeJournal(), ElementsAre("shared", "added", "first"));
}

}  // namespace
