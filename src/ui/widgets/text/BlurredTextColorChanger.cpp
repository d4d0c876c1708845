/*
 * Renders the outline once on waking, then passes the mesh's colour to its glow.
 */
#include "ui/widgets/text/BlurredTextColorChanger.h"

#include "engine/text/TextMesh.h"
#include "presentation/effects/text/TextOutline.h"

using namespace Engine;

ENGINE_CLASS(BlurredTextColorChanger, Component);

void BlurredTextColorChanger::Describe(Fields<BlurredTextColorChanger>& fields) {
    fields.Required("m_TextMesh", &BlurredTextColorChanger::m_TextMesh);
    fields.Required("m_TextOutline", &BlurredTextColorChanger::m_TextOutline);
    fields.Optional("m_ContinueUpdating", &BlurredTextColorChanger::m_ContinueUpdating);
}

void BlurredTextColorChanger::Awake() {
    m_TextOutline->Render();
}

void BlurredTextColorChanger::Update() {
    // The colour is passed on every frame without a comparison, so one that is being animated on
    // the mesh is followed too.
    if (m_ContinueUpdating) m_TextOutline->ChangeGlowColor(m_TextMesh->GetColor());
}
