/*
 * Keeps the list of loaded scenes and carries scenes through loading, activation and unloading.
 * The SceneManager functions work on one SceneList held in AppState. LoadScene and UnloadScene
 * queue their work with AsyncOperation::NextFrame, and the queued call then runs LoadSceneNow or
 * SceneList::Unload. A load lists the new scene first, unloads the previous ones in Single mode,
 * builds the objects, introduces them to the hierarchy and then raises sceneLoaded. The persistent
 * scene is a member beside the list, so a Single load does not touch it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/loading/ObjectBuilder.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/device/ApplicationSettings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/runtime/Hierarchy.h"
#include "engine/scene/runtime/Lifetimes.h"

namespace Engine {

class SceneList : public Tracked {
public:
    Ref<Scene> Add(std::string name) {
        const auto& listed = ApplicationSettings::Get().scenes;
        const auto place = std::ranges::find(listed, name);
        // With "Menu" and "Level" listed, "Level" gets 1, and a name that is not listed, such as
        // "Untitled", gets -1.
        const int buildIndex = place == listed.end() ? -1 : static_cast<int>(place - listed.begin());
        return loaded.emplace_back(std::make_unique<Scene>(std::move(name), buildIndex)).get();
    }

    // Scenes are appended as they load, so the first match is the oldest. Skipping marked ones
    // lets two requests for one name in the same frame take two different scenes.
    Ref<Scene> FindUnloadable(std::string_view name) const {
        for (const auto& scene : loaded) {
            if (scene->Name() == name && !scene->m_IsUnloading) return scene.get();
        }
        return nullptr;
    }

    std::shared_ptr<AsyncOperation> UnloadNextFrame(Ref<Scene> scene) {
        // Marked now and not in the queued call, so that until the next frame neither
        // FindUnloadable nor the search in Active picks it.
        scene->m_IsUnloading = true;
        return AsyncOperation::NextFrame({scene, [this, scene] { Unload(scene); }});
    }

    void Unload(Ref<Scene> scene) {
        // LoadSceneNow comes here without UnloadNextFrame, so the mark is set here too. Otherwise
        // Active could choose this scene again once active is cleared.
        scene->m_IsUnloading = true;
        // What destroy steps create must not land in the scene that is going.
        if (active == scene) active = nullptr;
        AppState<Lifetimes>().DestroyContents(*scene);
        // A scene that was not built from a file has no entry; the lookup then makes an empty one,
        // which the next line removes.
        AppState<ResourceStore>().DestroyInlineAssets(inlineAssets[scene]);
        inlineAssets.erase(scene);
        // Copied because the next statement frees the scene, and listeners get the name after
        // that.
        const std::string name = scene->Name();
        std::erase_if(loaded, [&](const auto& each) { return scene == each.get(); });
        Guarded([&] { sceneUnloaded(name); });
    }

    // Chooses lazily: a scene already set is kept, else the oldest that is not being unloaded is
    // taken, else an empty one is made. This is why callers always get a scene.
    Ref<Scene> Active() {
        for (size_t i = 0; !active && i < loaded.size(); ++i) {
            if (!loaded[i]->m_IsUnloading) active = loaded[i].get();
        }
        if (!active) active = Add("Untitled");
        return active;
    }

    Scene persistent{"DontDestroyOnLoad", -1};
    // Oldest first. The pointers keep each scene at its address while the vector grows.
    std::vector<std::unique_ptr<Scene>> loaded;
    std::map<Ref<Scene>, std::vector<Ref<Asset>>> inlineAssets;  // made anew by each load, so they go with the scene
    Ref<Scene> active;
    Event<Ref<Scene>, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
};

namespace {

SceneList& Scenes() {
    return AppState<SceneList>();
}

bool RequireScene(std::string_view name) {
    if (SceneManager::CanLoad(name)) return true;
    Log::Error(fmt::format("There is no scene named '{}' below content/Scenes.", name));
    return false;
}

}  // namespace

bool SceneManager::CanLoad(std::string_view name) {
    return !AppState<ResourceStore>().FindScenePath(name).empty();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!RequireScene(name)) return nullptr;
    // The name is copied, since the caller's view may no longer be valid in the next frame.
    return AsyncOperation::NextFrame({&Scenes(), [name = std::string(name), mode] { LoadSceneNow(name, mode); }});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto& listed = ApplicationSettings::Get().scenes;
    // The cast turns a negative index into a huge one, so one comparison covers both ends. With 3
    // scenes listed, index 7 becomes the name "#7", which goes through the same check and error
    // message as other names.
    return LoadScene(
        static_cast<size_t>(buildIndex) < listed.size() ? listed[buildIndex] : fmt::format("#{}", buildIndex), mode);
}

Ref<Scene> SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (!RequireScene(name)) return nullptr;
    // Taken before Add, so the new scene is not in it. It is also a copy because Unload erases
    // from the list while the loop below runs.
    const std::vector<Ref<Scene>> previous = LoadedScenes();
    const Ref<Scene> scene = Scenes().Add(std::string(name));
    if (mode == LoadSceneMode::Single) {
        // Set before the old scenes go, so that objects made while they are destroyed land in the
        // new scene.
        Scenes().active = scene;
        for (const Ref<Scene>& old : previous) Scenes().Unload(old);
    }

    std::vector<Ref<GameObject>> roots;
    ResourceStore& store = AppState<ResourceStore>();
    // The collected list is filed under the scene for Unload to destroy later. A build that throws
    // leaves roots empty, as it is assigned only from a finished result.
    Scenes().inlineAssets[scene] = store.CollectInlineAssets(
        [&] { Guarded([&] { roots = ObjectBuilder::BuildScene(store.FindScenePath(name), scene); }); });
    // All roots go in together, so the whole scene exists before the first component reacts.
    Hierarchy::Introduce(roots);
    Guarded([&] { Scenes().sceneLoaded(scene, mode); });
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadScene(std::string_view name) {
    return UnloadScene(Scenes().FindUnloadable(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadScene(Ref<Scene> scene) {
    return scene && scene != &Scenes().persistent ? Scenes().UnloadNextFrame(scene) : nullptr;
}

Ref<Scene> SceneManager::CreateScene(std::string name) {
    return Scenes().Add(std::move(name));
}

Ref<Scene> SceneManager::ActiveScene() {
    return Scenes().Active();
}

void SceneManager::SetActiveScene(Ref<Scene> scene) {
    // Null is accepted: the next call of ActiveScene then chooses one.
    Scenes().active = scene;
}

Ref<Scene> SceneManager::FindScene(std::string_view name) {
    // Unlike FindUnloadable, this also finds a scene that is waiting to be unloaded.
    for (const auto& scene : Scenes().loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Ref<Scene>> SceneManager::LoadedScenes() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : Scenes().loaded) scenes.emplace_back(scene.get());
    return scenes;
}

std::vector<Ref<Scene>> SceneManager::AllScenes() {
    std::vector<Ref<Scene>> scenes = LoadedScenes();
    scenes.insert(scenes.begin(), &Scenes().persistent);
    return scenes;
}

void SceneManager::MoveToScene(Ref<GameObject> object, Ref<Scene> scene) {
    // Detaching first keeps the object's place in the world; Move alone would keep the local
    // values.
    object->GetTransform()->SetParent(nullptr);
    Hierarchy::Move(*object->GetTransform(), nullptr, &*scene);
}

Event<Ref<Scene>, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Scenes().sceneLoaded;
}

Event<const std::string&>& SceneManager::SceneUnloaded() {
    return Scenes().sceneUnloaded;
}

void DontDestroyOnLoad(Ref<GameObject> object) {
    // Must come before the move, which changes what GetScene returns. With the list gone,
    // unloading that scene destroys none of its inline assets.
    Scenes().inlineAssets.erase(object->GetScene());  // the object may use any of them
    Hierarchy::Move(*object->GetTransform()->Root(), nullptr, &Scenes().persistent);
}

}  // namespace Engine
