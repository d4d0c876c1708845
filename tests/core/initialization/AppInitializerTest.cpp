#include "core/initialization/AppInitializer.h"

#include "core/initialization/GameInitializer.h"
#include "core/initialization/InitializationInitializer.h"
#include "core/initialization/InitializationSceneLoader.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Tavix::Initialization;
using testing::ElementsAre;

namespace {

struct Journal {
    std::vector<std::string> entries;
};

std::vector<std::string>& Started() {
    return AppState<Journal>().entries;
}

class ProbeSettings final : public ModuleSettings {};
ENGINE_CLASS(ProbeSettings, ModuleSettings);

/// Its name says what it does.
class ProbeModule final : public ModuleInitializer<ProbeSettings> {
public:
    using ModuleInitializer::OnSuccess;

private:
    void InitializeModule() override {
        Started().push_back(Name());
        if (Name() == "Broken") Fail("no power");
        if (Name() != "Slow") OnSuccess();
    }
    bool IsModuleInitialized() const override { return true; }
};
ENGINE_CLASS(ProbeModule, ModuleInitializer<ProbeSettings>);

class ProbeGame final : public GameInitializer {
    void InitializeGame() override {
        Started().push_back("Game");
        if (HaltOnFailure()) throw Exception("the game is broken");
    }
};
ENGINE_CLASS(ProbeGame, GameInitializer);

class ProbeAction final : public ScriptableAction {
    void Invoke() override { Started().push_back("Action"); }
};
ENGINE_CLASS(ProbeAction, ScriptableAction);

class AppInitializerTest : public EngineTest {
protected:
    AppInitializerTest() {
        for (const char* name : {"Quick", "Slow", "Broken"}) AddContent(name, "class: ProbeModule");
        AddContent("Screen", "class: InitializationInitializer");
        AddContent("Splash", "InitializationScreen: {}");
        AddContent("Initialization/GameInitializer", "class: ProbeGame");
        AddContent("Initialization/FrameworkSettings",
                   "{class: FrameworkSettings, m_Settings: [{class: InitializationSettings, m_InitializationScreen: "
                   "Splash}]}");
    }

    void Boot(const std::string& modules) {
        Make("AppInitializer: {m_ModuleInitializers: [" + modules +
             "], m_PostInitializationActions: [null, {class: ProbeAction}]}");
    }

    static bool IsScreenShown() { return static_cast<bool>(GameObject::Find("Splash(Clone)")); }
};

TEST_F(AppInitializerTest, StartsOneModuleAFrameAndWaitsOnlyForTheLast) {
    Boot("Screen, Quick, null, Slow");
    Step(3);
    EXPECT_THAT(Started(), ElementsAre("Quick"));
    Step(10);
    EXPECT_THAT(Started(), ElementsAre("Quick", "Slow"));
    EXPECT_TRUE(IsScreenShown());

    Resources::Load<ProbeModule>("Slow")->OnSuccess();
    Step();
    EXPECT_THAT(Started(), ElementsAre("Quick", "Slow", "Game", "Action"));
    EXPECT_FALSE(IsScreenShown());
}

TEST_F(AppInitializerTest, AModuleWhoseDependenciesAreNotUpFailsAndStartUpGoesOn) {
    AddContent("Needy", "{class: ProbeModule, m_Dependencies: [Broken, null, Quick, Screen]}");
    Boot("Broken, Quick, Quick, Needy");
    Step(5);
    EXPECT_THAT(Started(), ElementsAre("Broken", "Quick", "Game", "Action"));
    EXPECT_TRUE(HasWarned("ProbeModule: Uninitialized dependencies (ProbeModule, InitializationInitializer)."));
}

TEST_F(AppInitializerTest, AHaltingFailureOfTheLastModuleHoldsTheGameBack) {
    AddContent("Broken", "{class: ProbeModule, m_HaltOnFailure: true}");
    ExpectError("ProbeModule: no power");
    Boot("Screen, Broken");
    Step(10);
    EXPECT_THAT(Started(), ElementsAre("Broken"));
    EXPECT_TRUE(IsScreenShown());
}

TEST_F(AppInitializerTest, ADisabledLastModuleIsNotWaitedFor) {
    AddContent("Initialization/FrameworkSettings",
               "{class: FrameworkSettings, m_Settings: [{class: ProbeSettings, m_IsEnabled: false}]}");
    Boot("Quick");
    Step(2);
    EXPECT_THAT(Started(), ElementsAre("Game", "Action"));
    EXPECT_TRUE(HasWarned("Module is disabled."));
}

TEST_F(AppInitializerTest, WithoutAGameInitializerStartUpGoesOnAsIfItHadSucceeded) {
    AddContent("Initialization/GameInitializer", "class: ProbeAction");  // no game initializer is found there
    Boot("Screen");
    Step(3);
    EXPECT_THAT(Started(), ElementsAre("Action"));
    EXPECT_TRUE(HasWarned("Missing GameInitializer (\"Resources/Initialization/GameInitializer\")."));
    EXPECT_FALSE(IsScreenShown());
}

TEST_F(AppInitializerTest, AFailingGameLeavesTheScreenUpAndRunsNoAction) {
    AddContent("Initialization/GameInitializer", "{class: ProbeGame, m_HaltOnFailure: true}");
    ExpectError("the game is broken");
    Boot("Screen");
    Step(5);
    EXPECT_THAT(Started(), ElementsAre("Game"));
    EXPECT_TRUE(IsScreenShown());
}

class InitializationSceneLoaderTest : public EngineTest {
protected:
    /// The build indexes of the scenes that a call of the hook brings in.
    std::vector<int> LoadedByHook() {
        std::vector<int> loaded;
        const auto owner = std::make_shared<int>();
        SceneManager::SceneLoaded().Add({owner, [&loaded](Ref<Scene> scene, LoadSceneMode mode) {
                                             if (mode == LoadSceneMode::Additive) loaded.push_back(scene->BuildIndex());
                                         }});
        InitializationSceneLoader::InitializeOnLoad();
        Step();
        // The event keeps a shared owner alive, so the handler, which writes to this call's list, goes with the call.
        SceneManager::SceneLoaded().RemoveAll(owner);
        return loaded;
    }
};

TEST_F(InitializationSceneLoaderTest, AddsTheInitializationSceneUnlessSwitchedOffOrAlreadyThere) {
    Preferences::SetInt("Initialization.SceneLoader.IsEnabled", 2);
    EXPECT_FALSE(InitializationSceneLoader::IsEnabled());
    EXPECT_THAT(LoadedByHook(), ElementsAre());

    Preferences::DeleteKey("Initialization.SceneLoader.IsEnabled");
    EXPECT_THAT(LoadedByHook(), ElementsAre(0));

    SceneManager::SetActiveScene(SceneManager::LoadedScenes().back());
    EXPECT_THAT(LoadedByHook(), ElementsAre());
}

}  // namespace
