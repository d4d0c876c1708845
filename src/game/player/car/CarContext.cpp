/*
 * Builds the hero's body for a chosen character and moves it between its car and robot forms.
 * Initialize loads the visuals and colliders and hands the new animators to the states, so it
 * comes before the calls that change form. The Go and Play methods set the colliders where the
 * form changes and then enter a state, with the caller's callback hung on that state's end.
 * Observers hear of each state set through SetCurrentState, and the form queries are answered from
 * the current state.
 */
#include "game/player/car/CarContext.h"

#include "core/animation/TavixAnimator.h"
#include "core/observer/sNotification.h"
#include "core/tables/EnumExtensions.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/PlayerResourcesManager.h"
#include "game/player/forms/RobotRunState.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "presentation/transitions/ClipLine.h"
#include "ui/widgets/text/OffsetShadow.h"

using namespace Engine;
using enum eCarStates;

ENGINE_CLASS(CarContext, Context);

namespace {

// Moves the torso in depth only, so that it and the legs do not share one plane.
constexpr Vector3 TORSO_OFFSET{0.0f, 0.0f, -0.1f};

}  // namespace

void CarContext::Describe(Fields<CarContext>& fields) {
    // The optional references are tested before use, so the same component works with or without
    // the interface parts, the shadow and the glitch shader.
    fields.Optional("m_EnableAudioInContext", &CarContext::m_EnableAudioInContext);
    fields.Required("m_AnimatedVisualParent", &CarContext::m_AnimatedVisualParent);
    fields.Required("m_PlayerResourcesManager", &CarContext::m_PlayerResourcesManager);
    fields.Optional("m_CharacterImage", &CarContext::m_CharacterImage);
    fields.Optional("m_CharacterClipping", &CarContext::m_CharacterClipping);
    fields.Optional("m_ColoredUIFrames", &CarContext::m_ColoredUIFrames);
    fields.Optional("m_MainTexture", &CarContext::m_MainTexture);
    fields.Optional("m_ShadowTexture", &CarContext::m_ShadowTexture);
    fields.Optional("m_Shadow", &CarContext::m_Shadow);
    fields.Optional("m_InvertedTavixSpriteShader", &CarContext::m_InvertedTavixSpriteShader);
    fields.Optional("m_PlayerGlitchColor", &CarContext::m_PlayerGlitchColor);
}

void CarContext::Awake() {
    Context::Awake();
    // The tints matter only as a pair: the main picture keeps its own colours, and the shadow
    // turns into a black shape.
    if (!m_MainTexture || !m_ShadowTexture) return;
    m_MainTexture->GetMesh().SetColor(Color::White);
    m_ShadowTexture->GetMesh().SetColor(Color::Black);
}

void CarContext::Initialize(eCars car) {
    // The later steps read this data, so it comes first. The visuals must also exist before the
    // glitch materials and the animators can be taken from them.
    m_CurrentCharacterData = m_PlayerResourcesManager->GetCharacterData(car);
    if (m_Shadow) m_Shadow->SetOffsetModifier(m_CurrentCharacterData->m_ShadowOffsetRatio);
    LoadVisuals();
    // The previous colliders are handed over to the loader, and the member then holds what it
    // returns.
    m_Colliders = m_CurrentCharacterData->LoadColliders(GetTransform(), std::move(m_Colliders));
    if (m_InvertedTavixSpriteShader) ApplyGlitchMaterials();
    ShowInInterface();

    BaseCarState::Animators animators;
    for (const Ref<GameObject>& visual : m_CurrentVisuals) {
        animators.push_back(visual->GetComponent<BaseCarState::TavixAnimator>());
    }
    // The states outlive a change of character, so they must let go of the animators of the
    // destroyed visuals.
    for (const Ref<State>& state : m_States) state.As<BaseCarState>()->SetAnimator(animators);

    // The hero begins as a car, with the shield's collider off, so CurrentCollider gives the
    // car's.
    UseColliderOf(false);
    EnableCollider(ShieldCollider(), false);
}

void CarContext::LoadVisuals() {
    for (const Ref<GameObject>& visual : m_CurrentVisuals) {
        if (visual) Destroy(visual);
    }
    // These materials were made for the visuals just destroyed; SetGlitchIntensity would otherwise
    // go on writing to them.
    m_CurrentMaterials.clear();

    // The order is fixed: the torso and legs indices point into this list.
    m_CurrentVisuals = {Instantiate(m_CurrentCharacterData->LoadTorsoVisuals(), m_AnimatedVisualParent),
                        Instantiate(m_CurrentCharacterData->LoadLegsVisuals(), m_AnimatedVisualParent)};
    const Ref<Transform> torso = m_CurrentVisuals[TORSO_VISUALS_INDEX]->GetTransform();
    torso->SetLocalPosition(torso->LocalPosition() + TORSO_OFFSET);

    // With nothing to show a captured picture on, the pieces are drawn where they stand.
    const int layer = m_MainTexture ? Layers::Find(RENDER_TEXTURE_LAYER) : GetGameObject()->Layer();
    for (const Ref<GameObject>& visual : m_CurrentVisuals) visual->SetLayerRecursively(layer);
}

void CarContext::PrepareVisuals() const {
    for (const Ref<GameObject>& visual : m_CurrentVisuals) {
        if (!visual) continue;
        // Inactive pieces are included, so that their textures are ready before they are first
        // shown.
        for (const auto& renderer : visual->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
            const Ref<Material> material = renderer->SharedMaterial();
            if (const Ref<Texture> texture = material ? material->MainTexture() : nullptr) texture->Prepare();
        }
    }
}

void CarContext::ApplyGlitchMaterials() {
    for (const Ref<GameObject>& visual : m_CurrentVisuals) {
        // One material for each visual, kept in the list through which SetGlitchIntensity later
        // reaches it.
        const Ref<Material> material = m_CurrentMaterials.emplace_back(Create<Material>(m_InvertedTavixSpriteShader));
        material->SetColor(m_PlayerGlitchColor);
        for (const auto& sprite : visual->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive)) {
            // Taken before the swap, which replaces the very material that the texture is read
            // from.
            material->SetMainTexture(sprite->SharedMaterial()->MainTexture());
            sprite->GetMeshRenderer()->SetSharedMaterial(material);
        }
    }
}

void CarContext::ShowInInterface() {
    if (m_CharacterImage) {
        const std::string name =
            TavixStudios::Extensions::EnumExtensions::EnumToAssetName(m_CurrentCharacterData->Character());
        const auto atlas = AssetBundleHelper::GetAssetFromBundle<TavixSpriteAtlasData>(
            "zarvo_resources", fmt::format(CHARACTER_ATLAS_PATH_FORMAT, name, name));
        m_CharacterImage->SwitchCollectionAndSprite(atlas, CHARACTER_SPRITE_ID);
    }
    if (m_CharacterClipping) m_CharacterClipping->SetShader();
    for (const Ref<TavixSprite>& frame : m_ColoredUIFrames) frame->SetColor(m_CurrentCharacterData->UIColor());
}

void CarContext::SetCurrentState(TypeSafeEnum stateId) {
    Context::SetCurrentState(stateId);
    // Sent after the base call, so the change has been made when observers hear of it.
    NotifyObservers(sNotification(ON_STATE_CHANGE_KEY, {stateId.Value()}));
}

void CarContext::Enter(eCarStates stateId, const Action<>& onComplete) {
    // A state may end within its own beginning, so the callback goes on first; unless that state is about to be left.
    const bool isAgain = IsIn(stateId);
    // Entering the same state again leaves it first, so a callback added afterwards belongs to the
    // new run and not to the one that is ending.
    if (isAgain) SetCurrentState(stateId);
    if (onComplete) GetState(stateId)->OnStateDone.Add(onComplete);
    if (!isAgain) SetCurrentState(stateId);
}

// Changes form without a transformation: the colliders and the resting state are set directly.
void CarContext::SnapToForm(bool isRobot) {
    UseColliderOf(isRobot);
    SetCurrentState(isRobot ? ROBOT_RUN : CAR_IDLE);
}

void CarContext::GoToRobot(Action<> onComplete) {
    // Only an idle car plays the transformation. From any other state the hero becomes a robot at
    // once and the callback runs straight away.
    if (!IsIn(CAR_IDLE)) {
        SnapToForm(true);
        return onComplete();
    }
    // The robot's collider counts from the start of the transformation, not from its end.
    UseColliderOf(true);
    Enter(CAR_TO_ROBOT, onComplete);
}

void CarContext::GoToCar(Action<> onComplete) {
    // The intro shows the robot, so it may transform back just like a running robot. Other states
    // go directly to the idle car.
    if (!IsIn(ROBOT_RUN) && !IsIn(INTRO)) return SnapToForm(false);
    UseColliderOf(false);
    Enter(ROBOT_TO_CAR, onComplete);
}

void CarContext::PlayIntro(Action<> onComplete) {
    UseColliderOf(true);
    Enter(INTRO, onComplete);
}

void CarContext::GoToDeath(Action<> onComplete) {
    // Both bodies are switched off before the death state begins, whatever form the hero is in.
    EnableCollider(RobotCollider(), false);
    EnableCollider(CarCollider(), false);
    switch (StateValue()) {
        case CAR_IDLE: return Enter(CAR_DEATH, onComplete);
        case ROBOT_RUN: return Enter(ROBOT_DEATH, onComplete);
        // In the middle of a transformation, for example, there is no death state to enter, so the
        // callback runs at once.
        default: return onComplete();
    }
}

void CarContext::GoToDialogue(Action<> onComplete) {
    // The colliders stay as they are, since a dialogue does not change them.
    Enter(DIALOGUE, onComplete);
}

bool CarContext::IsIn(eCarStates state) const {
    // The first test matters because StateValue answers CAR_IDLE when there is no state; without
    // it, a context not yet started would pass for an idle car.
    return m_CurrentState && StateValue() == state;
}

eCarStates CarContext::StateValue() const {
    return m_CurrentState ? m_CurrentState.As<BaseCarState>()->StateValue() : CAR_IDLE;
}

bool CarContext::IsRobot() const {
    const eCarStates state = StateValue();
    // A transformation counts as the form it leads to: turning into a robot is already a robot,
    // and turning back is already a car. This agrees with the colliders.
    return state == ROBOT_RUN || state == CAR_TO_ROBOT || state == INTRO || state == DIALOGUE;
}

bool CarContext::NeedsTransformation(std::string_view state) const {
    // True only when the hero still has the form that the named transformation starts from.
    return (IsIn(CAR_IDLE) && state == CAR_TO_ROBOT_STATE_ID) || (IsIn(ROBOT_RUN) && state == ROBOT_TO_CAR_STATE_ID);
}

Ref<Transform> CarContext::LegsTransform() const {
    // Needs the visuals that Initialize loads.
    return m_CurrentVisuals[LEGS_VISUALS_INDEX]->GetTransform();
}

void CarContext::SetGlitchIntensity(float intensity) {
    // Without the glitch shader the list is empty and this does nothing.
    for (const auto& material : m_CurrentMaterials) material->SetFloat(CHARACTER_FLASH_INTENSITY_KEY, intensity);
}

void CarContext::SetViewportVelocity(Vector2 velocity) {
    // Kept in every state, though only a running robot turns its legs by it.
    m_ViewportVelocity = velocity;
    if (!IsIn(ROBOT_RUN)) return;
    m_WasGoingForward = IsGoingForward(velocity.y);
    if (const auto run = m_CurrentState.As<RobotRunState>()) run->SetLegsDirection(m_WasGoingForward, velocity);
}

Ref<Collider2D> CarContext::GetCollider(std::string_view key) const {
    const auto entry = m_Colliders.find(key);
    // A character may lack a collider: the result is then null, which EnableCollider accepts.
    return entry == m_Colliders.end() ? nullptr : entry->second;
}

Ref<Collider2D> CarContext::ShieldCollider() const {
    return GetCollider(CharacterData::SHIELD_COLLIDER_KEY);
}

Ref<Collider2D> CarContext::CarCollider() const {
    return GetCollider(CharacterData::CAR_COLLIDER_KEY);
}

Ref<Collider2D> CarContext::RobotCollider() const {
    return GetCollider(CharacterData::ROBOT_COLLIDER_KEY);
}

Ref<Collider2D> CarContext::CurrentCollider() const {
    // The shield goes before the robot, so an active shield decides the hero's outline. The car's
    // collider is the fallback and is returned even when it is disabled, as after GoToDeath.
    for (const Ref<Collider2D>& collider : {ShieldCollider(), RobotCollider()}) {
        if (collider && collider->IsEnabled()) return collider;
    }
    return CarCollider();
}

void CarContext::EnableCollider(Ref<Collider2D> collider, bool isEnabled) {
    if (collider) collider->SetEnabled(isEnabled);
}

void CarContext::UseColliderOf(bool isRobot) {
    // Of these two, one is on and the other off; the shield's collider is not touched.
    EnableCollider(CarCollider(), !isRobot);
    EnableCollider(RobotCollider(), isRobot);
}
