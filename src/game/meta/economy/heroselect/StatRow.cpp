/*
 * Fills, empties or hides a row of notch sprites to match a stat level, and writes the current and
 * next level beside it. SetCurrentLevel is the way in: it refreshes the texts, then walks the
 * notches and hands those that turn from empty to full to FillNotch. The two share
 * m_SpritePosition, which holds the place of the notch being handled until the loop writes it
 * back.
 */
#include "game/meta/economy/heroselect/StatRow.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Format.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(StatRow, Component);

void StatRow::Describe(Fields<StatRow>& fields) {
    fields.Required("m_Elements", &StatRow::m_Elements);
    fields.Required("m_StatType", &StatRow::m_StatType);
    fields.Required("m_CurrentStatLevel", &StatRow::m_CurrentStatLevel);
    fields.Required("m_NextStatLevel", &StatRow::m_NextStatLevel);
    fields.Required("m_StatDividerIcon", &StatRow::m_StatDividerIcon);
}

void StatRow::SetCurrentLevel(int level, eCars character) {
    ShowValues(character);

    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const int notchCount = heroes->Config()->LevelCountPerEvolution;
    const bool isFullyEvolved = heroes->HasMaxedCharacter(character);
    for (int index = 0; index < std::ssize(m_Elements); ++index) {
        const Ref<TavixSprite> notch = m_Elements[index];
        m_SpritePosition = Vectors::WithZ(notch->GetTransform()->LocalPosition(), 0);
        // With 5 levels per evolution and level 3, indexes 0 to 2 are filled, 3 and 4 are empty,
        // and later ones are hidden. A fully evolved character has all 5 filled, whatever the
        // level.
        if (index < notchCount && (isFullyEvolved || index < level)) {
            notch->GetGameObject()->SetActive(true);
            // A notch that is already full is left alone, so repeating a call with the same level
            // does not replay the punch.
            if (notch->CurrentSprite() == EMPTY_SLOT_SPITENAME) FillNotch(notch, index + 1);
        } else if (index < notchCount) {
            notch->GetGameObject()->SetActive(true);
            notch->SwitchSprite(EMPTY_SLOT_SPITENAME);
        } else {
            notch->GetGameObject()->SetActive(false);
        }
        // Has to follow FillNotch, which moves a newly filled notch to z -1; the next call brings
        // it back to 0.
        notch->GetTransform()->SetLocalPosition(m_SpritePosition);
    }
}

void StatRow::ShowValues(eCars character) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const auto levelOf = [this](const CarStats& stats) {
        return ToText(m_StatType == eStat::HEALTH ? stats.HealthData.Level : stats.WeaponData.Level);
    };
    // A BOOST row keeps its texts, as levelOf reads only health and weapon levels.
    if (m_StatType != eStat::BOOST) {
        m_CurrentStatLevel->SetText(levelOf(heroes->GetCarStats(character)));
        m_NextStatLevel->SetText(levelOf(heroes->GetNextLevelCarStats(character)));
    }

    const bool canGrow = !heroes->HasMaxedCharacter(character);
    m_StatDividerIcon->SetActive(canGrow);
    m_NextStatLevel->GetGameObject()->SetActive(canGrow);
}

// Number 3 gives the sprite Single_Slot_open03 and an offset of 3 spacings. Notches are filled in
// ascending order, so when several fill in one call the offset of the last one remains.
void StatRow::FillNotch(const Ref<TavixSprite>& notch, int number) {
    notch->SwitchSprite(Format(FULL_SLOT_SPRITENAME, fmt::format("{:02}", number)));
    m_SpritePosition.z = -1;
    Tweens::PunchScale(notch->GetTransform(), m_SpriteTargetPosition, PUNCH_SCALE_DURATION, 1, 0.0f);
    VFXOffsetFromNotch = static_cast<float>(number) * NotchSpacing();
}

float StatRow::NotchSpacing() const {
    if (m_Elements.size() < 2) return 0;
    const auto centre = [](Ref<TavixSprite> notch) { return notch->GetMeshRenderer()->GetBounds().center; };
    return glm::distance(centre(m_Elements[1]), centre(m_Elements[0]));
}
