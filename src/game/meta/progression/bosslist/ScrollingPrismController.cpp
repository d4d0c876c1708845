/*
 * Recycles a fixed set of prisms as a drifting background. Awake hands them to the base class's
 * item list, places them and subscribes to their BecameInvisible events; each such event sends its
 * prism back below the screen through RespawnPrism. Clear drops the subscriptions and speeds up
 * the scroll, and Restart places the prisms again, resubscribes and eases back to the speed
 * remembered in Awake.
 */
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
    // A negative x scale mirrors the sprite; y keeps its sign, so a prism is not turned upside
    // down.
    GetTransform()->SetLocalScale({Random::Value01() < 0.5f ? -scale : scale, scale, 1.0f});
    m_Sprite->SetAlpha(alpha);
    ScrollSpeedModifier = speedModifier;
}

namespace TavixStudios::Velkar::BossLeaderboard {

ENGINE_CLASS(ScrollingPrismController, ScrollController);

void ScrollingPrismController::Describe(Fields<ScrollingPrismController>& fields) {
    fields.Required("m_Prisms", &ScrollingPrismController::m_Prisms);
    fields.Optional("m_DepthRange", &ScrollingPrismController::m_DepthRange);
    fields.Optional("m_ScaleRange", &ScrollingPrismController::m_ScaleRange);
    fields.Optional("m_AlphaRange", &ScrollingPrismController::m_AlphaRange);
    fields.Optional("m_SpeedModifierRange", &ScrollingPrismController::m_SpeedModifierRange);
    fields.Optional("m_SpawnWidth", &ScrollingPrismController::m_SpawnWidth);
    fields.Optional("m_ScrollSpeedModifier", &ScrollingPrismController::m_ScrollSpeedModifier);
    fields.Method("Clear", &ScrollingPrismController::Clear);
    fields.Method("Restart", &ScrollingPrismController::Restart);
}

void ScrollingPrismController::Awake() {
    // Kept before a tween can change the speed, because Clear overwrites m_ScrollSpeed.y and
    // Restart needs the original as its goal.
    m_InitialSpeed = m_ScrollSpeed.y;
    m_ScrollingItems.assign(m_Prisms.begin(), m_Prisms.end());
    InitializePrisms(true);
}

void ScrollingPrismController::Clear() {
    // Unsubscribing comes first, so that prisms rushing off the screen are not respawned. The
    // tween then multiplies the current speed: 2 would rise to 400 within 0.3 seconds, slowly at
    // first.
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
    for (const auto& prism : m_Prisms) {
        SpawnPrism(*prism, initialSpawn);
        prism->BecameInvisible.Add(this, &ScrollingPrismController::RespawnPrism);
    }
}

void ScrollingPrismController::ClearPrisms() {
    for (const auto& prism : m_Prisms) {
        if (prism) prism->BecameInvisible.RemoveAll(this);
    }
}

// With the default ranges, a draw of 0.5 gives scale 0.75, alpha 0.75, speed factor 1.0 and depth
// 0. A draw of 0 gives the smallest, faintest and slowest prism.
void ScrollingPrismController::SpawnPrism(ScrollingPrism& prism, bool initialSpawn) {
    // One draw for all, so that size, solidity and speed go together.
    const auto within = [ratio = Random::Value01()](Vector2 range) { return Mathf::Lerp(range.x, range.y, ratio); };
    m_SpawnPosition = {initialSpawn ? GetInitialSpawnPosition() : GetRespawnPosition(), within(m_DepthRange)};
    m_ScrollSpeedModifier.y = within(m_SpeedModifierRange);
    prism.Initialize(m_SpawnPosition, within(m_ScaleRange), within(m_AlphaRange), m_ScrollSpeedModifier);
}

// The orthographic size is half the visible height. Size 5 and aspect 0.5 give a height of 10 and
// a width of 5, so x falls between -2.5 and 2.5 and y between -10 and 5. Without a camera the
// result is the origin and the band stays as it was.
Vector2 ScrollingPrismController::GetInitialSpawnPosition() {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    if (!camera) return {};
    const float height = 2.0f * camera->OrthographicSize();
    const float width = height * camera->Aspect();
    m_SpawnWidth = {-width / 2, width / 2};
    return {Random::Range(m_SpawnWidth.x, m_SpawnWidth.y), Random::Range(-height, height / 2)};
}

Vector2 ScrollingPrismController::GetRespawnPosition() {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    // A negative offset, including the initial -1, is worked out again on each call, so the height
    // follows the camera's size: size 5 gives -10. Without a camera it becomes 0, which is
    // replaced later only if a camera exists and the band is still zero.
    if (m_SpawnOffset < 0.0f || (m_SpawnWidth == Vector2(0.0f) && camera)) {
        m_SpawnOffset = camera ? -2.0f * camera->OrthographicSize() : 0.0f;
    }
    return {Random::Range(m_SpawnWidth.x, m_SpawnWidth.y), m_SpawnOffset};
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
