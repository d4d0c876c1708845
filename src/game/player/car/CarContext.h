#pragma once

#include <array>
#include <map>

#include "core/states/Context.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class Collider2D;
class MeshRenderer;
}  // namespace Engine
class CharacterData;
class ClipLine;
class OffsetShadow;
class PlayerResourcesManager;
class TavixSprite;

enum class eCarStates {
    CAR_IDLE,
    CAR_TO_ROBOT,
    ROBOT_RUN,
    ROBOT_TO_CAR,
    ROBOT_DEATH,
    ROBOT_DEATH_IDLE,
    CAR_DEATH,
    CAR_DEATH_IDLE,
    INTRO,
    DIALOGUE,
};
ENGINE_ENUM(eCarStates, CAR_IDLE, CAR_TO_ROBOT, ROBOT_RUN, ROBOT_TO_CAR, ROBOT_DEATH, ROBOT_DEATH_IDLE, CAR_DEATH,
            CAR_DEATH_IDLE, INTRO, DIALOGUE);

/// The hero's forms, with the pictures and colliders that go with them. The menus' previews use it too, without a run.
class CarContext final : public Context {
public:
    using eCarStates = ::eCarStates;

    static constexpr const char* CHARACTER_ATLAS_PATH_FORMAT =
        "SpriteAtlases/InGame/Characters/{0}/CharacterSelect_{1}/CharacterSelect_{1}Data";
    static constexpr int CHARACTER_SPRITE_ID = 1;
    /// The layer that a captured picture of the hero is taken from.
    static constexpr std::string_view RENDER_TEXTURE_LAYER = "CharacterCapture";
    static constexpr std::string_view CHARACTER_FLASH_INTENSITY_KEY = "_Intensity";
    /// Observers get the new state's name under this key.
    static constexpr const char* ON_STATE_CHANGE_KEY = "ON_STATE_CHANGE";
    static constexpr size_t TORSO_VISUALS_INDEX = 0;
    static constexpr size_t LEGS_VISUALS_INDEX = 1;
    /// A robot runs up the road above this vertical speed, and backs down it otherwise.
    static constexpr float VERTICAL_THRESHOLD = 0.0f;
    static constexpr std::string_view ROBOT_RUN_STATE_ID = "ROBOT_RUN";
    static constexpr std::string_view CAR_IDLE_STATE_ID = "CAR_IDLE";
    static constexpr std::string_view CAR_TO_ROBOT_STATE_ID = "CAR_TO_ROBOT";
    static constexpr std::string_view ROBOT_TO_CAR_STATE_ID = "ROBOT_TO_CAR";
    static constexpr std::string_view INTRO_STATE_ID = "INTRO";
    static constexpr std::string_view DIALOGUE_STATE_ID = "DIALOGUE";

    static void Describe(Engine::Fields<CarContext>& fields);

    /// Replaces the pictures and colliders with this hero's. The state stays as it is.
    void Initialize(eCars car);
    /// Has the pictures of both forms decoded ahead, for a context that is about to be shown after standing parked.
    void PrepareVisuals() const;
    void SetCurrentState(TypeSafeEnum stateId) override;

    // A callback runs when the state that the call began ends.
    void GoToRobot(Engine::Action<> onComplete = nullptr);
    /// Where no transformation is needed, the callback is dropped.
    void GoToCar(Engine::Action<> onComplete = nullptr);
    void PlayIntro(Engine::Action<> onComplete = nullptr);
    void GoToDeath(Engine::Action<> onComplete = nullptr);
    void GoToDialogue(Engine::Action<> onComplete = nullptr);
    /// Takes a form from any state, without a transformation.
    void SnapToForm(bool isRobot);

    bool IsIn(eCarStates state) const;
    /// The car until a state has begun.
    eCarStates StateValue() const;
    bool IsRobot() const;
    /// Takes the name of the transformation's state.
    bool NeedsTransformation(std::string_view state) const;

    Engine::Ref<CharacterData> CurrentCharacterData() const { return m_CurrentCharacterData; }
    /// The glitch materials, one a visual; none without the glitch shader.
    const std::vector<Engine::Owned<Engine::Material>>& CurrentMaterials() const { return m_CurrentMaterials; }
    Engine::Ref<Engine::Transform> AnimatedVisualParent() const { return m_AnimatedVisualParent; }
    Engine::Ref<Engine::Transform> LegsTransform() const;
    void SetGlitchIntensity(float intensity);

    /// Screens per second.
    Engine::Vector2 ViewportVelocity() const { return m_ViewportVelocity; }
    void SetViewportVelocity(Engine::Vector2 velocity);
    static bool IsGoingForward(float verticalVelocity) { return verticalVelocity > VERTICAL_THRESHOLD; }

    // None outside a run.
    Engine::Ref<Engine::Collider2D> ShieldCollider() const;
    Engine::Ref<Engine::Collider2D> CarCollider() const;
    Engine::Ref<Engine::Collider2D> RobotCollider() const;
    Engine::Ref<Engine::Collider2D> CurrentCollider() const;
    /// None for a key that it lacks.
    Engine::Ref<Engine::Collider2D> GetCollider(std::string_view key) const;
    static void EnableCollider(Engine::Ref<Engine::Collider2D> collider, bool isEnabled);

    bool m_EnableAudioInContext = true;

private:
    void Awake() override;
    void LoadVisuals();
    void ApplyGlitchMaterials();
    void ShowInInterface();
    void Enter(eCarStates stateId, const Engine::Action<>& onComplete);
    void UseColliderOf(bool isRobot);

    Engine::Ref<Engine::Transform> m_AnimatedVisualParent;
    Engine::Ref<PlayerResourcesManager> m_PlayerResourcesManager;
    Engine::Ref<TavixSprite> m_CharacterImage;
    Engine::Ref<ClipLine> m_CharacterClipping;
    std::vector<Engine::Ref<TavixSprite>> m_ColoredUIFrames;
    /// These two show the hero as the capture camera sees it: in colour, and in black.
    Engine::Ref<Engine::MeshRenderer> m_MainTexture;
    Engine::Ref<Engine::MeshRenderer> m_ShadowTexture;
    Engine::Ref<OffsetShadow> m_Shadow;
    Engine::Ref<Engine::Shader> m_InvertedTavixSpriteShader;
    Engine::Color m_PlayerGlitchColor = Engine::Color::White;

    Engine::Ref<CharacterData> m_CurrentCharacterData;
    std::array<Engine::Ref<Engine::GameObject>, 2> m_CurrentVisuals;
    bool m_WasGoingForward = true;  // as the robot last ran
    std::vector<Engine::Owned<Engine::Material>> m_CurrentMaterials;
    std::map<std::string, Engine::Ref<Engine::Collider2D>, std::less<>> m_Colliders;
    Engine::Vector2 m_ViewportVelocity{0.0f};
};
