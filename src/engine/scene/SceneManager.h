#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Owns a set of root objects. A reference to it empties when it is unloaded.
class Scene final : public Tracked {
public:
    Scene(std::string name, int buildIndex) : m_Name(std::move(name)), m_BuildIndex(buildIndex) {}

    const std::string& Name() const { return m_Name; }
    /// Its place in the `scenes` of content/Application.yaml, or -1.
    int BuildIndex() const { return m_BuildIndex; }
    const std::vector<Ref<Transform>>& Roots() const { return m_Roots; }

private:
    friend class Hierarchy;
    friend class SceneList;

    std::string m_Name;
    int m_BuildIndex;
    std::vector<Ref<Transform>> m_Roots;
    bool m_IsUnloading = false;
};

enum class LoadSceneMode { Single, Additive };
ENGINE_ENUM(LoadSceneMode, Single, Additive);

/// A scene is a file anywhere below content/Scenes, named by its file name.
namespace SceneManager {

bool CanLoad(std::string_view name);
/// Early in the next frame the scene is built and woken, and the operation is done; its components start before that
/// frame's updates, and so before a routine that awaits the operation goes on. An unknown scene is logged and gives
/// no operation.
std::shared_ptr<AsyncOperation> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
/// Builds and wakes the scene before it returns.
Ref<Scene> LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// Destroys the scene's objects early in the next frame. Of several scenes with one name, the oldest goes.
/// Gives no operation when there is no such scene.
std::shared_ptr<AsyncOperation> UnloadScene(std::string_view name);
std::shared_ptr<AsyncOperation> UnloadScene(Ref<Scene> scene);
Ref<Scene> CreateScene(std::string name);

/// Where new root objects go. There always is one.
Ref<Scene> ActiveScene();
void SetActiveScene(Ref<Scene> scene);
/// The oldest of that name.
Ref<Scene> FindScene(std::string_view name);
/// Oldest first, without the scene of the persistent objects.
std::vector<Ref<Scene>> LoadedScenes();
/// The scene of the persistent objects, then the loaded ones.
std::vector<Ref<Scene>> AllScenes();

/// Makes the object a root of that scene.
void MoveToScene(Ref<GameObject> object, Ref<Scene> scene);

/// After the scene's objects have woken, before they start.
Event<Ref<Scene>, LoadSceneMode>& SceneLoaded();
/// Gives the scene's name.
Event<const std::string&>& SceneUnloaded();

}  // namespace SceneManager

/// Keeps the object, with its whole tree from the root down, across all scene loads.
void DontDestroyOnLoad(Ref<GameObject> object);

/// Every T on an active object. It walks all scenes, so it is not for each frame.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<Scene>& scene : SceneManager::AllScenes()) {
        for (const Ref<Transform>& root : scene->Roots()) {
            if (search == Search::ActiveOnly && !root->GetGameObject()->IsActiveSelf()) continue;
            for (const Ref<T>& each : root->GetComponentsInChildren<T>(search)) found.push_back(each);
        }
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>(search);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
