#pragma once

#include <string>

#include "core/observer/Subject.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"

namespace ResourceAssetLoader {

class Loader;

/// Loads one key of the Loader on its own object when it starts, then tells its observers ("AUTO_LOAD_COMPLETE",
/// with the copy) and its ItemLoaded handlers at the end of that frame, or once the application is back.
class AutoLoader : public Subject {
public:
    static constexpr std::string_view AUTO_LOAD_COMPLETE_KEY = "AUTO_LOAD_COMPLETE";

    static void Describe(Engine::Fields<AutoLoader>& fields);

    /// Lets every auto-loader that asks for it load over frames.
    static bool CanAutoLoadAsync();
    static void SetCanAutoLoadAsync(bool canLoadAsync);

    Engine::Event<Engine::Ref<Engine::GameObject>> ItemLoaded;

    /// Loads now and raises ItemLoaded at once; observers are not told.
    virtual void TriggerAutoLoad();
    /// Where the asynchronous load calls back.
    void DummyMethod(const std::string& key, Engine::Ref<Engine::GameObject> copy);

    Engine::Ref<Engine::GameObject> GeneratedGameObject() const { return m_GeneratedGameObject; }
    bool DeactivateGeneratedObjectOnLoad() const { return m_DeactivateGeneratedObjectOnLoad; }
    void SetDeactivateGeneratedObjectOnLoad(bool deactivate) { m_DeactivateGeneratedObjectOnLoad = deactivate; }

    std::string ResourceToLoad;
    int NbToLoad = 1;
    bool ForcePrefabToParentScaleAndPosition = false;
    bool ForceLayerToParentLayer = true;
    bool ForcePosition = true;
    bool ForceRotation = true;
    bool ForceScale = true;
    bool LoadAsync = false;

protected:
    void Start() override;

private:
    void OnApplicationPause(bool isPaused) override { m_ApplicationIsPaused = isPaused; }
    void OnApplicationFocus(bool hasFocus) override { m_ApplicationIsPaused = !hasFocus; }

    Engine::Ref<Engine::GameObject> LoadWithSeparateResets();
    Engine::Routine NotifyAtEndOfFrame();

    Engine::Ref<Loader> m_Loader;
    Engine::Ref<Engine::GameObject> m_GeneratedGameObject;
    bool m_DeactivateGeneratedObjectOnLoad = false;
    bool m_IsLoadingInitiated = false;
    bool m_ApplicationIsPaused = false;
};

}  // namespace ResourceAssetLoader
