#pragma once

#include <map>

#include "engine/scene/Asset.h"
#include "game/foundation/entities/ColliderData.h"
#include "game/meta/economy/heroes/CarUtilities.h"

class TavixSpriteAtlasData;

/// Where one hero's visuals, sounds, projectiles and colliders are, and how its guns sit.
class CharacterData final : public Engine::Asset {
public:
    using Colliders = std::map<std::string, Engine::Ref<Engine::Collider2D>, std::less<>>;

    static constexpr const char* CAR_COLLIDER_KEY = "Car";
    static constexpr const char* ROBOT_COLLIDER_KEY = "Robot";
    static constexpr const char* SHIELD_COLLIDER_KEY = "Shield";
    static constexpr const char* DEFAULT_CAR_LANDING_SFX = "ZUMO_IG_CarLands";
    // Where the authored paths start; the game's bundle names its assets without them.
    static constexpr const char* BUNDLE_SOURCE_PATH = "Assets/BundleSources/zarvo_resources/";
    static constexpr const char* RESOURCE_FOLDER_PATH = "Assets/Resources/";

    static void Describe(Engine::Fields<CharacterData>& fields);

    eCars Character() const { return m_Character; }
    const std::string& AnimationPrefix() const { return m_AnimationPrefix; }
    float ShieldScale() const { return m_ShieldScale; }
    const std::string& UIUnderlaySpriteKey() const { return m_UIUnderlaySpriteKey; }
    const std::string& UIOverlaySpriteKey() const { return m_UIOverlaySpriteKey; }
    Engine::Color UIColor() const { return m_UIColor; }

    /// As the game's resource bundle names them.
    std::string VisualTorsoResourcePath() const;
    std::string VisualLegsResourcePath() const;
    std::string UIAssetsResourcePath() const;
    std::string ProjectilePrefabPath() const;
    std::string SpecialProjectilePrefabPath() const;

    /// Each load is counted by the reference counter.
    Engine::Ref<Engine::GameObject> LoadTorsoVisuals() const;
    Engine::Ref<Engine::GameObject> LoadLegsVisuals() const;
    Engine::Ref<TavixSpriteAtlasData> LoadAtlas() const;

    /// Puts this hero's three colliders under the parent, reusing those of the last hero where their kind fits.
    /// Empty outside a run.
    Colliders LoadColliders(Engine::Ref<Engine::Transform> parent, Colliders loadedColliders) const;

    Engine::Vector2 m_LeftTireTrackPosition{0};
    Engine::Vector2 m_RightTireTrackPosition{0};
    std::vector<Engine::Vector4> m_ExplosionPositionsTimes;  // a local position, and a delay in seconds
    // The car speeds at which the clips play at their own pace.
    float m_RunAnimationSpeed = 0;
    float m_CarToRobotAnimationSpeed = 0;
    float m_RobotToCarSpeed = 0;
    std::string m_JumpLandingSFX = DEFAULT_CAR_LANDING_SFX;
    std::string m_EngineJumpSFX;
    std::string m_EngineStartSFX;
    std::string m_EngineSFX;
    std::string m_CharacterNameSFX;
    float m_EngineSFXStartDelay = 1.1f;
    float m_ShadowOffsetRatio = 1;
    float m_ProjectilesPerSeconds = 0;
    bool m_LeftGunEnabled = false;
    Engine::Vector2 m_LeftFiringAnchor{0};
    bool m_RightGunEnabled = true;
    Engine::Vector2 m_RightFiringAnchor{0};
    bool m_AlternateBetweenFiringPositions = true;

private:
    eCars m_Character = eCars::ZARVO;
    std::string m_VisualTorsoPrefabResourcePath;
    std::string m_VisualLegsPrefabResourcePath;
    std::string m_AnimationPrefix;
    std::string m_UIAssetsResourcePath;
    std::string m_UIUnderlaySpriteKey;
    std::string m_UIOverlaySpriteKey;
    Engine::Color m_UIColor{0, 0, 0, 0};
    std::string m_ProjectilePrefabPath;
    std::string m_SpecialProjectilePrefabPath;
    ColliderData m_CarColliderData;
    ColliderData m_RobotColliderData;
    ColliderData m_ShieldColliderData;  // always a circle
    float m_ShieldScale = 0;
};
