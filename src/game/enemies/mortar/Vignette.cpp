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

namespace {

constexpr float START_VIGNETTE_SIZE_MULTIPLIER = 3.0f;

}  // namespace

void Vignette::Describe(Fields<Vignette>& fields) {
    fields.Required("m_Vignette", &Vignette::m_Vignette);
    fields.Optional("m_VignetteSize", &Vignette::m_VignetteSize);
    fields.Optional("m_VignetteCenterUV", &Vignette::m_VignetteCenterUV);
    fields.Optional("m_FadeTime", &Vignette::m_FadeTime);
}

void Vignette::Awake() {
    m_Vignette->GetMaterial()->SetVector(ShaderProperties::CENTER, {m_VignetteCenterUV, 0.0f});
    m_Vignette->SetEnabled(false);
}

void Vignette::OnDestroy() {
    if (m_Vignette && m_Vignette->GetTransform()->Parent() != GetTransform()) Destroy(m_Vignette->GetGameObject());
}

bool Vignette::IsShowing() const {
    return m_Vignette->IsEnabled();
}

// The camera zooms with the hero's speed, so the view is measured anew in every frame.
void Vignette::LateUpdate() {
    if (!IsShowing()) return;
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    const float height = 2.0f * camera->OrthographicSize();
    const Vector2 screen(height * camera->Aspect(), height);
    m_Vignette->GetTransform()->SetLocalScale({screen, 1.0f});

    const Vector2 size =
        Vectors::XY(m_VignetteSize) * Mathf::Lerp(START_VIGNETTE_SIZE_MULTIPLIER, 1.0f, m_SizeRatio) / screen;
    m_Vignette->GetMaterial()->SetVector(ShaderProperties::SIZE,
                                         {size, m_VignetteSize.z / ((screen.x + screen.y) / 2.0f), 0.0f});
}

void Vignette::Show(bool immediate) {
    m_Fade.Kill();
    m_Vignette->SetEnabled(true);
    m_Vignette->GetTransform()->SetParent(CameraManager::Instance()->MainCamera()->GetTransform(), Keep::Local);
    SetSizeRatio(immediate ? 1.0f : 0.0f);
    if (!immediate) FadeTo(1.0f);
}

void Vignette::Hide(bool immediate) {
    m_Fade.Kill();
    if (immediate) {
        TurnOff();
    } else {
        FadeTo(0.0f);
        m_Fade.OnComplete({this, &Vignette::TurnOff});
    }
}

void Vignette::SetSizeRatio(float ratio) {
    m_SizeRatio = ratio;
}

void Vignette::FadeTo(float ratio) {
    m_Fade = Tweens::Value(m_SizeRatio, ratio, m_FadeTime, {this, &Vignette::SetSizeRatio})
                 .SetEase(Ease::InQuad)
                 .SetUnscaled();
}

void Vignette::TurnOff() {
    m_Vignette->SetEnabled(false);
    m_Vignette->GetTransform()->SetParent(GetTransform(), Keep::Local);
}
