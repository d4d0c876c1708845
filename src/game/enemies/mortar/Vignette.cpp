/*
 * Draws a darkening overlay whose clear middle shrinks or grows by a tween. Show and Hide move one
 * shared multiplier by way of a ratio, and LateUpdate writes the resulting size to the material
 * after measuring the view. Show lends the overlay to the main camera, and TurnOff brings it back
 * under this component.
 */
#include "game/enemies/mortar/Vignette.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(Vignette, Engine::Component);

void Vignette::Describe(Fields<Vignette>& fields) {
    fields.Required("m_Vignette", &Vignette::m_Vignette);
    fields.Optional("m_VignetteSize", &Vignette::m_VignetteSize);
    fields.Optional("m_VignetteCenterUV", &Vignette::m_VignetteCenterUV);
    fields.Optional("m_FadeTime", &Vignette::m_FadeTime);
}

void Vignette::Awake() {
    MeasureScreen();
    m_Vignette->GetMaterial()->SetVector(ShaderProperties::CENTER, {m_VignetteCenterUV, 0.0f});
    Hide(true);
}

void Vignette::OnDestroy() {
    // An overlay still on loan to the camera would outlive this component, so it is destroyed by
    // hand; one back at home goes with its parent.
    if (m_Vignette && m_Vignette->GetTransform()->Parent() != GetTransform()) Destroy(m_Vignette->GetGameObject());
}

bool Vignette::IsShowing() const {
    return m_Vignette->IsEnabled();
}

void Vignette::LateUpdate() {
    MeasureScreen();
    ApplySize();
}

void Vignette::MeasureScreen() {
    const Ref<Camera> camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance()->MainCamera();
    if (!camera) return;
    const float height = 2.0f * camera->OrthographicSize();
    m_ScreenSize = {height * camera->Aspect(), height, 1.0f};
    m_Vignette->GetTransform()->SetLocalScale(m_ScreenSize);
}

void Vignette::ApplySize() {
    const Vector2 screen = Vectors::XY(m_ScreenSize);
    // The shader takes fractions of the view. With a view of 12 by 20 and a size of 12, 20, 7, the
    // closed-in middle is 1 by 1 and its edge 7 / 16 = 0.4375; at multiplier 3 the middle is 3 by
    // 3 and the edge is unchanged.
    const Vector2 size = Vectors::XY(m_VignetteSize) * m_VignetteSizeMultiplier / screen;
    m_Vignette->GetMaterial()->SetVector(ShaderProperties::SIZE,
                                         {size, m_VignetteSize.z / ((screen.x + screen.y) / 2.0f), 0.0f});
}

void Vignette::Show(bool immediate) {
    m_Fade.Kill();
    m_Vignette->SetEnabled(true);
    const Ref<Transform> overlay = m_Vignette->GetTransform();
    overlay->SetParent(CameraManager::Instance()->MainCamera()->GetTransform(), Keep::Local);
    overlay->SetLocalPosition({0.0f, 0.0f, overlay->LocalPosition().z});
    SetSizeRatio(immediate ? 1.0f : 0.0f);
    if (!immediate) FadeTo(1.0f);
}

// It opens from where it stands: a fade begun before the closing in was complete must not first close it in all the
// way.
void Vignette::Hide(bool immediate) {
    m_Fade.Kill();
    if (immediate) {
        TurnOff();
    } else {
        // IsShowing stays true during this fade, until TurnOff runs at its end.
        FadeTo(0.0f);
        m_Fade.OnComplete({this, &Vignette::TurnOff});
    }
}

void Vignette::SetSizeRatio(float ratio) {
    m_VignetteSizeMultiplier = Mathf::Lerp(START_VIGNETTE_SIZE_MULTIPLIER, 1.0f, Mathf::Clamp01(ratio));
}

float Vignette::SizeRatio() const {
    // The inverse of SetSizeRatio: a multiplier of 2 gives (3 - 2) / (3 - 1) = 0.5, from which the
    // next fade sets out.
    return (START_VIGNETTE_SIZE_MULTIPLIER - m_VignetteSizeMultiplier) / (START_VIGNETTE_SIZE_MULTIPLIER - 1.0f);
}

void Vignette::FadeTo(float ratio) {
    ApplySize();
    m_Fade = Tweens::Value(SizeRatio(), ratio, m_FadeTime, {this, &Vignette::SetSizeRatio}).SetEase(Ease::InQuad);
}

void Vignette::TurnOff() {
    m_Vignette->SetEnabled(false);
    m_Vignette->GetTransform()->SetParent(GetTransform(), Keep::Local);
}
