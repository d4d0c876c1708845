/*
 * Loads copies of one configured asset below its own object through the Loader beside it. Start
 * does this once, and asynchronously only if both LoadAsync and the application-wide switch allow
 * it; its copies are announced at the end of a frame. TriggerAutoLoad loads synchronously on
 * demand, may be repeated, and reports through ItemLoaded alone.
 */
#include "core/loading/AutoLoader.h"

#include "core/loading/Loader.h"
#include "core/observer/sNotification.h"
#include "engine/base/AppState.h"
#include "engine/scene/Routine.h"

using namespace Engine;

namespace ResourceAssetLoader {
namespace {

struct AutoLoadState {
    bool canAutoLoadAsync = true;
};

}  // namespace

ENGINE_CLASS(AutoLoader, Subject);

void AutoLoader::Describe(Fields<AutoLoader>& fields) {
    fields.Optional("ResourceToLoad", &AutoLoader::ResourceToLoad);
    fields.Optional("NbToLoad", &AutoLoader::NbToLoad);
    fields.Optional("ForcePrefabToParentScaleAndPosition", &AutoLoader::ForcePrefabToParentScaleAndPosition);
    fields.Optional("ForceLayerToParentLayer", &AutoLoader::ForceLayerToParentLayer);
    fields.Optional("ForcePosition", &AutoLoader::ForcePosition);
    fields.Optional("ForceRotation", &AutoLoader::ForceRotation);
    fields.Optional("ForceScale", &AutoLoader::ForceScale);
    fields.Optional("LoadAsync", &AutoLoader::LoadAsync);
}

bool AutoLoader::CanAutoLoadAsync() {
    return AppState<AutoLoadState>().canAutoLoadAsync;
}

void AutoLoader::SetCanAutoLoadAsync(bool canLoadAsync) {
    AppState<AutoLoadState>().canAutoLoadAsync = canLoadAsync;
}

void AutoLoader::Start() {
    if (m_IsLoadingInitiated) return;
    m_Loader = GetComponent<Loader>();
    if (!m_Loader) return;
    m_Loader->SetDeactivateGeneratedObjectOnLoad(m_DeactivateGeneratedObjectOnLoad);
    for (int i = 0; i < NbToLoad; ++i) {
        if (CanAutoLoadAsync() && LoadAsync) {
            m_Loader->LoadAndAssignAssetAsChildrenAsync(
                ResourceToLoad, GetTransform(), {this, &AutoLoader::DummyMethod}, ForcePrefabToParentScaleAndPosition,
                false, ForceLayerToParentLayer);
            continue;
        }
        // Separate position, rotation and scale resets apply only with the parent flag set and
        // LoadAsync off. A component that wanted async but was refused by the switch lands in the
        // first branch, with the same single flag as the async call.
        if (!ForcePrefabToParentScaleAndPosition || LoadAsync) {
            m_GeneratedGameObject = m_Loader->LoadAndAssignAssetAsChildren(
                ResourceToLoad, GetTransform(), ForcePrefabToParentScaleAndPosition, false, ForceLayerToParentLayer);
        } else {
            m_GeneratedGameObject = LoadWithSeparateResets();
        }
        StartRoutine(NotifyAtEndOfFrame());
    }
    m_IsLoadingInitiated = true;
}

void AutoLoader::TriggerAutoLoad() {
    m_Loader = GetComponent<Loader>();
    if (!m_Loader) return;
    // Set here too, so a Start that comes later does not load again.
    m_IsLoadingInitiated = true;
    m_Loader->SetDeactivateGeneratedObjectOnLoad(m_DeactivateGeneratedObjectOnLoad);
    // Loads at least one: an NbToLoad of 0 gives one copy here but none in Start. ItemLoaded then
    // runs once, with the last copy.
    for (int i = 0; i < std::max(NbToLoad, 1); ++i) m_GeneratedGameObject = LoadWithSeparateResets();
    ItemLoaded(m_GeneratedGameObject);
}

// Completion callback of the async load; from here on it takes the same path as a synchronous load
// in Start.
void AutoLoader::DummyMethod(const std::string&, Ref<GameObject> copy) {
    m_GeneratedGameObject = copy;
    StartRoutine(NotifyAtEndOfFrame());
}

Ref<GameObject> AutoLoader::LoadWithSeparateResets() {
    return m_Loader->LoadAndAssignAssetAsChildren2(ResourceToLoad, GetTransform(), ForcePosition, ForceRotation,
                                                   ForceScale, false, ForceLayerToParentLayer);
}

// While the application is paused the announcement is held back, frame by frame. Observers are
// told before ItemLoaded runs.
Routine AutoLoader::NotifyAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    while (m_ApplicationIsPaused) co_await WaitForEndOfFrame{};
    NotifyObservers(Value(sNotification(std::string(AUTO_LOAD_COMPLETE_KEY), {Value(m_GeneratedGameObject)})));
    ItemLoaded(m_GeneratedGameObject);
}

}  // namespace ResourceAssetLoader
