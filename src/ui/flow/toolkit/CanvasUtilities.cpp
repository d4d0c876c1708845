/*
 * Small canvas components and helpers that adapt an interface to its screen and state: layout
 * events, alpha fades, grid cells, scale by orientation, safe-area insets, sprite cycling and a
 * pool of images. The components are independent of each other and take their settings from the
 * fields they describe. Those that change what was authored do so from their lifecycle methods,
 * and only the grid scaler keeps the old values to put back. Screen sizes come from one cached
 * measurement of the interface camera, which is shared by the size getters and the on-screen test.
 */
#include "ui/flow/toolkit/CanvasUtilities.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/AppState.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "platform/device/ScreenSafeArea.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/toolkit/TXUIImage.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using Utilities::CanvasElementEvents;
using Utilities::GraphicFader;
using Utilities::GridLayoutGroupScaler;
using Utilities::OrientationSpecificScaler;
using Utilities::PlatformUtility;
using Utilities::SafeAreaPadding;
using Utilities::ScreenUtility;
using Utilities::SpriteSwapper;
using Utilities::Pooling::TXUIImagePool;

ENGINE_CLASS(CanvasElementEvents, Component);
ENGINE_CLASS(GraphicFader, Component);
ENGINE_CLASS(GridLayoutGroupScaler, Component);
ENGINE_CLASS(OrientationSpecificScaler, Component);
ENGINE_CLASS(SafeAreaPadding, Component);
ENGINE_CLASS(SpriteSwapper, Component);
ENGINE_CLASS(TXUIImagePool, GameObjectPool);

void CanvasElementEvents::OnEnable() {
    LayoutRebuilder::RegisterForRebuild(Ref<ICanvasElement>(this));
}

void CanvasElementEvents::OnDisable() {
    LayoutRebuilder::UnregisterForRebuild(Ref<ICanvasElement>(this));
}

// The immediate rebuild needs a rectangle on the same object; without one, only the registration
// for the next pass happens.
void CanvasElementEvents::ForceRebuild() {
    if (const Ref<CanvasRect> rect = GetComponent<CanvasRect>()) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    LayoutRebuilder::RegisterForRebuild(Ref<ICanvasElement>(this));
}

void GraphicFader::Describe(Fields<GraphicFader>& fields) {
    fields.Optional("m_TargetGraphics", &GraphicFader::m_TargetGraphics);
    fields.Optional("m_EaseInType", &GraphicFader::m_EaseInType);
    fields.Optional("m_EaseOutType", &GraphicFader::m_EaseOutType);
    fields.Optional("m_IsVisibleOnAwake", &GraphicFader::m_IsVisibleOnAwake);
    fields.Optional("m_ToggleRaycastTarget", &GraphicFader::m_ToggleRaycastTarget);
    fields.Optional("m_EaseInDuration", &GraphicFader::m_EaseInDuration);
    fields.Optional("m_EaseOutDuration", &GraphicFader::m_EaseOutDuration);
    fields.Optional("m_MaxAlpha", &GraphicFader::m_MaxAlpha);
    fields.Optional("m_MinAlpha", &GraphicFader::m_MinAlpha);
}

// A fader that starts visible keeps the alpha and raycast settings its graphics already have.
// Otherwise both are set at once, without a tween.
void GraphicFader::Start() {
    if (m_IsVisibleOnAwake) return;
    SetAlpha(m_MinAlpha);
    if (m_ToggleRaycastTarget) SetTargetGraphicRaycastsEnabled(false);
}

// Touches are caught again only when the fade has completed, so a half-visible graphic does not
// start to react.
void GraphicFader::FadeIn() {
    CrossFadeAlpha(m_MaxAlpha, m_EaseInDuration, m_EaseInType, {this, [this] {
                                                                    if (m_ToggleRaycastTarget)
                                                                        SetTargetGraphicRaycastsEnabled(true);
                                                                }});
}

// The graphics go on catching touches until the fade has completed, the mirror of FadeIn.
void GraphicFader::FadeOut() {
    CrossFadeAlpha(m_MinAlpha, m_EaseOutDuration, m_EaseOutType, {this, [this] {
                                                                      if (m_ToggleRaycastTarget)
                                                                          SetTargetGraphicRaycastsEnabled(false);
                                                                  }});
}

void GraphicFader::CrossFadeAlpha(float targetAlpha, float duration, Ease ease, Action<> onComplete) {
    // Starting from the present alpha avoids a jump when one fade interrupts another: a FadeIn
    // called at 0.4 goes from 0.4 to m_MaxAlpha, still over the whole duration. The old tween is
    // killed first, or both would write the alpha.
    const float start = GetAlpha();
    m_Tween.Kill(false);
    m_Tween = Tweens::Value(start, targetAlpha, duration, {this, [this](float alpha) { SetAlpha(alpha); }})
                  .SetEase(ease)
                  .SetId(this)
                  .OnComplete(onComplete);
}

// The first graphic that is present speaks for the whole list. With none, the answer is 0.
float GraphicFader::GetAlpha() const {
    for (const Ref<Graphic>& graphic : m_TargetGraphics) {
        if (graphic) return graphic->GetColor().a;
    }
    return 0;
}

// Every graphic gets the same alpha and keeps its own colour, so differences in alpha between them
// are lost at the first step of a fade.
void GraphicFader::SetAlpha(float alpha) {
    for (const Ref<Graphic>& graphic : m_TargetGraphics) {
        if (!graphic) continue;
        Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

void GraphicFader::SetTargetGraphicRaycastsEnabled(bool isEnabled) {
    for (const Ref<Graphic>& graphic : m_TargetGraphics) {
        if (graphic) graphic->SetRaycastTarget(isEnabled);
    }
}

void GridLayoutGroupScaler::Describe(Fields<GridLayoutGroupScaler>& fields) {
    fields.Optional("m_ParentRectTransform", &GridLayoutGroupScaler::m_ParentRectTransform);
}

void GridLayoutGroupScaler::Awake() {
    m_LayoutGroup = GetComponent<GridLayoutGroup>();
    if (const Ref<CanvasRect> rect = GetComponent<CanvasRect>()) {
        // The handler stays attached while the component is disabled. Without the check, a resize
        // would overwrite the values that OnDisable has restored.
        rect->SizeChanged.Add(this, [this] {
            if (IsActiveAndEnabled()) UpdateCellSize();
        });
    }
}

void GridLayoutGroupScaler::OnEnable() {
    BackupInitialValues();
}

void GridLayoutGroupScaler::OnDisable() {
    RestoreInitialValues();
}

// Zero means not saved yet. Later enablings therefore keep the first values instead of saving ones
// that UpdateCellSize has scaled; an authored zero is simply read again.
void GridLayoutGroupScaler::BackupInitialValues() {
    if (!m_LayoutGroup) return;
    if (m_InitialCellSize == Vector2(0.0f)) m_InitialCellSize = m_LayoutGroup->CellSize();
    if (m_InitialSpacing == Vector2(0.0f)) m_InitialSpacing = m_LayoutGroup->Spacing();
}

// Needs an earlier BackupInitialValues, which OnEnable provides; before that it would write zero
// sizes.
void GridLayoutGroupScaler::RestoreInitialValues() {
    if (!m_LayoutGroup) return;
    m_LayoutGroup->SetCellSize(m_InitialCellSize);
    m_LayoutGroup->SetSpacing(m_InitialSpacing);
}

void GridLayoutGroupScaler::UpdateCellSize() {
    if (!m_LayoutGroup || !m_ParentRectTransform) return;
    // The width is divided by the column count, so a grid without a fixed count of at least one is
    // left alone.
    if (m_LayoutGroup->Constraint() != GridConstraint::FixedColumnCount || m_LayoutGroup->ConstraintCount() < 1) return;
    const float n = static_cast<float>(m_LayoutGroup->ConstraintCount());
    const float width = m_ParentRectTransform->Size().x;
    const float cell = width / n - 0.5f * m_LayoutGroup->Spacing().x * n;
    m_LayoutGroup->SetCellSize({cell, cell});
    // The factor applies to the saved spacing, so factors do not pile up over repeated calls: with
    // a saved cell of 100 and spacing of 10, a cell of 50 gives a spacing of 5. The check avoids
    // dividing by zero.
    if (m_InitialCellSize.x > 0) m_LayoutGroup->SetSpacing(m_InitialSpacing * (cell / m_InitialCellSize.x));
}

void OrientationSpecificScaler::Describe(Fields<OrientationSpecificScaler>& fields) {
    fields.Optional("m_Orientation", &OrientationSpecificScaler::m_Orientation);
    fields.Optional("m_Scale", &OrientationSpecificScaler::m_Scale);
}

// A square screen matches neither orientation, as both comparisons are strict.
bool OrientationSpecificScaler::IsEqualToScreenOrientation(eOrientation orientation) {
    const int width = Screen::Width(), height = Screen::Height();
    return orientation == eOrientation::PORTRAIT ? width < height : width > height;
}

// Compared once, on waking; a later rotation does not change the scale.
void OrientationSpecificScaler::Awake() {
    if (IsEqualToScreenOrientation(m_Orientation))
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * m_Scale);
}

void SafeAreaPadding::Awake() {
    ApplyPadding(GetComponent<CanvasRect>());
}

Vector2 SafeAreaPadding::GetSafePaddingRatio() {
    return ScreenSafeArea::NormalizedSymmetricInsets();
}

// Moves the anchors inwards from where they are, so a second call on the same rectangle insets it
// again. With an inset of 0.05 across, anchors of 0 and 1 become 0.05 and 0.95.
void SafeAreaPadding::ApplyPadding(const Ref<CanvasRect>& rect) {
    if (!rect) return;
    const Vector2 inset = GetSafePaddingRatio();
    rect->SetAnchorMax(rect->AnchorMax() - inset);
    rect->SetAnchorMin(rect->AnchorMin() + inset);
}

namespace {
/// Once per launch: a new launch may have a screen of another shape.
struct Measured {
    // Negative means not measured yet.
    Vector2 size{-1.0f};
};
Vector2& Cache() {
    return AppState<Measured>().size;
}
void Measure() {
    Vector2& cache = Cache();
    if (cache.x >= 0 && cache.y >= 0) return;
    // In the interface camera's units. Without it (the camera manager says so) nothing is measured, and the next use
    // tries again.
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    if (!camera) return;
    // The orthographic size is half the visible height, and the width follows from the height, so
    // the height comes first. A size of 5 with an aspect of 0.5 gives 10 high and 5 wide.
    cache.y = 2 * camera->OrthographicSize();
    cache.x = camera->Aspect() * cache.y;
}
}  // namespace

// Returns -1 as long as there is no interface camera to measure by, and so does ScreenWidth.
float ScreenUtility::ScreenHeight() {
    Measure();
    return Cache().y;
}

float ScreenUtility::ScreenWidth() {
    Measure();
    return Cache().x;
}

// Takes the screen as centred on the origin and ignores z. A positive buffer widens the area: on a
// screen 5 wide, a buffer of 1 accepts x from -3.5 to 3.5, both ends included.
bool ScreenUtility::IsPointOnScreen(Vector3 point, float edgeBuffer) {
    const float halfWidth = HalfScreenWidth() + edgeBuffer, halfHeight = HalfScreenHeight() + edgeBuffer;
    return point.x >= -halfWidth && point.x <= halfWidth && point.y >= -halfHeight && point.y <= halfHeight;
}

void SpriteSwapper::Describe(Fields<SpriteSwapper>& fields) {
    fields.Optional("m_Image", &SpriteSwapper::m_Image);
    fields.Optional("m_Sprites", &SpriteSwapper::m_Sprites);
    fields.Optional("m_Index", &SpriteSwapper::m_Index);
}

void SpriteSwapper::Next() {
    // With no sprites there is nothing to cycle through, and the index stays.
    if (m_Sprites.empty()) return;
    // Wraps at the end: with three sprites, index 2 goes to 0.
    m_Index = Modulo(m_Index + 1, static_cast<int>(m_Sprites.size()));
    UpdateImage();
}

void SpriteSwapper::Previous() {
    if (m_Sprites.empty()) return;
    // Modulo also wraps below zero, where a plain remainder would stay negative: with three
    // sprites, index 0 goes to -1 and then to 2.
    m_Index = Modulo(m_Index - 1, static_cast<int>(m_Sprites.size()));
    UpdateImage();
}

// A missing image, an index out of range or an empty slot leaves the picture as it was. Next and
// Previous have moved the index by then, so it can point at a sprite that is not shown.
void SpriteSwapper::UpdateImage(const Ref<CanvasImage>& image, const std::vector<Ref<Sprite>>& sprites, int index) {
    if (!image || index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[index]) return;
    image->SetSprite(sprites[index]);
}

int PlatformUtility::GetTargetPlatform() {
    return ANDROID;
}

void TXUIImagePool::Describe(Fields<TXUIImagePool>& fields) {
    fields.Optional("m_PreserveAspect", &TXUIImagePool::m_PreserveAspect);
    fields.Optional("m_RaycastTarget", &TXUIImagePool::m_RaycastTarget);
    fields.Optional("m_FillInterval", &TXUIImagePool::m_FillInterval);
    fields.Optional("m_FillCount", &TXUIImagePool::m_FillCount);
    fields.Optional("m_InstanceName", &TXUIImagePool::m_InstanceName);
}

void TXUIImagePool::Awake() {
    // Added before the base class wakes and the fill begins, so that objects created by either are
    // set up too.
    ActionOnCreate.Add(this, &TXUIImagePool::OnGameObjectCreated);
    GameObjectPool::Awake();
    SetContainerName("TXUIImagePool");
    TemporalFill(m_FillCount, m_FillInterval);
}

void TXUIImagePool::OnDestroy() {
    ActionOnCreate.Remove(this, &TXUIImagePool::OnGameObjectCreated);
}

// Components the instance already has are reused, but the name and both image settings are
// overwritten with the pool's.
void TXUIImagePool::OnGameObjectCreated(Ref<GameObject> instance) {
    instance->SetName(m_InstanceName);
    instance->GetOrAddComponent<CanvasRect>();
    const Ref<TXUIImage> image = instance->GetOrAddComponent<TXUIImage>();
    image->SetPreserveAspect(m_PreserveAspect);
    image->SetRaycastTarget(m_RaycastTarget);
}

}  // namespace TavixStudios::TavixUI
