#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

class InactivityPulseHint;
class PlayerCarsDataManager;
class ScrollItemController;

/// Shows an idle player at hero select what to do: play, or else turn to a hero who is unlocked.
class HintGuide final : public Engine::Component {
public:
    enum class eHintButton { Action, LeftArrow, RightArrow };

    static void Describe(Engine::Fields<HintGuide>& fields);

    HintGuide() : Component(Passive{}) {}

    void SetHint(eCars currentCharacter);
    void PlayHint(eHintButton button, bool immediate);
    void StopAllHint();
    int GetCharacterScrollerIndex(eCars character, int defaultIndex) const;
    /// The arrow to hint from the data index `current` towards `target`, with that many item containers.
    static eHintButton ArrowTowards(int containers, int current, int target);

private:
    void Awake() override;
    eHintButton ArrowTowardsUnlockedHero();

    Engine::Ref<PlayerCarsDataManager> m_PlayerCarsDataManager;
    /// Each unlocked hero with its place in the scroller, in the order the heroes are unlocked.
    std::vector<std::pair<eCars, int>> unlockedCarsWithIndex;
    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Engine::Ref<InactivityPulseHint> m_ActionPulseHint;
    Engine::Ref<InactivityPulseHint> m_LeftArrow;
    Engine::Ref<InactivityPulseHint> m_RightArrow;
};
