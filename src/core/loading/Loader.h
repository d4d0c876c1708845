#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/loading/AssetKeyValuePair.h"
#include "core/loading/PathHandler.h"
#include "engine/assets/Resources.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace ResourceAssetLoader {

/// Puts copies of templates, named by key in an authored table, under scene objects: at once or over frames. A scene
/// can so refer to heavy content without holding it.
class Loader : public Engine::Component {
public:
    using AssetLoaded = Engine::Action<const std::string&, Engine::Ref<Engine::GameObject>>;

    static void Describe(Engine::Fields<Loader>& fields);

    /// The key's resource path, cut at its first "."; empty for a key that is not in the table.
    std::string GetAssetPath(const std::string& key) const;
    /// The resource itself, not a copy.
    template <class T>
    Engine::Ref<T> GetAsset(const std::string& key) const {
        if (!m_AssetPaths.contains(key)) return nullptr;
        return Engine::Resources::Load<T>(GetAssetPath(key));
    }

    /// The first authored key's template; none when the table is empty.
    Engine::Ref<Engine::GameObject> LoadAndAssignAssetAsChildren(Engine::Ref<Engine::Transform> parentTransform,
                                                                 bool ForcePrefabToParentScaleAndPosition,
                                                                 bool isLocalPosition, bool setLayerRecursive);
    /// A copy of the key's template under the parent; none for an empty key or one not in the table. Without a
    /// parent the copy is destroyed again.
    Engine::Ref<Engine::GameObject> LoadAndAssignAssetAsChildren(const std::string& key,
                                                                 Engine::Ref<Engine::Transform> parentTransform,
                                                                 bool ForcePrefabToParentScaleAndPosition,
                                                                 bool isLocalPosition, bool setLayerRecursive);
    /// The same with each part of the placement reset on its own flag.
    Engine::Ref<Engine::GameObject> LoadAndAssignAssetAsChildren2(const std::string& key,
                                                                  Engine::Ref<Engine::Transform> parentTransform,
                                                                  bool ForceToParentPosition,
                                                                  bool ForceToParentRotation, bool ForceToParentScale,
                                                                  bool isLocalPosition, bool setLayerRecursive);
    /// Loads over frames, then calls back with the key and the copy (none when there was nothing to load).
    Engine::RoutineHandle LoadAndAssignAssetAsChildrenAsync(const std::string& key,
                                                            Engine::Ref<Engine::Transform> parentTransform,
                                                            AssetLoaded onAssetLoaded,
                                                            bool ForcePrefabToParentScaleAndPosition,
                                                            bool isLocalPosition, bool setLayerRecursive);

    /// Sets the layer of the object and of all below it, inactive ones included.
    static void SetLayerRecursive(Engine::Ref<Engine::GameObject> object, int layer);

    bool DeactivateGeneratedObjectOnLoad() const { return m_DeactivateGeneratedObjectOnLoad; }
    void SetDeactivateGeneratedObjectOnLoad(bool deactivate) { m_DeactivateGeneratedObjectOnLoad = deactivate; }

    /// The authoring file of the XML side of the table.
    std::string XMLPath() const;
    /// Authoring: each gives nothing on success, else the text of the input or output error.
    std::optional<std::string> LoadPaths();
    std::optional<std::string> SavePaths();
    std::optional<std::string> CleanOldXML();

protected:
    void Awake() override;

    /// A copy of the template at the path, without the "(Clone)" in its name; none, with a logged error, when there
    /// is no template there.
    Engine::Ref<Engine::GameObject> LoadAsset(const std::string& assetPath);
    /// The copy's T; none when there is no copy or it has no T.
    template <class T>
    Engine::Ref<T> LoadAsset(const std::string& assetPath) {
        const Engine::Ref<Engine::GameObject> copy = LoadAsset(assetPath);
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return copy;
        } else {
            return copy ? copy->GetComponent<T>() : nullptr;
        }
    }

private:
    /// False when the copy had no parent to go under and was destroyed.
    bool AssignAssetAsChildren(Engine::Ref<Engine::GameObject> copy, Engine::Ref<Engine::Transform> parentTransform,
                               bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition, bool setLayerRecursive);
    Engine::Routine LoadAsync(std::string key, Engine::Ref<Engine::Transform> parentTransform,
                              AssetLoaded onAssetLoaded, bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition,
                              bool setLayerRecursive);

    std::vector<sAssetKeyValuePair> m_AssetPathList;
    bool m_SaveToXML = false;
    PathHandler m_PathHandler;
    std::map<std::string, std::string> m_AssetPaths;
    std::map<std::string, std::string> m_AssetPathPrefixs;
    bool m_DeactivateGeneratedObjectOnLoad = false;
};

}  // namespace ResourceAssetLoader
