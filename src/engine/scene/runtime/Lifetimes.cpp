/*
 * Ends objects in fixed stages: DestroyNow gathers a batch, disables all of it, runs its destroy
 * steps, then buries it. Burying cuts an object's links, closes its handle so that references
 * empty, and moves its memory to m_Buried. That memory is freed only by FreeBuried, so a method
 * that destroys its own object can still return. Deferred requests wait in m_Doomed and m_Delayed
 * until EndFrame.
 */
#include "engine/scene/runtime/Lifetimes.h"

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Time.h"
#include "engine/scene/runtime/Hierarchy.h"
#include "engine/scene/runtime/RoutineScheduler.h"

namespace Engine {
namespace {

// Destroy steps may create objects, whose destroy steps may create more.
constexpr int kMostRounds = 16;

// The final static_cast relies on whatever is neither an asset nor a component being a GameObject.
bool IsPackaged(Object& object) {
    if (const auto* asset = dynamic_cast<Asset*>(&object)) return asset->IsPackaged();
    if (const auto* component = dynamic_cast<Component*>(&object)) return component->GetGameObject()->IsTemplate();
    return static_cast<GameObject&>(object).IsTemplate();
}

}  // namespace

Lifetimes::~Lifetimes() {
    // Assets made after DestroyEverything, or with no application at all.
    for (const auto& [id, object] : m_Objects) object->GetHandle().Close();
    FreeBuried();
}

void Lifetimes::Enable(Asset& asset) {
    Guarded([&] { asset.OnEnable(); });
}

// Null references are passed over, and so are packaged objects until shutdown begins.
void Lifetimes::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Object>> batch;
    for (const Ref<Object>& object : objects) {
        if (!object || (IsPackaged(*object) && !m_IsShuttingDown)) continue;
        if (object.As<Transform>()) {
            Log::Error(fmt::format("The transform of '{}' cannot be destroyed without its object.", object->Name()));
            continue;
        }
        Collect(*object, batch);
    }
    for (const Ref<Object>& object : batch) {
        if (object) Disable(*object);
    }
    for (const Ref<Object>& object : batch) {
        if (object) Finish(*object);
    }
    // Burying a game object takes its children and components with it. They come later in the
    // batch, so their references are often empty by the time this loop reaches them.
    for (const Ref<Object>& object : batch) {
        if (object) Bury(*object);
    }
}

// The flag is set on the first visit, so an object listed twice, or listed beside its own parent,
// enters the batch once.
void Lifetimes::Collect(Object& object, std::vector<Ref<Object>>& batch) {
    if (std::exchange(object.m_IsBeingDestroyed, true)) return;
    batch.emplace_back(&object);
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        // Starts at 1 to leave out the transform, which Bury closes together with its object.
        for (size_t i = 1; i < gameObject->m_Components.size(); ++i) Collect(*gameObject->m_Components[i], batch);
        for (const Ref<Transform>& child : gameObject->m_Transform->Children()) Collect(*child->GetGameObject(), batch);
    }
}

void Lifetimes::Disable(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // Set before RefreshState, which must already see the component as ending. A game object
        // has no disable step and falls through both branches.
        component->m_IsEnding = true;
        component->RefreshState();
    } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
        Guarded([&] { asset->OnDisable(); });
    }
}

void Lifetimes::Finish(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // Clearing m_IsAwake makes OnDestroy run at most once, and not at all for a component that
        // never woke. That also lets Bury put a part through Finish again.
        if (std::exchange(component->m_IsAwake, false)) Guarded([&] { component->OnDestroy(); });
    } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
        Guarded([&] { asset->OnDestroy(); });
    }
}

void Lifetimes::Bury(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        auto& siblings = component->m_GameObject->m_Components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Ownership moves out before the emptied slot is erased, so `object` is still alive for
        // the Close below.
        m_Buried.push_back(std::move(*place));
        siblings.erase(place);
        object.GetHandle().Close();
        return;
    }

    Ref<Transform> parent;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        // What the destroy steps added or moved here has had no steps of its own yet; the rest passes through at once.
        const Ref<Transform> transform = gameObject->m_Transform;
        const auto end = [this](Object& part) {
            const Ref<Object> ref = &part;
            // A part that DestroyNow passes over is still removed by the steps below, so the loops
            // that call this come to an end.
            if (!part.m_IsBeingDestroyed) DestroyNow({ref});
            if (ref) Disable(part);
            if (ref) Finish(part);
            if (ref) Bury(part);
        };
        while (transform && transform->ChildCount() > 0) end(*transform->Children().back()->GetGameObject());
        while (transform && gameObject->m_Components.size() > 1) end(*gameObject->m_Components.back());
        // An empty transform means that a step run above has already buried this object.
        if (!transform) return;
        parent = transform->Parent();
        // The parent was read first because the notification below needs it after the link is
        // gone. The transform's memory stays in the object's component list and is freed with it.
        Hierarchy::Unlink(*transform);
        transform.GetHandle().Close();
    }
    object.GetHandle().Close();
    // The object must still be in m_Objects under its id, since an empty node has nothing to move
    // from.
    m_Buried.push_back(std::move(m_Objects.extract(object.InstanceId()).mapped()));
    if (parent && !parent->GetGameObject()->m_IsBeingDestroyed)
        Notifications::ChildrenChanged(*parent->GetGameObject());
}

// Copies the roots in each round, because DestroyNow unlinks them from the scene's list. Further
// rounds catch roots that the destroy steps have added.
void Lifetimes::DestroyContents(Scene& scene) {
    for (int round = 0; round < kMostRounds && !scene.Roots().empty(); ++round) {
        std::vector<Ref<Object>> roots;
        for (const Ref<Transform>& root : scene.Roots()) roots.emplace_back(root->GetGameObject());
        DestroyNow(roots);
    }
}

void Lifetimes::DestroyEverything() {
    // Set first, since it is what lets DestroyNow accept templates and packaged assets.
    m_IsShuttingDown = true;
    for (int round = 0; round < kMostRounds && !m_Objects.empty(); ++round) {
        // The persistent objects go last: the others' destroy steps still call on them.
        const std::vector<Ref<Scene>> scenes = SceneManager::AllScenes();
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) DestroyContents(**scene);
        AppState<RoutineScheduler>().Sweep();

        std::vector<Ref<Object>> rest;
        for (auto entry = m_Objects.rbegin(); entry != m_Objects.rend(); ++entry)
            rest.emplace_back(entry->second.get());
        DestroyNow(rest);
        FreeBuried();
    }
}

void Lifetimes::EndFrame() {
    std::erase_if(m_Delayed, [this](Delayed& delayed) {
        // The frame of the request counts too: 0.05 seconds at 0.02 a frame leaves 0.03, 0.01,
        // then -0.01, so the third EndFrame destroys the object. An entry whose object has already
        // gone is dropped early.
        if ((delayed.secondsLeft -= Time::DeltaTime()) > 0.0f) return !delayed.object;
        m_Doomed.push_back(delayed.object);
        return true;
    });
    // Each round takes the whole list, so what destroy steps doom meanwhile goes to the next
    // round. Anything left after the last round waits for the next frame.
    for (int round = 0; round < kMostRounds && !m_Doomed.empty(); ++round) DestroyNow(std::exchange(m_Doomed, {}));
    // Comes after the destruction, so routines whose owners have just gone are freed in the same
    // frame.
    AppState<RoutineScheduler>().Sweep();
    FreeBuried();
}

// Each pass takes the list away before clearing it, so that a destructor which buries something
// adds to a fresh list and not to the one being cleared.
void Lifetimes::FreeBuried() {
    while (!m_Buried.empty()) std::exchange(m_Buried, {}).clear();  // destructors bury the assets that they own
}

}  // namespace Engine
