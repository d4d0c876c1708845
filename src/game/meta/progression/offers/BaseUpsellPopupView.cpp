/*
 * Wraps the opening and closing of a view in a scale tween and a sound. The base class's sequence
 * is not called at once but from the tween's completion, so the view's own opening or closing goes
 * on only when the scaling is over. The electricity effects are switched on at the start, and the
 * navigation bar can be cut down to its currency counters.
 */
#include "game/meta/progression/offers/BaseUpsellPopupView.h"

#include "engine/animation/tween/Tweens.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "media/audio/AudioManager.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"
#include "presentation/effects/electricity/ElectricityPath.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;

ENGINE_CLASS(BaseUpsellPopupView, View);

void BaseUpsellPopupView::Describe(Fields<BaseUpsellPopupView>& fields) {
    // The one field that must be set, as both sequences scale it without a null check. The others
    // fall back on the defaults in the class.
    fields.Required("m_ScaleParent", &BaseUpsellPopupView::m_ScaleParent);
    fields.Optional("m_ScaledDownSize", &BaseUpsellPopupView::m_ScaledDownSize);
    fields.Optional("m_ScaleInTime", &BaseUpsellPopupView::m_ScaleInTime);
    fields.Optional("m_ScaleOutTime", &BaseUpsellPopupView::m_ScaleOutTime);
    fields.Optional("m_EaseTypeIn", &BaseUpsellPopupView::m_EaseTypeIn);
    fields.Optional("m_EaseTypeOut", &BaseUpsellPopupView::m_EaseTypeOut);
    fields.Optional("m_ElectricityPaths", &BaseUpsellPopupView::m_ElectricityPaths);
    fields.Optional("m_ElectricityDamageEffect", &BaseUpsellPopupView::m_ElectricityDamageEffect);
}

void BaseUpsellPopupView::Start() {
    View::Start();
    for (const auto& path : m_ElectricityPaths) path->SetEnabled(true);
    if (m_ElectricityDamageEffect) m_ElectricityDamageEffect->SetEnabled(true);
}

void BaseUpsellPopupView::StartOpeningSequence() {
    // Set before the tween starts, so that the content grows from the small size: by default from
    // 0.4 to 1 in x and y. The default OutBack ease overshoots the full size briefly before it
    // settles.
    m_ScaleParent->SetLocalScale(m_ScaledDownSize);
    ScaleTo(NORMAL_SCALE, m_ScaleInTime, m_EaseTypeIn, {this, [this] { View::StartOpeningSequence(); }});
    AudioManager::Instance()->PlayUISFX(OPEN_SFX_NAME);
}

void BaseUpsellPopupView::StartClosingSequence() {
    // No starting scale is set here, so the content shrinks from whatever size it has now.
    ScaleTo(m_ScaledDownSize, m_ScaleOutTime, m_EaseTypeOut, {this, [this] { View::StartClosingSequence(); }});
    AudioManager::Instance()->PlayUISFX(CLOSE_SFX_NAME);
}

void BaseUpsellPopupView::ShowOnlyCurrencyCounters(bool storeButtonsActive) {
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->Hide();
    navBar->ShowCurrencyCounters(nullptr, storeButtonsActive);
}

void BaseUpsellPopupView::ScaleTo(Vector3 scale, float seconds, Ease ease, Action<> onDone) {
    // A popup may stand over a run, whose own tweens are held.
    Tweens::Scale(m_ScaleParent, scale, seconds)
        .SetEase(ease)
        .SetUpdate(TweenUpdate::Normal)
        .SetUnscaled()
        .OnComplete(onDone);
}
