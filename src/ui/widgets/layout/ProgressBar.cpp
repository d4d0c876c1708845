/*
 * Turns a ratio into the fill's width, position and visibility, all set together in SetRatio.
 */
#include "ui/widgets/layout/ProgressBar.h"

#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace {
/// The fill's two round ends.
constexpr float kNarrowestFill = 24.0f;
}  // namespace

ENGINE_CLASS(ProgressBar, Component);

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Required("m_Fill", &ProgressBar::m_Fill);
    fields.Required("m_Width", &ProgressBar::m_Width);
    fields.Optional("m_Ratio", &ProgressBar::m_Ratio);
}

void ProgressBar::SetRatio(float ratio) {
    m_Ratio = Mathf::Clamp01(ratio);

    const float width = Mathf::Lerp(kNarrowestFill, m_Width, m_Ratio);
    const Ref<Transform> fill = m_Fill->GetTransform();
    // Shifts a centred fill so that its left end stays put: with m_Width 124 and ratio 0.5 the
    // width is 74 and x is -25, leaving the left end at -62.
    fill->SetLocalPosition(Vectors::WithX(fill->LocalPosition(), (width - m_Width) / 2.0f));
    // At zero the fill would still be kNarrowestFill wide, so it is hidden.
    fill->GetGameObject()->SetActive(m_Ratio > 0.0f);
    m_Fill->SetSize({width, 0.0f});
}
