/*
 * Switches a storm on and off and animates it each frame. SetRaining shows or hides the quads at
 * once, while Update moves the rain's alpha and the clouds' strength towards their targets, even
 * while hidden. Rain that returns soon therefore resumes from a partly faded state.
 */
#include "game/run/road/effects/RainController.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/scrolling/ScrollController.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(RainController, Component);

void RainController::Describe(Fields<RainController>& fields) {
    fields.Required("m_RainQuads", &RainController::m_RainQuads);
    fields.Required("m_RainTextures", &RainController::m_RainTextures);
    fields.Optional("m_RainFadeSpeed", &RainController::m_RainFadeSpeed);
    fields.Optional("m_CloudFadeSpeed", &RainController::m_CloudFadeSpeed);
    fields.Required("m_CloudScroll", &RainController::m_CloudScroll);
    fields.Optional("m_CloudQuad", &RainController::m_CloudQuad);
}

void RainController::Awake() {
    m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
    m_RainSharedMaterial = m_RainQuads.at(0)->SharedMaterial();
    if (m_CloudQuad) m_CloudMaterial = m_CloudQuad->GetMaterial();
    // The alpha is kept in the material itself, so it is cleared here for the first rain to fade
    // in from nothing.
    m_RainSharedMaterial->SetColor(m_RainSharedMaterial->GetColor().WithAlpha(0.0f));
    TriggerRainOff();
}

void RainController::SetRaining(bool isOn) {
    m_IsOn = isOn;
    m_RainAnimationTime = 0.0f;
    for (const Ref<Renderer>& quad : m_RainQuads) quad->SetEnabled(isOn);
    if (!m_CloudQuad) return;
    m_CloudQuad->SetEnabled(isOn);
    // While it rains the clouds travel with the camera; afterwards they return under this object.
    // Keeping the local placement gives them the same offset from either parent.
    m_CloudQuad->GetTransform()->SetParent(
        isOn ? CameraManager::Instance()->MainCamera()->GetTransform() : GetTransform(), Keep::Local);
}

void RainController::Update() {
    const int last = static_cast<int>(m_RainTextures.size()) - 1;
    // Plays the textures once over RAIN_ANIMATION_TIME, then holds the last: with 17 of them, 4 of
    // the 8 seconds give index 8, and from 8 seconds on the clamp keeps it at 16.
    const int index = Mathf::RoundToInt(m_RainAnimationTime / RAIN_ANIMATION_TIME * static_cast<float>(last));
    m_RainSharedMaterial->SetMainTexture(m_RainTextures.at(std::min(index, last)));
    m_RainAnimationTime += Time::DeltaTime();

    const Color rain = m_RainSharedMaterial->GetColor();
    m_RainSharedMaterial->SetColor(
        rain.WithAlpha(Mathf::MoveTowards(rain.a, m_IsOn ? RAIN_ALPHA : 0.0f, m_RainFadeSpeed * Time::DeltaTime())));

    m_CloudAlpha = Mathf::MoveTowards(m_CloudAlpha, m_IsOn ? 1.0f : 0.0f, m_CloudFadeSpeed * Time::DeltaTime());
    // The shader's value runs the other way: 1 without clouds, 0 at full strength.
    if (m_CloudMaterial) m_CloudMaterial->SetFloat(CLOUD_RATIO_SHADER_KEY, 1.0f - m_CloudAlpha);
    if (m_PlayerCar) m_CloudScroll->SetScrollSpeed({0.0f, m_PlayerCar->VerticalSpeed() * CAR_SPEED_CLOUD_MULTIPLIER});
}

void RainController::OnDestroy() {
    // It may hang under the camera, which outlives the run.
    if (m_CloudQuad) Destroy(m_CloudQuad->GetGameObject());
}

}  // namespace TavixStudios::Velkar::GameScene
