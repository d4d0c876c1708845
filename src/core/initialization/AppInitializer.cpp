/*
 * Takes one module from a queue on each Update and, once the queue is empty, waits for
 * m_CurrentInitializer to be cleared before it runs the game's initializer. Modules report through
 * their Succeeded and Failed events, either inside Initialize or on a later frame, and the
 * handlers here can end that wait. Success of the game's initializer hides the start-up screen and
 * invokes the post-initialization actions. The screen is put up by the static Show, so both sides
 * meet in application-wide state.
 */
#include "core/initialization/AppInitializer.h"

#include "core/initialization/GameInitializer.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"

namespace Tavix::Initialization {
namespace {

constexpr std::string_view kGameInitializerPath = "Initialization/GameInitializer";

// Lives in AppState because Show is static: the component that hides the screen later has no other
// link to it.
struct ShownScreen {
    Engine::Ref<InitializationScreen> screen;
};

}  // namespace

ENGINE_CLASS(AppInitializer, Engine::Component);

void AppInitializer::Describe(Engine::Fields<AppInitializer>& fields) {
    fields.Optional("m_ModuleInitializers", &AppInitializer::m_ModuleInitializers);
    fields.Optional("m_PostInitializationActions", &AppInitializer::m_PostInitializationActions);
}

void AppInitializer::Awake() {
    m_QueuedInitializers.emplace(m_ModuleInitializers.begin(), m_ModuleInitializers.end());
}

void AppInitializer::Update() {
    if (!m_QueuedInitializers) return;

    if (!m_QueuedInitializers->empty()) {
        Process();
    } else if (!m_CurrentInitializer) {
        // Dropping the queue first makes this branch run once; from the next frame on Update
        // returns at its first line.
        m_QueuedInitializers.reset();
        InitializeGame();
    }
}

// A module that fails for want of a dependency only warns, so a wrong order would go unnoticed at run time.
void AppInitializer::OnValidate() {
    for (auto module = m_ModuleInitializers.begin(); module != m_ModuleInitializers.end(); ++module) {
        if (!*module) continue;
        for (const auto& dependency : (*module)->Dependencies()) {
            // The search covers just the entries ahead of the module and gives back `module` on a
            // miss. For the list {A, B} with A depending on B, nothing lies ahead of A, so the
            // error is logged; for {B, A} it is not.
            if (dependency && std::find(m_ModuleInitializers.begin(), module, dependency) == module) {
                Engine::Log::Error("{} must be started after {}.", (*module)->ClassName(), dependency->ClassName());
            }
        }
    }
}

// It does not wait for the module before: one that needs another to be ready lists it as a dependency.
void AppInitializer::Process() {
    const Engine::Ref<ModuleInitializer<>> next = m_QueuedInitializers->front();
    m_QueuedInitializers->pop_front();
    // Must be set before Initialize, which may report at once: set afterwards, it would overwrite
    // the handler's null and Update would wait for a report that has already come.
    m_CurrentInitializer = next;
    if (!next) return;

    // Removing before adding keeps a record that is queued twice from being subscribed twice.
    next->Failed.Remove(this, &AppInitializer::OnFailed);
    next->Failed.Add(this, &AppInitializer::OnFailed);
    next->Succeeded.Remove(this, &AppInitializer::OnSucceeded);
    next->Succeeded.Add(this, &AppInitializer::OnSucceeded);
    next->Initialize();
    if (!next->WillReport()) m_CurrentInitializer = nullptr;
}

void AppInitializer::OnSucceeded(Engine::Ref<ScriptableInitializer> initializer) {
    if (!initializer) throw Engine::ArgumentNull("initializer");
    m_CurrentInitializer = nullptr;
}

void AppInitializer::OnFailed(Engine::Ref<ScriptableInitializer> initializer) {
    if (!initializer) throw Engine::ArgumentNull("initializer");
    if (!initializer->HaltOnFailure()) m_CurrentInitializer = nullptr;
}

void AppInitializer::InitializeGame() {
    try {
        if (const auto game = Engine::Resources::Load<GameInitializer>(kGameInitializerPath)) {
            game->Succeeded.Remove(this, &AppInitializer::OnGameInitializerSuccess);
            game->Succeeded.Add(this, &AppInitializer::OnGameInitializerSuccess);
            game->Initialize();
        } else {
            Engine::Log::Warning("Missing GameInitializer (\"Resources/{}\").", kGameInitializerPath);
            // Start-up still finishes without the record; the handler ignores its argument, so
            // null will do.
            OnGameInitializerSuccess(nullptr);
        }
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
}

void AppInitializer::OnGameInitializerSuccess(Engine::Ref<ScriptableInitializer>) {
    // Hide raises Hidden, which leads to OnHidden below and so to the destruction of the copy.
    if (const auto screen = Engine::AppState<ShownScreen>().screen) screen->Hide();
    for (const Engine::Ref<ScriptableAction>& action : m_PostInitializationActions) {
        if (action) action->Invoke();
    }
}

void AppInitializer::Show(Engine::Ref<InitializationScreen> screenTemplate) {
    if (!screenTemplate) throw Engine::ArgumentNull("screenTemplate");
    const Engine::Ref<InitializationScreen> screen = Engine::Instantiate(screenTemplate);
    Engine::AppState<ShownScreen>().screen = screen;
    screen->Hidden.Add(&AppInitializer::OnHidden);
    screen->Show();
}

void AppInitializer::OnHidden(Engine::Ref<InitializationScreen> screen) {
    if (!screen) throw Engine::ArgumentNull("screen");
    screen->Hidden.Remove(&AppInitializer::OnHidden);
    screen->Destroy();
}

}  // namespace Tavix::Initialization
