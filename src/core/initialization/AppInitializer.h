#pragma once

#include <deque>
#include <optional>

#include "core/initialization/InitializationScreen.h"
#include "core/initialization/ModuleInitializer.h"
#include "core/initialization/ScriptableAction.h"

namespace Tavix::Initialization {

/// Drives start-up: one module a frame, then the game's initializer, then the post-initialization actions.
class AppInitializer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AppInitializer>& fields);

    /// Shows a copy of the template until the game's initializer has succeeded.
    static void Show(Engine::Ref<InitializationScreen> screenTemplate);

private:
    void Awake() override;
    void Update() override;
    void OnValidate() override;

    void Process();
    void InitializeGame();
    void OnSucceeded(Engine::Ref<ScriptableInitializer> initializer);
    void OnFailed(Engine::Ref<ScriptableInitializer> initializer);
    void OnGameInitializerSuccess(Engine::Ref<ScriptableInitializer> initializer);
    static void OnHidden(Engine::Ref<InitializationScreen> screen);

    ModuleInitializer<>::List m_ModuleInitializers;
    std::vector<Engine::Ref<ScriptableAction>> m_PostInitializationActions;

    Engine::Ref<ModuleInitializer<>> m_CurrentInitializer;  // the one started last, until any report clears it
    std::optional<std::deque<Engine::Ref<ModuleInitializer<>>>> m_QueuedInitializers;  // none outside the module phase
};

}  // namespace Tavix::Initialization
