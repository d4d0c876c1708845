#pragma once

#include "game/foundation/time/VelkarTimer.h"
#include "ui/flow/screens/View.h"

namespace Engine {
class BoxCollider;
class TimelineDirector;
}  // namespace Engine
class BoundedText;
class UIButton;

namespace TavixStudios::Velkar::WorldWideEvents {

class EventIcon;
class TierVisual;

/// Shows the event and its tiers, and hands out the crates that are owed. An event that has ended is shown once more,
/// paid, and replaced by the next.
class EventsView final : public View {
public:
    static void Describe(Engine::Fields<EventsView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    void Update() override { m_TimeLeftTimer.Update(); }
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;

    void InitializeVisuals();
    void InitializeEventVisuals();
    void InitializeCratesVisuals();
    void InitializeNoEventVisuals();
    void StartCountdown(float seconds, std::string_view labelKey);
    void UpdateTimeLeft();
    void OnCountdownEnded();

    /// Whatever is owed, then the hand-over if one is due.
    Engine::Routine SettleUp();
    Engine::Routine FlyCrates(std::vector<int> tiers);
    Engine::Routine HandOver();
    void CloseEventsWindow();

    Engine::Ref<Engine::GameObject> m_Countdown;
    Engine::Ref<BoundedText> m_TimeLeftText;
    Engine::Ref<BoundedText> m_TimeLeftDescription;
    Engine::Ref<Engine::GameObject> m_EventPanel;
    Engine::Ref<BoundedText> m_EventNameText;
    Engine::Ref<BoundedText> m_EventDescription1Text;
    Engine::Ref<BoundedText> m_EventDescription2Text;
    Engine::Ref<EventIcon> m_EventVisual;
    Engine::Ref<TierVisual> m_TierPrefab;
    Engine::Ref<Engine::BoxCollider> m_TierSpace;  // the cards share its height
    Engine::Ref<Engine::GameObject> m_NoEventPanel;
    Engine::Ref<BoundedText> m_NoEventText;
    Engine::Ref<Engine::TimelineDirector> m_HidePreviousEventTimeline;
    Engine::Ref<Engine::TimelineDirector> m_RevealNewEventTimeline;
    Engine::Ref<UIButton> m_CloseButton;

    std::vector<Engine::Ref<TierVisual>> m_Cards;
    VelkarTimer m_TimeLeftTimer{0.0f, false};
    std::string m_PreviousView;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
