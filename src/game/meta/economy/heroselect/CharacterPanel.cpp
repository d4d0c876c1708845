/*
 * Draws a hero's card from the saved progress: the badge shows the evolution level, grows with it
 * and is hidden while the hero is locked. The state is read through PlayerCarsDataManager, so an
 * unlock or an evolution has to be saved before the card is told to refresh. Evolve only plays
 * timelines; the badge itself changes in UpdateLevelVisual.
 */
#include "game/meta/economy/heroselect/CharacterPanel.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Format.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/ChargedEffect.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(CharacterPanel, Component);

void CharacterPanel::Describe(Fields<CharacterPanel>& fields) {
    fields.Required("m_Character", &CharacterPanel::m_Character);
    fields.Optional("m_TimelineDirector", &CharacterPanel::m_TimelineDirector);
    fields.Optional("m_UnlockSequence", &CharacterPanel::m_UnlockSequence);
    fields.Required("m_EvolveLevel", &CharacterPanel::m_EvolveLevel);
    fields.Optional("m_EvolveBack", &CharacterPanel::m_EvolveBack);
    fields.Required("m_EvolveLevelAnchor", &CharacterPanel::m_EvolveLevelAnchor);
    fields.Optional("m_ChargedEffect", &CharacterPanel::m_ChargedEffect);
}

void CharacterPanel::OnValidate() {
    if (m_TimelineDirector && m_UnlockSequence) m_UnlockSequence->Validate(m_TimelineDirector->GetTransform());
}

void CharacterPanel::Start() {
    RefreshLockedState();
    UpdateLevelVisual(false);
}

void CharacterPanel::RefreshLockedState() {
    m_IsLocked = !PlayerCarsDataManager::Instance()->HasUnlockedCharacter(m_Character);
    m_EvolveLevelAnchor->GetGameObject()->SetActive(!m_IsLocked);
}

Vector3 CharacterPanel::EvolveLevelAnchorPosition() const {
    return m_EvolveLevelAnchor->Position();
}

void CharacterPanel::UpdateLevelVisual(bool animate) {
    const int level = PlayerCarsDataManager::Instance()->CurrentEvolutionLevel(m_Character);
    // Levels count from 0 but the badge art is numbered from 1, so level 0 asks for sprite 1. A
    // level without a back sprite of its own leaves the back as it was.
    m_EvolveLevel->SwitchSprite(Format(CarUtilities::LEVEL_SPRITE_NAME, level + 1));
    if (m_EvolveBack && level >= 0 && level < std::ssize(CarUtilities::EVOLVE_BACK_SPRITE_NAMES)) {
        m_EvolveBack->SwitchSprite(CarUtilities::EVOLVE_BACK_SPRITE_NAMES[level]);
    }

    // The scale runs from 1.0 at level 0 to 1.2 at level 11; level 5 gives 5/11 of the way, about
    // 1.09.
    const float size = LEVEL_SCALE.Lerp(static_cast<float>(level) / static_cast<float>(MAX_LEVEL));
    const auto applySize = [this, size] {
        m_EvolveLevelAnchor->SetLocalScale({size, size, m_EvolveLevelAnchorScale.z});
    };
    applySize();
    if (!animate) {
        // This path uses m_IsLocked as it stands, so a value set through SetIsLocked holds. The
        // animated path reads the saves again.
        m_EvolveLevelAnchor->GetGameObject()->SetActive(!m_IsLocked);
        return;
    }

    RefreshLockedState();
    // A punch cut short would leave the badge at some odd size.
    Tweens::PunchScale(m_EvolveLevelAnchor, PUNCH_AMOUNT, PUNCH_SCALE_DURATION, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        .OnComplete({this, applySize});
}

void CharacterPanel::Unlock(Ref<TimelineDirector> director, Ref<TimelineAsset> sequence) {
    RefreshLockedState();
    Evolve(director, sequence);
}

void CharacterPanel::Evolve(Ref<TimelineDirector> director, Ref<TimelineAsset> sequence) {
    if (director && sequence) director->Play(sequence);
    if (m_TimelineDirector && m_UnlockSequence) m_TimelineDirector->Play(m_UnlockSequence);
}

// The two directions are not mirror images: enabling turns on the post-evolve effects, while
// disabling turns off all the sub-effects.
void CharacterPanel::EnabledChargedEffect(bool isEnabled) {
    if (!m_ChargedEffect) return;
    if (isEnabled) {
        m_ChargedEffect->SetPostEvolveEffectsEnabled(true);
    } else {
        m_ChargedEffect->SetAllSubEffectsEnabled(false);
    }
}

void CharacterPanel::EnabledReadyToEvolveEffect(bool isEnabled) {
    if (!m_ChargedEffect) return;
    m_ChargedEffect->EnablePulse(isEnabled);
    m_ChargedEffect->EnableHover(isEnabled);
}
