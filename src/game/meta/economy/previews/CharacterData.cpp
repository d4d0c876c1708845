/*
 * Loads what a hero's data asset points at: prefabs and a sprite atlas from the resource bundle,
 * and three 2D colliders borrowed from the road object pool. The asset loads share one helper,
 * which formats nothing itself but reports what it loaded to the reference counter. The colliders
 * travel in a map by key: a caller hands in the map it got for the last hero and receives the
 * updated one, so that colliders pass from hero to hero where their kind allows.
 */
#include "game/meta/economy/previews/CharacterData.h"

#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/physics/colliders/CircleCollider2D.h"
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/physics/colliders/PolygonCollider2D.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;
using eColliderType = ColliderData::eColliderType;

ENGINE_CLASS(CharacterData, Asset);

namespace {

// A successful load is reported with a count of one, so loading the same asset twice reports it
// twice. A failed load reports nothing and gives null, which callers have to test for.
template <class T>
Ref<T> LoadCounted(const std::string& path) {
    const Ref<T> asset = AssetBundleHelper::GetAssetFromBundle<T>("zarvo_resources", path);
    if (asset) ReferenceCounter::Instance()->OnAssetLoaded(asset, 1);
    return asset;
}

// The cast decides, so the answer follows the collider's real class. FitCollider relies on an
// empty reference failing the cast, as that is how a missing collider leads to a new one.
bool IsOfKind(Ref<Collider2D> collider, eColliderType kind) {
    switch (kind) {
        case eColliderType::Box: return static_cast<bool>(collider.As<BoxCollider2D>());
        case eColliderType::Edge: return static_cast<bool>(collider.As<EdgeCollider2D>());
        case eColliderType::Circle: return static_cast<bool>(collider.As<CircleCollider2D>());
        case eColliderType::Polygon: return static_cast<bool>(collider.As<PolygonCollider2D>());
    }
    return false;
}

// Hands out the pool's collider under the common base type, so that FitCollider can treat the four
// kinds alike. A kind without a case gives null.
Ref<Collider2D> TakeCollider(RoadObjectPool& pool, eColliderType kind) {
    switch (kind) {
        case eColliderType::Box: return pool.GetBoxCollider2D();
        case eColliderType::Edge: return pool.GetEdgeCollider2D();
        case eColliderType::Circle: return pool.GetCircleCollider2D();
        case eColliderType::Polygon: return pool.GetPolygonCollider2D();
    }
    return nullptr;
}

// A collider of another kind goes back to the pool, where it would otherwise be lost, still active on the hero.
void FitCollider(Ref<Collider2D>& collider, const ColliderData& shape, RoadObjectPool& pool) {
    // With a box left from the last hero and a polygon wanted, the box is switched off and
    // released, and a polygon is taken in its place. With a box wanted, the same box stays and
    // nothing goes through the pool.
    if (!IsOfKind(collider, shape.type)) {
        if (collider) {
            collider->GetGameObject()->SetActive(false);
            pool.ReleaseCollider2D(collider);
        }
        collider = TakeCollider(pool, shape.type);
    }
    // Done for kept and newly taken colliders alike, because a kept one still has the last hero's
    // shape.
    shape.UnboxData(*collider, true);
}

// The parent comes first, as the local position is measured from it; zero then puts the collider
// on the parent's origin. Activation comes last, so that the collider does not become live at its
// former place.
void PlaceCollider(Ref<Collider2D> collider, Ref<Transform> parent) {
    collider->GetTransform()->SetParent(parent, Keep::Local);
    collider->GetTransform()->SetLocalPosition(Vectors::Zero);
    collider->GetGameObject()->SetActive(true);
}

}  // namespace

// Four fields are required: the hero, its two visual prefabs and its rate of fire. The optional
// ones have initial values in the class, such as a right gun that is on, a left gun that is off
// and an engine sound delay of 1.1.
void CharacterData::Describe(Fields<CharacterData>& fields) {
    fields.Required("m_Character", &CharacterData::m_Character);
    fields.Required("m_VisualTorsoPrefabResourcePath", &CharacterData::m_VisualTorsoPrefabResourcePath);
    fields.Required("m_VisualLegsPrefabResourcePath", &CharacterData::m_VisualLegsPrefabResourcePath);
    fields.Required("m_ProjectilesPerSeconds", &CharacterData::m_ProjectilesPerSeconds);
    fields.Optional("m_LeftTireTrackPosition", &CharacterData::m_LeftTireTrackPosition);
    fields.Optional("m_RightTireTrackPosition", &CharacterData::m_RightTireTrackPosition);
    fields.Optional("m_ExplosionPositionsTimes", &CharacterData::m_ExplosionPositionsTimes);
    fields.Optional("m_RunAnimationSpeed", &CharacterData::m_RunAnimationSpeed);
    fields.Optional("m_CarToRobotAnimationSpeed", &CharacterData::m_CarToRobotAnimationSpeed);
    fields.Optional("m_RobotToCarSpeed", &CharacterData::m_RobotToCarSpeed);
    fields.Optional("m_JumpLandingSFX", &CharacterData::m_JumpLandingSFX);
    fields.Optional("m_EngineJumpSFX", &CharacterData::m_EngineJumpSFX);
    fields.Optional("m_EngineStartSFX", &CharacterData::m_EngineStartSFX);
    fields.Optional("m_EngineSFX", &CharacterData::m_EngineSFX);
    fields.Optional("m_CharacterNameSFX", &CharacterData::m_CharacterNameSFX);
    fields.Optional("m_EngineSFXStartDelay", &CharacterData::m_EngineSFXStartDelay);
    fields.Optional("m_ShadowOffsetRatio", &CharacterData::m_ShadowOffsetRatio);
    fields.Optional("m_LeftGunEnabled", &CharacterData::m_LeftGunEnabled);
    fields.Optional("m_LeftFiringAnchor", &CharacterData::m_LeftFiringAnchor);
    fields.Optional("m_RightGunEnabled", &CharacterData::m_RightGunEnabled);
    fields.Optional("m_RightFiringAnchor", &CharacterData::m_RightFiringAnchor);
    fields.Optional("m_AlternateBetweenFiringPositions", &CharacterData::m_AlternateBetweenFiringPositions);
    fields.Optional("m_AnimationPrefix", &CharacterData::m_AnimationPrefix);
    fields.Optional("m_UIAssetsResourcePath", &CharacterData::m_UIAssetsResourcePath);
    fields.Optional("m_UIUnderlaySpriteKey", &CharacterData::m_UIUnderlaySpriteKey);
    fields.Optional("m_UIOverlaySpriteKey", &CharacterData::m_UIOverlaySpriteKey);
    fields.Optional("m_UIColor", &CharacterData::m_UIColor);
    fields.Optional("m_ProjectilePrefabPath", &CharacterData::m_ProjectilePrefabPath);
    fields.Optional("m_SpecialProjectilePrefabPath", &CharacterData::m_SpecialProjectilePrefabPath);
    fields.Optional("m_CarColliderData", &CharacterData::m_CarColliderData);
    fields.Optional("m_RobotColliderData", &CharacterData::m_RobotColliderData);
    fields.Optional("m_ShieldColliderData", &CharacterData::m_ShieldColliderData);
    fields.Optional("m_ShieldScale", &CharacterData::m_ShieldScale);
}

// Like the four methods after it, this formats on each call and leaves the stored path as it was
// authored.
std::string CharacterData::VisualTorsoResourcePath() const {
    return LoadingManager::FormatPath(m_VisualTorsoPrefabResourcePath);
}

std::string CharacterData::VisualLegsResourcePath() const {
    return LoadingManager::FormatPath(m_VisualLegsPrefabResourcePath);
}

std::string CharacterData::UIAssetsResourcePath() const {
    return LoadingManager::FormatPath(m_UIAssetsResourcePath);
}

std::string CharacterData::ProjectilePrefabPath() const {
    return LoadingManager::FormatPath(m_ProjectilePrefabPath);
}

std::string CharacterData::SpecialProjectilePrefabPath() const {
    return LoadingManager::FormatPath(m_SpecialProjectilePrefabPath);
}

// Nothing is kept here: a second call loads again and is counted again.
Ref<GameObject> CharacterData::LoadTorsoVisuals() const {
    return LoadCounted<GameObject>(VisualTorsoResourcePath());
}

Ref<GameObject> CharacterData::LoadLegsVisuals() const {
    return LoadCounted<GameObject>(VisualLegsResourcePath());
}

Ref<TavixSpriteAtlasData> CharacterData::LoadAtlas() const {
    return LoadCounted<TavixSpriteAtlasData>(UIAssetsResourcePath());
}

CharacterData::Colliders CharacterData::LoadColliders(Ref<Transform> parent, Colliders loadedColliders) const {
    // The colliders come from a service that needs the in-game locator. Without it the result is
    // an empty map, whatever was passed in.
    if (InGameServiceLocator::IsInstanceNull()) return {};

    RoadObjectPool& pool = *InGameServiceLocator::Instance()->GetService<RoadObjectPool>();
    // The size stands for the presence of all three keys. A map from an earlier call has them and
    // is reused; an empty one, as for the first hero, gets three null entries for FitCollider to
    // fill.
    if (loadedColliders.size() != 3)
        loadedColliders = {{CAR_COLLIDER_KEY, {}}, {SHIELD_COLLIDER_KEY, {}}, {ROBOT_COLLIDER_KEY, {}}};
    FitCollider(loadedColliders[CAR_COLLIDER_KEY], m_CarColliderData, pool);
    // A copy, because the method is const and the kind is about to be overruled for this call
    // only.
    ColliderData shield = m_ShieldColliderData;
    shield.type = eColliderType::Circle;  // a shield is round whatever its document says
    FitCollider(loadedColliders[SHIELD_COLLIDER_KEY], shield, pool);
    FitCollider(loadedColliders[ROBOT_COLLIDER_KEY], m_RobotColliderData, pool);
    for (const char* key : {ROBOT_COLLIDER_KEY, CAR_COLLIDER_KEY, SHIELD_COLLIDER_KEY})
        PlaceCollider(loadedColliders[key], parent);
    // The caller should hold on to this map and pass it in for the next hero, since it is what
    // leads back to the pooled colliders.
    return loadedColliders;
}
