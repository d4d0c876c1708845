#include "game/meta/economy/heroselect/StatRow.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Format.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(StatRow, Component);

namespace {

constexpr Vector3 kPunch{3.0f};

void SetDepth(Ref<TavixSprite> notch, float z) {
    notch->GetTransform()->SetLocalPosition(Vectors::WithZ(notch->GetTransform()->LocalPosition(), z));
}

}  // namespace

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
    const int filledCount = heroes->HasMaxedCharacter(character) ? notchCount : level;
    for (int index = 0; index < std::ssize(m_Elements); ++index) {
        const Ref<TavixSprite> notch = m_Elements[index];
        notch->GetGameObject()->SetActive(index < notchCount);
        SetDepth(notch, 0);
        if (index >= filledCount) {
            notch->SwitchSprite(EMPTY_SLOT_SPITENAME);
        } else if (notch->CurrentSprite() == EMPTY_SLOT_SPITENAME) {
            FillNotch(index);
        }
    }
}

void StatRow::ShowValues(eCars character) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const auto levelOf = [this](const CarStats& stats) {
        return ToText(m_StatType == eStat::HEALTH ? stats.HealthData.Level : stats.WeaponData.Level);
    };
    if (m_StatType != eStat::BOOST) {
        m_CurrentStatLevel->SetText(levelOf(heroes->GetCarStats(character)));
        m_NextStatLevel->SetText(levelOf(heroes->GetNextLevelCarStats(character)));
    }

    const bool canGrow = !heroes->HasMaxedCharacter(character);
    m_StatDividerIcon->SetActive(canGrow);
    m_NextStatLevel->GetGameObject()->SetActive(canGrow);
}

void StatRow::FillNotch(int index) {
    const Ref<TavixSprite> notch = m_Elements[index];
    notch->SwitchSprite(Format(FULL_SLOT_SPRITENAME, fmt::format("{:02}", index + 1)));
    SetDepth(notch, -1);
    Tweens::PunchScale(notch->GetTransform(), kPunch, PUNCH_SCALE_DURATION, 1, 0.0f);
    VFXOffsetFromNotch = static_cast<float>(index + 1) * NotchSpacing();
}

float StatRow::NotchSpacing() const {
    if (m_Elements.size() < 2) return 0;
    const auto centre = [](Ref<TavixSprite> notch) { return notch->GetMeshRenderer()->GetBounds().center; };
    return glm::distance(centre(m_Elements[1]), centre(m_Elements[0]));
}
