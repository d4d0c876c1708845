/*
 * Turns keys into copies of templates placed under a parent. Awake builds the lookup maps from the
 * authored list, or from the XML one when that is switched on, and keyed loads find nothing until
 * it has run. A load then goes from key to path, to template, to renamed copy, to its parent, with
 * the placement resets after that and deactivation last. The asynchronous way takes the same steps
 * in a routine and hands the copy to a callback.
 */
#include "core/loading/Loader.h"

#include "core/extensions/ListExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

using namespace Engine;
using namespace TavixStudios::Extensions;

namespace ResourceAssetLoader {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kMissingResource = "Resource doesn't exist in this path ";

// Takes one suffix off the end: "Crate(Clone)" has 12 characters and keeps its first 5. A name
// without the suffix is left alone.
void DropCloneSuffix(GameObject& copy) {
    std::string name = copy.Name();
    if (name.ends_with(kCloneSuffix)) {
        name.resize(name.size() - kCloneSuffix.size());
        copy.SetName(std::move(name));
    }
}

// The immediate and the asynchronous load both come through here, so a missing template is logged
// with its path either way. The null test must precede Instantiate, since the copy is dereferenced
// right after it.
Ref<GameObject> CopyOf(Ref<GameObject> original, const std::string& assetPath) {
    if (!original) {
        Log::Error(fmt::format("{}{}", kMissingResource, assetPath));
        return nullptr;
    }
    const Ref<GameObject> copy = Instantiate(original);
    DropCloneSuffix(*copy);
    return copy;
}

}  // namespace

ENGINE_CLASS(Loader, Component);

// The lookup maps are not described, as Awake derives them from m_AssetPathList whenever it runs.
void Loader::Describe(Fields<Loader>& fields) {
    fields.Optional("m_AssetPathList", &Loader::m_AssetPathList);
    fields.Optional("m_SaveToXML", &Loader::m_SaveToXML);
    fields.Optional("m_PathHandler", &Loader::m_PathHandler);
}

void Loader::Awake() {
    if (m_SaveToXML) {
        // A loader that keeps its table in XML expects the resource; without it the authored table still serves.
        if (const auto error = m_PathHandler.LoadPaths(Name())) {
            Log::Error("The asset table of \"{}\" could not be read, so its authored table is used: {}", Name(),
                       *error);
        } else {
            m_AssetPathList = m_PathHandler.AssetPathList;
        }
    }
    // Both maps are built only now, because the XML list may just have replaced the authored one
    // and its keys are the ones to find.
    m_AssetPaths = ListExtensions::ConvertLoaderAssetKeyValuePairToDictionary(m_AssetPathList);
    m_AssetPathPrefixs = ListExtensions::ConvertLoaderAssetKeyValuePairToPrefixDictionary(m_AssetPathList);
}

// Without a dot, find gives npos and substr keeps the whole path: "Props/Crate.prefab" becomes
// "Props/Crate", and "Props/Crate" stays as it is.
std::string Loader::GetAssetPath(const std::string& key) const {
    const auto found = m_AssetPaths.find(key);
    if (found == m_AssetPaths.end()) return "";
    return found->second.substr(0, found->second.find('.'));
}

Ref<GameObject> Loader::LoadAsset(const std::string& assetPath) {
    return CopyOf(Resources::Load<GameObject>(assetPath), assetPath);
}

// A missing copy counts as true, because nothing was destroyed; the callers test the copy
// themselves.
bool Loader::AssignAssetAsChildren(Ref<GameObject> copy, Ref<Transform> parentTransform,
                                   bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition,
                                   bool setLayerRecursive) {
    if (!copy) return true;
    const Ref<Transform> transform = copy->GetTransform();
    // Read before SetParent, while it is still the copy's own placement. With isLocalPosition it
    // becomes the offset from the parent: a copy at (1, 2, 3) under an unrotated, unscaled parent
    // at (10, 0, 0) ends at (11, 2, 3).
    const Vector3 worldPosition = transform->Position();
    if (!parentTransform) {
        Destroy(copy);
        return false;
    }
    transform->SetParent(parentTransform);
    if (setLayerRecursive) SetLayerRecursive(copy, parentTransform->GetGameObject()->Layer());
    if (isLocalPosition) transform->SetLocalPosition(worldPosition);
    // Comes after the isLocalPosition step and so overrides it: with both flags on, the copy sits
    // at the parent's origin.
    if (ForcePrefabToParentScaleAndPosition) {
        transform->SetLocalPosition(Vector3(0.0f));
        transform->SetLocalScale(Vector3(1.0f));
        transform->SetLocalRotation(Quaternions::Identity);
    }
    return true;
}

Ref<GameObject> Loader::LoadAndAssignAssetAsChildren(Ref<Transform> parentTransform,
                                                     bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition,
                                                     bool setLayerRecursive) {
    if (m_AssetPathList.empty()) return nullptr;
    return LoadAndAssignAssetAsChildren(m_AssetPathList.front().key, parentTransform,
                                        ForcePrefabToParentScaleAndPosition, isLocalPosition, setLayerRecursive);
}

Ref<GameObject> Loader::LoadAndAssignAssetAsChildren(const std::string& key, Ref<Transform> parentTransform,
                                                     bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition,
                                                     bool setLayerRecursive) {
    if (key.empty() || !m_AssetPaths.contains(key)) return nullptr;
    const Ref<GameObject> copy = LoadAsset<GameObject>(GetAssetPath(key));
    if (!AssignAssetAsChildren(copy, parentTransform, ForcePrefabToParentScaleAndPosition, isLocalPosition,
                               setLayerRecursive)) {
        return nullptr;
    }
    if (copy && m_DeactivateGeneratedObjectOnLoad) copy->SetActive(false);
    return copy;
}

// Three equal flags mean the same as the single flag of LoadAndAssignAssetAsChildren, so they are
// passed on to it. Mixed ones are handled here: true, false, true clears position and scale and
// leaves the rotation. Without a parent the two ways differ, as that one destroys the copy and
// this one returns it unparented.
Ref<GameObject> Loader::LoadAndAssignAssetAsChildren2(const std::string& key, Ref<Transform> parentTransform,
                                                      bool ForceToParentPosition, bool ForceToParentRotation,
                                                      bool ForceToParentScale, bool isLocalPosition,
                                                      bool setLayerRecursive) {
    if (key.empty()) return nullptr;
    const bool allAlike = ForceToParentPosition == ForceToParentRotation && ForceToParentRotation == ForceToParentScale;
    if (allAlike) {
        return LoadAndAssignAssetAsChildren(key, parentTransform, ForceToParentPosition, isLocalPosition,
                                            setLayerRecursive);
    }
    if (!m_AssetPaths.contains(key)) return nullptr;
    const Ref<GameObject> copy = LoadAsset<GameObject>(GetAssetPath(key));
    if (!copy) return nullptr;
    const Ref<Transform> transform = copy->GetTransform();
    const Vector3 worldPosition = transform->Position();
    transform->SetParent(parentTransform);
    if (setLayerRecursive && parentTransform) SetLayerRecursive(copy, parentTransform->GetGameObject()->Layer());
    if (isLocalPosition) transform->SetLocalPosition(worldPosition);
    if (ForceToParentPosition) transform->SetLocalPosition(Vector3(0.0f));
    if (ForceToParentRotation) transform->SetLocalRotation(Quaternions::Identity);
    if (ForceToParentScale) transform->SetLocalScale(Vector3(1.0f));
    if (m_DeactivateGeneratedObjectOnLoad) copy->SetActive(false);
    return copy;
}

RoutineHandle Loader::LoadAndAssignAssetAsChildrenAsync(const std::string& key, Ref<Transform> parentTransform,
                                                        AssetLoaded onAssetLoaded,
                                                        bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition,
                                                        bool setLayerRecursive) {
    return StartRoutine(LoadAsync(key, parentTransform, std::move(onAssetLoaded), ForcePrefabToParentScaleAndPosition,
                                  isLocalPosition, setLayerRecursive));
}

// The key is taken by value because the routine outlives the call that started it, and a reference
// to the caller's string could dangle after the first wait. An empty key or a missing callback
// ends it silently; a key that is not in the table is answered with a null copy, without waiting a
// frame.
Routine Loader::LoadAsync(std::string key, Ref<Transform> parentTransform, AssetLoaded onAssetLoaded,
                          bool ForcePrefabToParentScaleAndPosition, bool isLocalPosition, bool setLayerRecursive) {
    if (key.empty() || !onAssetLoaded) co_return;
    if (!m_AssetPaths.contains(key)) {
        onAssetLoaded(key, nullptr);
        co_return;
    }
    const std::string path = GetAssetPath(key);
    const std::shared_ptr<AssetRequest> request = Resources::LoadAsync<GameObject>(path);
    // One frame is waited for even when the request is done at once, so a known key is not
    // answered sooner.
    co_await WaitForNextFrame{};
    while (!request->IsDone()) co_await WaitForNextFrame{};
    const Ref<GameObject> copy = CopyOf(request->Result<GameObject>(), path);
    AssignAssetAsChildren(copy, parentTransform, ForcePrefabToParentScaleAndPosition, isLocalPosition,
                          setLayerRecursive);
    // The flag is read after the wait, so a change made during the load still counts.
    if (copy && m_DeactivateGeneratedObjectOnLoad) copy->SetActive(false);
    onAssetLoaded(key, copy);
}

void Loader::SetLayerRecursive(Ref<GameObject> object, int layer) {
    if (object) object->SetLayerRecursively(layer);
}

std::string Loader::XMLPath() const {
    return m_PathHandler.XMLPath(Name());
}

std::optional<std::string> Loader::LoadPaths() {
    return m_PathHandler.LoadPaths(Name());
}

// Writes the list this loader holds, which also replaces whatever LoadPaths had read into the path
// handler.
std::optional<std::string> Loader::SavePaths() {
    return m_PathHandler.SavePaths(Name(), m_AssetPathList);
}

std::optional<std::string> Loader::CleanOldXML() {
    return m_PathHandler.CleanOldXML(Name());
}

}  // namespace ResourceAssetLoader
