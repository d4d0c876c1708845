/*
 * Borrows a visual object from RoadObjectPool, hangs it under the turret's anchor and looks up the
 * parts that other code asks for. UnloadVisual gives the object back. m_VisualObject marks the
 * loaded state: LoadVisual does nothing while it is set, UnloadVisual nothing while it is not.
 * VisualPath names the pool in both directions.
 */
#include "game/enemies/turrets/TurretVisualLoader.h"

#include "core/extensions/TransformExtensions.h"
#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "game/foundation/loading/AtlasReference.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "presentation/cameras/VisibilityUpdater.h"
#include "presentation/ramps/ProgressionColorRamp.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(TurretVisualLoader, Engine::Component);

void TurretVisualLoader::Describe(Fields<TurretVisualLoader>& fields) {
    fields.Optional("m_VisualType", &TurretVisualLoader::m_VisualType);
    fields.Required("m_VisualAnchor", &TurretVisualLoader::m_VisualAnchor);
}

std::string_view TurretVisualLoader::VisualPath() const {
    const auto type = static_cast<size_t>(m_VisualType);
    // A type beyond the table gives an empty path instead of an index past its end.
    return type < std::size(VISUAL_TYPE_PATHS) ? VISUAL_TYPE_PATHS[type] : std::string_view();
}

void TurretVisualLoader::LoadVisual() {
    if (IsLoaded() || !m_VisualAnchor) return;
    if (const auto pool = InGameServiceLocator::Find<RoadObjectPool>())
        m_VisualObject = pool->GetGameObject(VisualPath());
    if (!m_VisualObject) {
        Detavix::LogError("Could not find turret visual to load.");
        return;
    }

    // Pairs with UnloadTextureReferences in UnloadVisual, so each load is matched by one unload.
    if (const auto atlases = m_VisualObject->GetComponent<AtlasReference>()) atlases->LoadTextureReferences();
    const Ref<Transform> visual = m_VisualObject->GetTransform();
    visual->SetParent(m_VisualAnchor);
    // Only after SetParent do local values count from the anchor. Resetting them puts the visual
    // right on it, whatever a former user of the pooled object left.
    TavixStudios::Extensions::TransformExtensions::ResetLocalValues(*visual);
    m_ProgressionRamp = visual->GetComponentInChildren<Common::ProgressionColorRamp>(Search::IncludeInactive);
    m_VisibilityUpdater = visual->GetComponentInChildren<VisibilityUpdater>(Search::IncludeInactive);

    std::vector<Ref<Transform>> anchors;
    TavixStudios::Extensions::TransformExtensions::FindChildrenByName(*visual, anchors, ROTATING_ANCHOR_ID, true);
    // A visual need not have such an anchor; m_RotatingAnchor then stays null and the visual still
    // counts as loaded.
    if (anchors.empty()) return;
    m_RotatingAnchor = anchors.front();
    // A pooled visual may still be turned from its last use.
    m_RotatingAnchor->SetLocalRotation(Quaternions::Identity);
}

void TurretVisualLoader::UnloadVisual() {
    // Cleared before anything is released, so a second call finds null and returns.
    const Ref<GameObject> visual = std::exchange(m_VisualObject, nullptr);
    if (!visual) return;
    m_RotatingAnchor = nullptr;
    if (const auto atlases = visual->GetComponent<AtlasReference>()) atlases->UnloadTextureReferences();
    // The path is worked out anew, so m_VisualType must not change while a visual is loaded, or
    // the object would go back to the wrong pool.
    if (const auto pool = InGameServiceLocator::Find<RoadObjectPool>()) pool->ReleaseGameObject(VisualPath(), visual);
}

}  // namespace TavixStudios::Velkar::GameScene
