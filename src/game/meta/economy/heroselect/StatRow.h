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
    static constexpr const char* FULL_SLOT_SPRITENAME = "Single_Slot_open{0}";  // the notch's number, two digits
    static constexpr const char* EMPTY_SLOT_SPITENAME = "Single_Slot";
    static constexpr float PUNCH_SCALE_DURATION = 0.3f;

    static void Describe(Engine::Fields<StatRow>& fields);

    void SetCurrentLevel(int level, eCars character);
    eStat StatType() const { return m_StatType; }

    float VFXOffsetFromNotch = 0;  // along the row, to the newest filled notch

private:
    void ShowValues(eCars character);
    void FillNotch(const Engine::Ref<TavixSprite>& notch, int number);
    float NotchSpacing() const;

    std::vector<Engine::Ref<TavixSprite>> m_Elements;
    eStat m_StatType = eStat::HEALTH;
    Engine::Ref<Engine::TextRenderer> m_CurrentStatLevel;
    Engine::Ref<Engine::TextRenderer> m_NextStatLevel;
    Engine::Ref<Engine::GameObject> m_StatDividerIcon;
    Engine::Vector3 m_SpritePosition{0};           // a notch's place while it is set
    Engine::Vector3 m_SpriteTargetPosition{3.0f};  // how far a filling notch swells
};
