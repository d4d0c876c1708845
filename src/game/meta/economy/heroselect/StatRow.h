#pragma once

#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class TextRenderer;
}
class TavixSprite;

/// One stat's notches within the current evolution, and its present and next values.
class StatRow final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatRow>& fields);

    void SetCurrentLevel(int level, eCars character);
    eStat StatType() const { return m_StatType; }

    float VFXOffsetFromNotch = 0;  // along the row, to the newest filled notch

private:
    void ShowValues(eCars character);
    void FillNotch(int index);
    float NotchSpacing() const;

    std::vector<Engine::Ref<TavixSprite>> m_Elements;
    eStat m_StatType = eStat::HEALTH;
    Engine::Ref<Engine::TextRenderer> m_CurrentStatLevel;
    Engine::Ref<Engine::TextRenderer> m_NextStatLevel;
    Engine::Ref<Engine::GameObject> m_StatDividerIcon;
};
