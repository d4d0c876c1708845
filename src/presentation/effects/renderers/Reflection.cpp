/*
 * Shows an upside-down copy of a sprite below a floor height, fainter the higher the sprite
 * stands. Awake makes the copy and either shows it or leaves it inactive. SetReflectionHeight and
 * EnableReflection both end up in UpdateReflection, which places, turns and fades the copy, and
 * does so only while the reflection is active. Without a target no copy is made.
 */
#include "presentation/effects/renderers/Reflection.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

ENGINE_CLASS(Reflection, Component);

void Reflection::Describe(Fields<Reflection>& fields) {
    fields.Optional("m_ReflectionTarget", &Reflection::m_ReflectionTarget);
    fields.Optional("m_AlphaRange", &Reflection::m_AlphaRange);
    fields.Optional("m_MaxReflectionDistance", &Reflection::m_MaxReflectionDistance);
    fields.Optional("m_ReflectionHeightBuffer", &Reflection::m_ReflectionHeightBuffer);
    fields.Optional("m_ActiveOnAwake", &Reflection::m_ActiveOnAwake);
}

void Reflection::Awake() {
    if (!m_ReflectionTarget) return;
    CreateReflection();
    m_ReflectionTarget->SpriteMesh();  // it has no size until it is built, and may wake after this
    m_TargetDimensions = m_ReflectionTarget->GetMeshRenderer()->GetBounds().Size();
    if (m_ActiveOnAwake) {
        // The height comes first, so that enabling places the image against the right floor.
        SetReflectionHeight();
        EnableReflection(true);
    } else {
        m_Reflection->GetGameObject()->SetActive(false);
    }
}

void Reflection::CreateReflection() {
    m_Reflection = Instantiate(m_ReflectionTarget, GetTransform());
    m_Reflection->GetTransform()->SetEulerAngles({180.0f, 0.0f, 0.0f});
    m_Reflection->SetName(m_ReflectionTarget->Name() + "(Reflection)");
}

void Reflection::EnableReflection(bool isEnabled) {
    if (!m_ReflectionTarget || !m_Reflection || isEnabled == m_ReflectionActive) return;
    // Set first because UpdateReflection returns early while it is false. The image is placed
    // before it is shown, so it does not appear at an old position.
    m_ReflectionActive = isEnabled;
    UpdateReflection();
    m_Reflection->GetGameObject()->SetActive(isEnabled);
}

void Reflection::SetReflectionHeight(float height) {
    m_ReflectionHeight = height;
    UpdateReflection();
}

void Reflection::SetReflectionHeight() {
    // Takes the target's present bottom edge as the floor.
    SetReflectionHeight(m_ReflectionTarget->GetTransform()->Position().y - HalfReflectionTargetHeight());
}

void Reflection::UpdateReflection() {
    if (!m_ReflectionActive || !m_Reflection) return;
    const Ref<Transform> target = m_ReflectionTarget->GetTransform();
    const Vector3 place = target->Position();
    const float bottom = place.y - HalfReflectionTargetHeight();
    // A target that has sunk below the floor keeps its image just under itself.
    const float top = std::min(bottom, 2.0f * m_ReflectionHeight - bottom) - m_ReflectionHeightBuffer;

    const Ref<Transform> image = m_Reflection->GetTransform();
    image->SetPosition({place.x, top - HalfReflectionTargetHeight(), 0.0f});
    image->SetEulerAngles({180.0f, 0.0f, target->Angle()});
    // Measured from the target's centre, not its bottom. With a maximum distance of 10, a centre 3
    // above the floor gives 0.3, so the alpha lies 0.7 of the way along its range.
    const float remoteness = Mathf::InverseLerp(0.0f, m_MaxReflectionDistance, place.y - m_ReflectionHeight);
    m_Reflection->SetAlpha(m_AlphaRange.Lerp(1.0f - remoteness));
}

void Reflection::ClearReflection() {
    // Removes the copy alone; the target stays.
    if (m_Reflection) Destroy(m_Reflection->GetGameObject());
}

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities
