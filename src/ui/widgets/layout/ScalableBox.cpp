/*
 * Sizes a box by scaling its middle piece along x and then moving one end piece to the anchor.
 * Start measures the pieces once, and UpdateBoxSize works from those measurements on each call. It
 * therefore needs Start to have run: with m_MiddleSize still zero, the middle would be scaled to
 * nothing.
 */
#include "ui/widgets/layout/ScalableBox.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Engine;

ENGINE_CLASS(ScalableBox, Component);

void ScalableBox::Describe(Fields<ScalableBox>& fields) {
    fields.Required("m_LeftPiece", &ScalableBox::m_LeftPiece);
    fields.Required("m_MiddlePiece", &ScalableBox::m_MiddlePiece);
    fields.Required("m_RightPiece", &ScalableBox::m_RightPiece);
    fields.Required("m_ExpendAnchor", &ScalableBox::m_ExpendAnchor);
    fields.Optional("m_ExtraPct", &ScalableBox::m_ExtraPct);
    fields.Optional("m_DefaultSize", &ScalableBox::m_DefaultSize);
    fields.Optional("m_IsExpendingRight", &ScalableBox::m_IsExpendingRight);
    fields.Optional("m_StretchTexture", &ScalableBox::m_StretchTexture);
    fields.Optional("m_ExpandVertically", &ScalableBox::m_ExpandVertically);
}

float ScalableBox::SizeOf(const GameObject& piece) const {
    const Vector3 size = piece.GetComponentInChildren<Renderer>()->GetBounds().Size();
    return m_ExpandVertically ? size.y : size.x;
}

void ScalableBox::Start() {
    m_InitialSize = SizeOf(*m_LeftPiece) + SizeOf(*m_RightPiece);
    // Measured before the first resize, because afterwards the bounds would include the scale that
    // UpdateBoxSize sets.
    m_MiddleSize = SizeOf(*m_MiddlePiece);
    if (m_DefaultSize > 0.0f) UpdateBoxSize(m_DefaultSize);
}

void ScalableBox::UpdateBoxSize(float contentSize) {
    // With m_ExtraPct 0.2, content of 10 asks for 12; ends of 4 together leave 8 missing. A middle
    // of 3 then gives 2.67 repeats, or 3 when the texture is tiled. Content that the ends can hold
    // alone gives 0.
    const float missing = contentSize * (1.0f + m_ExtraPct) - m_InitialSize;
    float repeats = missing > 0.0f && m_MiddleSize > 0.0f ? missing / m_MiddleSize : 0.0f;
    if (repeats > 0.0f && !m_StretchTexture) {
        // Rounded up so that the texture shows whole tiles and the box is never too short.
        repeats = std::ceil(repeats);
        const Ref<Material> material = m_MiddlePiece->GetComponentInChildren<Renderer>()->GetMaterial();
        material->SetMainTextureScale({repeats, material->MainTextureScale().y});
    }

    // The scale comes before the anchor is read, since the anchor sits on the middle's far end and
    // moves with it.
    const Ref<Transform> middle = m_MiddlePiece->GetTransform();
    middle->SetLocalScale(Vectors::WithX(middle->LocalScale(), repeats));
    (m_IsExpendingRight ? m_RightPiece : m_LeftPiece)->GetTransform()->SetPosition(m_ExpendAnchor->Position());
}
