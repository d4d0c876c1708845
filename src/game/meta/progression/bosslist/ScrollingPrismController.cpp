#include "game/meta/progression/bosslist/ScrollingPrismController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Random.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(ScrollingPrism, ScrollingItem);

void ScrollingPrism::Describe(Fields<ScrollingPrism>& fields) {
    fields.Optional("m_Sprite", &ScrollingPrism::m_Sprite);
}

void ScrollingPrism::Initialize(Vector3 position, float scale, float alpha, Vector2 speedModifier) {
    if (!m_Sprite) m_Sprite = GetComponent<TavixSprite>();
    GetTransform()->SetLocalPosition(position);
    GetTransform()->SetLocalScale({Random::Value01() < 0.5f ? -scale : scale, scale, 1.0f});
    m_Sprite->SetAlpha(alpha);
    ScrollSpeedModifier = speedModifier;
}

namespace TavixStudios::Velkar::BossLeaderboard {
namespace {

constexpr float CLEAR_SPEED_MODIFIER = 200.0f;
constexpr float CLEAR_SPEED_DURATION = 0.3f;
constexpr float RESET_SPEED_DURATION = 0.6f;

/// At first anywhere on the screen or up to half a screen below it; later always that far below.
Vector2 GetSpawnPosition(bool initialSpawn) {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    if (!camera) return {};
    const float height = 2.0f * camera->OrthographicSize();
    const float width = height * camera->Aspect();
    const float x = Random::Range(-width / 2, width / 2);
    return {x, initialSpawn ? Random::Range(-height, height / 2) : -height};
}

}  // namespace

ENGINE_CLASS(ScrollingPrismController, ScrollController);

void ScrollingPrismController::Describe(Fields<ScrollingPrismController>& fields) {
    fields.Required("m_Prisms", &ScrollingPrismController::m_Prisms);
    fields.Optional("m_DepthRange", &ScrollingPrismController::m_DepthRange);
    fields.Optional("m_ScaleRange", &ScrollingPrismController::m_ScaleRange);
    fields.Optional("m_AlphaRange", &ScrollingPrismController::m_AlphaRange);
    fields.Optional("m_SpeedModifierRange", &ScrollingPrismController::m_SpeedModifierRange);
    fields.Optional("m_ScrollSpeedModifier", &ScrollingPrismController::m_ScrollSpeedModifier);
    fields.Method("Clear", &ScrollingPrismController::Clear);
    fields.Method("Restart", &ScrollingPrismController::Restart);
}

void ScrollingPrismController::Awake() {
    m_InitialSpeed = m_ScrollSpeed.y;
    m_ScrollingItems.assign(m_Prisms.begin(), m_Prisms.end());
    InitializePrisms(true);
}

void ScrollingPrismController::Clear() {
    ClearPrisms();
    Tweens::Value(m_ScrollSpeed.y, m_ScrollSpeed.y * CLEAR_SPEED_MODIFIER, CLEAR_SPEED_DURATION,
                  {this, &ScrollingPrismController::UpdateSpeed})
        .SetEase(Ease::InQuad);
}

void ScrollingPrismController::Restart() {
    InitializePrisms(false);
    Tweens::Value(m_ScrollSpeed.y, m_InitialSpeed, RESET_SPEED_DURATION, {this, &ScrollingPrismController::UpdateSpeed})
        .SetEase(Ease::OutQuad);
}

void ScrollingPrismController::InitializePrisms(bool initialSpawn) {
    ClearPrisms();
    for (const auto& prism : m_Prisms) {
        SpawnPrism(*prism, initialSpawn);
        prism->BecameInvisible.Add(this, &ScrollingPrismController::RespawnPrism);
    }
}

void ScrollingPrismController::ClearPrisms() {
    for (const auto& prism : m_Prisms) prism->BecameInvisible.RemoveAll(this);
}

void ScrollingPrismController::SpawnPrism(ScrollingPrism& prism, bool initialSpawn) const {
    // One draw for all, so that size, solidity and speed go together.
    const auto within = [ratio = Random::Value01()](Vector2 range) { return Mathf::Lerp(range.x, range.y, ratio); };
    prism.Initialize({GetSpawnPosition(initialSpawn), within(m_DepthRange)}, within(m_ScaleRange), within(m_AlphaRange),
                     {m_ScrollSpeedModifier.x, within(m_SpeedModifierRange)});
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
