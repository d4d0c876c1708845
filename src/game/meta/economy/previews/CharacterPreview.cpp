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

void CharacterPreview::SetCharacter(eCars character) {
    if (m_Character == character) return;
    ReturnCharacterPreview();
    m_Character = character;
    // A parked context's pages are given back once the screens it was built under are gone: they are decoded while
    // the popup opens, before the context is borrowed.
    if (const Ref<CarContext> context = CharacterContextLoader::Instance()->GetContext(character)) {
        context->PrepareVisuals();
    }
}

void CharacterPreview::ReturnCharacterPreview() {
    const Ref<CharacterContextLoader> loader = CharacterContextLoader::Instance();
    if (m_CarContext) loader->ReturnContext(std::exchange(m_CarContext, nullptr));
    loader->ResetContextsToCar();
    m_Character.reset();
    m_StateTimer.Stop();
}

void CharacterPreview::Update() {
    if (m_Character && !m_CarContext) Borrow(*m_Character);
    m_StateTimer.Update();
}

void CharacterPreview::Borrow(eCars character) {
    m_CarContext = CharacterContextLoader::Instance()->GetContext(character);
    if (!m_CarContext) return;
    m_CarContext->GetTransform()->SetParent(m_ScalingAnchor, Keep::Local);
    m_CarContext->GetTransform()->SetLocalScale(Vectors::One);
    ToggleState();
}

void CharacterPreview::OnStateChanged() {
    m_StateTimer.Start(STATE_DELAY);
}

void CharacterPreview::ToggleState() {
    if (!m_CarContext) return;

    const bool toCar = m_CarContext->IsRobot();
    const Action<> changed(this, &CharacterPreview::OnStateChanged);
    toCar ? m_CarContext->GoToCar(changed) : m_CarContext->GoToRobot(changed);
    const float scale = toCar ? CAR_SCALE : ROBOT_SCALE;
    m_Scaling.Kill();
    m_Scaling = Tweens::Scale(m_ContextAnchor, {scale, scale, 1.0f}, SCALE_TRANSFORMATION_TIME);
}
