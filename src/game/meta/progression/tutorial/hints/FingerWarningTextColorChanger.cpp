/*
 * Hides the finger warning's animated part and puts its text on the UI layer, through a call that
 * Start delays by one frame.
 */
#include "game/meta/progression/tutorial/hints/FingerWarningTextColorChanger.h"

#include "core/time/DelayCall.h"
#include "engine/scene/Layers.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

ENGINE_CLASS(FingerWarningTextColorChanger, BlurredTextColorChanger);

void FingerWarningTextColorChanger::Describe(Fields<FingerWarningTextColorChanger>& fields) {
    fields.Required("m_AnimatedObject", &FingerWarningTextColorChanger::m_AnimatedObject);
}

// A frame late, after the warning's timelines have set their first poses.
void FingerWarningTextColorChanger::Start() {
    DelayCall::ByOneFrame({this, &FingerWarningTextColorChanger::HideUntilWarned});
}

void FingerWarningTextColorChanger::HideUntilWarned() {
    // A zero scale hides the part without deactivating it, so whatever scales it up again brings
    // it back into view.
    m_AnimatedObject->GetTransform()->SetLocalScale(Vector3(0.0f));
    m_TextMesh->GetGameObject()->SetLayer(Layers::Find("UI"));
}
