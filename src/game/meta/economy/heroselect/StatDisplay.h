#pragma once

#include "core/observer/Observer.h"
#include "engine/base/Event.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace TavixStudios::VirtualCurrencies {
class IFunds;
}

namespace Engine {
class TextRenderer;
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class CharacterPanel;
class CharacterSelectView;
class EvolvePopup;
class HintGuide;
class LockedPopup;
class MultiColorRampInitilizer;
class PlayerCarsDataManager;
class PulseAlpha;
class ScrollDataItem;
class ScrollItemController;
class ScrollTouchController;
class StatBarHandler;
class StatCarSelector;
class StatDisplayUpgradeTimelineEvents;
class UIButton;

/// The lower half of hero select. It follows the carousel, keeps one hero in focus, and sells unlocks and evolutions.
class StatDisplay final : public Observer {
public:
    static constexpr const char* PREVIOUS_SELECTED_CHARACTER_KEY = "PREVIOUS_SELECTED_CHARACTER";
    /// A slow release this far off centre turns one card.
    static constexpr float SCROLL_NEXT_DELTA_THRESHOLD = 75;
    /// A release faster than this is a flick, left to run its course.
    static constexpr float SCROLL_MOMMENTUM_THRESHOLD = 1000;
    /// Closer than this to the centre, a release leaves the carousel where it is.
    static constexpr float DELTA_THRESHOLD_SCROLLER_OUTOF_FOCUS = 10;
    static constexpr float IPAD_SCROLLER_PADDING = 500;
    static constexpr float IPHONE_SCROLLER_PADDING = 450;
    static constexpr float IPHONEX_SCROLLER_PADDING = 500;
    static constexpr float SCROLL_SPEED = 3000;

    static void Describe(Engine::Fields<StatDisplay>& fields);

    void UpdateVisuals(bool animateVisual);
    void UpdateStatsVisual();
    void ReturnCharacterPreview();

    /// The blaster's bar, then the armour's, from the start on.
    const std::vector<Engine::Ref<StatBarHandler>>& StatBars() const { return m_StatHandlers; }
    Engine::Ref<EvolvePopup> GetEvolvePopup() const { return m_EvolvePopup; }

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    void OnValidate() override;

    Engine::Event<> m_OnUpgradePurchased;
    /// Raised at the end of the next unlock or evolve sequence, and then cleared.
    Engine::Event<> m_OnUnlockSequenceDone;

private:
    const Engine::Ref<PlayerCarsDataManager>& Heroes() const;
    void Start() override;
    void Update() override;
    void ListenToTimeline(bool isListening);
    void SetUpCarousel();
    /// The gap between the cards and the carousel's ends, in world units, for the view as it now is.
    void FitCarousel();
    static float CarouselPadding();
    bool IsCarouselFitted() const;

    void OnSnapped();
    void OnCarouselTouched(const ScrollTouchController& touch);
    void OnTouchEnded();
    void SetControlsActive(bool isActive);
    void AnchorToPanel(bool reveal);
    void DetachFromPanel();
    void UpdateVisualGlow(TavixStudios::VirtualCurrencies::IFunds* changed = nullptr);

    void OnActionButtonPressed();
    void OnUpgradePurchased();
    void OnBuyButtonFired();
    void OnEvolveButtonFired();
    void StartEvolveAnimation(bool playLevelUpSound);
    void OnSequenceBegin();
    void OnSequenceEnd();

    Engine::Ref<CharacterSelectView> m_CharacterSelectView;
    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Engine::Ref<StatBarHandler> m_BlasterStatBar;
    Engine::Ref<StatBarHandler> m_ArmourStatBar;
    Engine::Ref<StatCarSelector> m_StatCarSelector;
    std::vector<Engine::Ref<StatBarHandler>> m_StatHandlers;
    std::vector<Engine::Ref<MultiColorRampInitilizer>> m_LevelInfoColorRamps;
    Engine::Ref<Engine::Transform> m_StatDisplayRenderAnchor;  // rides on the card in focus
    Engine::Ref<Engine::GameObject> m_StatBarsAnchor;
    Engine::Ref<Engine::TextRenderer> m_EvolveButtonText;
    Engine::Ref<UIButton> m_EvolveButton;
    Engine::Ref<UIButton> m_OpenEvolveButton;
    Engine::Ref<UIButton> m_ActionButton;
    Engine::Ref<UIButton> m_BuyButton;
    Engine::Ref<EvolvePopup> m_EvolvePopup;
    Engine::Ref<LockedPopup> m_LockedPopup;
    Engine::Ref<HintGuide> m_HintGuide;
    Engine::Ref<Engine::TimelineDirector> m_TimelineDirector;
    Engine::Ref<Engine::TimelineAsset> m_StatRevealSequence;
    Engine::Ref<Engine::TimelineAsset> m_UnlockSequence;
    Engine::Ref<StatDisplayUpgradeTimelineEvents> m_UpgradeTimelineEvents;
    Engine::Ref<PulseAlpha> m_EvolveButtonGlowLayer;
    Engine::Ref<Engine::Component> m_LevelUpSound;

    std::vector<Engine::Ref<CharacterPanel>> m_CharacterPanels;  // one under each of the carousel's containers
    Engine::Ref<CharacterPanel> m_CharacterPanelInFocus;
    eCars m_CurrentCharacter = eCars::ZARVO;
    mutable Engine::Ref<PlayerCarsDataManager> m_PlayerCarsDataManager;  // taken at the start
    Engine::Ref<Engine::Transform> m_RenderTextureInitialParent;
    Engine::Vector3 m_InitialLocalPosition{0};
    Engine::Ref<ScrollDataItem> m_StartScrollingItemDataItem;  // selected when the present touch began
    float m_ScrollDistanceToHide = 0;
    bool m_IsPanelHidden = false;
    Engine::Vector3 m_FittedCarouselScale{0};
    bool m_IsCarouselFitDue = false;  // the view has changed size since the carousel was laid out
    bool m_IsPurchasing = false;      // from the payment to the end of its sequence
    int m_DelayCallID = -1;
};
