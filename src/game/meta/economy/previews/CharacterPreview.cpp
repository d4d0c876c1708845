/*
 * Borrows a hero's context from the shared loader and keeps it changing between car and robot. The
 * cycle drives itself: ToggleState starts a change, the end of that change starts the hold timer,
 * and the timer, advanced in Update, calls ToggleState again.
 */
#include "game/meta/economy/previews/CharacterPreview.h"

#include "engine/animation/tween/Tweens.h"
#include "game/meta/economy/previews/CharacterContextLoader.h"
#include "game/player/car/CarContext.h"

using namespace Engine;

ENGINE_CLASS(CharacterPreview, Component);

void CharacterPreview::Describe(Fields<CharacterPreview>& fields) {
    fields.Required("m_ContextAnchor", &CharacterPreview::m_ContextAnchor);
    fields.Required("m_ScalingAnchor", &CharacterPreview::m_ScalingAnchor);
}

Ref<CharacterContextLoader> CharacterPreview::Loader() {
    if (!m_Loader) m_Loader = CharacterContextLoader::Instance();
    return m_Loader;
}

void CharacterPreview::SetCharacter(eCars character) {
    const Ref<CharacterContextLoader> loader = Loader();
    loader->ResetContextsToCar();
    // Returned before the next one is borrowed, so both may be the same hero.
    if (m_CarContext) loader->ReturnContext(m_CarContext);
    m_CarContext = loader->GetContext(character);
    if (m_CarContext) {
        // A parked context's pages are given back once the screens it was built under are gone: they are decoded
        // again before it is shown.
        m_CarContext->PrepareVisuals();
        m_CarContext->GetTransform()->SetParent(m_ScalingAnchor, Keep::Local);
        m_CarContext->GetTransform()->SetLocalPosition(Vectors::Zero);
        m_CarContext->GetTransform()->SetLocalScale(Vectors::One);
    }
    ToggleState();
}

// The context stays this preview's until the next hero is set.
void CharacterPreview::ReturnCharacterPreview() {
    if (m_CarContext) Loader()->ReturnContext(m_CarContext);
}

void CharacterPreview::Update() {
    m_StateTimer.Update();
}

void CharacterPreview::OnStateChanged() {
    m_StateTimer.Start(STATE_DELAY);
}

void CharacterPreview::ToggleState() {
    // With no context no change begins, so no callback restarts the timer and the cycle rests
    // until a hero is set.
    if (!m_CarContext) return;

    const bool toCar = m_CarContext->IsRobot();
    const Action<> changed(this, &CharacterPreview::OnStateChanged);
    toCar ? m_CarContext->GoToCar(changed) : m_CarContext->GoToRobot(changed);
    const float scale = toCar ? CAR_SCALE : ROBOT_SCALE;
    // A scaling still under way is stopped first, or two tweens would write the same anchor's
    // scale.
    m_Scaling.Kill();
    m_Scaling = Tweens::Scale(m_ContextAnchor, {scale, scale, 1.0f}, SCALE_TRANSFORMATION_TIME);
}
