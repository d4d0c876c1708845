#pragma once

#include "engine/scene/Component.h"

class HintGuide;
class ScrollItemController;
class StatDisplay;

namespace TavixStudios::Velkar {

namespace Character {
class EventButton;
}
class Highlighter;

/// Steers a new player at hero select: to the missions, the first upgrades and the evolution, and after the first boss
/// through the story to a second hero. It keeps no progress, and never points at what cannot be afforded.
class CharacterSelectFTUXHandler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CharacterSelectFTUXHandler>& fields);

    CharacterSelectFTUXHandler() : Component(Passive{}) {}

    /// Works the next step out anew. True when that has opened a popup, so that no offer should.
    bool RefreshFTUX();
    /// The offer of the second hero has been accepted.
    void ForceUnlockSecondCharacter() { StartRoutine(LeadToSecondHero()); }

private:
    void Awake() override;
    void LeadThroughFirstUpgrades();
    bool StartForcedPurchaseCharacterFlow();
    Engine::Routine LeadToSecondHero();
    void PointAt(Engine::Ref<Engine::Transform> target);
    void SetBadgesShown(bool areShown);
    void OnUpgradePurchased();
    void OnUnlockSequenceDone();

    Engine::Ref<Highlighter> m_Highlighter;
    Engine::Ref<StatDisplay> m_StatDisplay;
    Engine::Ref<Engine::Transform> m_BuyButtonVisuals;
    Engine::Ref<Engine::Transform> m_BlasterHighlightAnchor;
    Engine::Ref<Engine::Transform> m_ArmourHighlightAnchor;
    Engine::Ref<Engine::Transform> m_EvolveHighlightAnchor;
    Engine::Ref<HintGuide> m_HintGuide;
    Engine::Ref<ScrollItemController> m_Scroller;
    Engine::Ref<Engine::Transform> m_SettingsButton;
    Engine::Ref<Character::EventButton> m_EventButton;
    bool m_ForcingCharacterPurchase = false;
};

}  // namespace TavixStudios::Velkar
