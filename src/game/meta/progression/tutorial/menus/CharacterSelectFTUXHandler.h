#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class HintGuide;
class NavBarUI;
class ScrollItemController;
class StatDisplay;
class UIPanel;

namespace TavixStudios::Velkar {

namespace Character {
class EventButton;
}
class Highlighter;

/// Steers a new player at hero select: to the missions, the first upgrades and the evolution, and after the first boss
/// through the story to a second hero. It keeps no progress, and points at the evolution only when it can be made.
class CharacterSelectFTUXHandler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CharacterSelectFTUXHandler>& fields);

    CharacterSelectFTUXHandler() : Component(Passive{}) {}

    /// Takes the screen's bar and stat display, shows the bar and works the present step out. True when that has
    /// opened a popup, so that no offer should.
    bool Init(Engine::Ref<NavBarUI> navBar, Engine::Ref<StatDisplay> statDisplay);
    /// Works the next step out anew. True when that has opened a popup, so that no offer should.
    bool RefreshFTUX();
    /// True when it pointed at the evolution.
    bool CheckForEvolveFTUX();
    /// The offer of the second hero has been accepted: the carousel runs to that hero, untouchable until it snaps.
    void ForceUnlockSecondCharacter();
    void OnScrollerSnap();
    /// While set, the screen greets with no advertisement, rating question or offer.
    bool HasShownNarrativePanelsThisLoop() const { return m_HasShownNarrativePanelsThisLoop; }
    void SetHasShownNarrativePanelsThisLoop(bool hasShown) { m_HasShownNarrativePanelsThisLoop = hasShown; }
    /// On: the stat display is drawn through its render texture rather than by the interface camera.
    void ToggleStatRenderTexture(bool isOn);
    /// The screen hands these on from the stat display.
    void OnUpgradePurchased();
    void OnUnlockSequenceDone();
    /// True when it opened a popup.
    bool StartForcedPurchaseCharacterFlow();
    void OnNarrativeStarted();

private:
    bool SetFTUXState();
    void LeadThroughFirstUpgrades();
    void StartNarrative();
    void HighlightBuyButton();
    void PointAt(Engine::Ref<Engine::Transform> target);
    void PointAtNextUpgrade();
    void SetArrowsShown(bool areShown);
    void SetBadgesShown(bool areShown);
    void OnFTUXEvolveStarted();

    Engine::Ref<Highlighter> m_Highlighter;
    Engine::Ref<NavBarUI> m_NavBar;
    Engine::Ref<StatDisplay> m_StatDisplay;
    Engine::Ref<Engine::Transform> m_BuyButtonVisuals;
    Engine::Ref<Engine::GameObject> m_StatDisplayRenderTexture;
    Engine::LayerMask m_StatDisplayLayer;
    Engine::Ref<Engine::Transform> m_BlasterHighlightAnchor;
    Engine::Ref<Engine::Transform> m_ArmourHighlightAnchor;
    Engine::Ref<Engine::Transform> m_EvolveHighlightAnchor;
    Engine::Ref<HintGuide> m_HintGuide;
    Engine::Ref<ScrollItemController> m_Scroller;
    Engine::Ref<Engine::Transform> m_SettingsButton;
    Engine::Ref<Character::EventButton> m_EventButton;
    std::vector<Engine::Ref<UIPanel>> m_Arrows;
    bool m_ForcingCharacterPurchase = false;
    bool m_HasShownNarrativePanelsThisLoop = false;
};

}  // namespace TavixStudios::Velkar
