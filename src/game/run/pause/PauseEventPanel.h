#pragma once

namespace TavixStudios::Velkar::WorldWideEvents {
class EventIcon;
}
class BoundedText;
class LocalizedText;

/// The pause menu's view of the world-wide event, or of the wait for the next one.
class PauseEventPanel final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PauseEventPanel>& fields);

    /// Showing reads the progress anew, and saves it.
    void SetShown(bool isShown);

private:
    void Update() override { AssignTitles(); }

    void UpdateEventProgress();
    void AssignTitles();

    Engine::Ref<Engine::GameObject> m_EventLayout;
    Engine::Ref<LocalizedText> m_EventsTitle;
    Engine::Ref<BoundedText> m_TimeLeftText;
    Engine::Ref<BoundedText> m_Description1Text;
    Engine::Ref<BoundedText> m_Description2Text;
    Engine::Ref<BoundedText> m_NextTierText;
    Engine::Ref<TavixStudios::Velkar::WorldWideEvents::EventIcon> m_EventIcon;
    Engine::Ref<Engine::GameObject> m_EventGlow;
    Engine::Ref<Engine::GameObject> m_EventCompletedGlow;  // in the event glow's place once the tier is done
    Engine::Ref<Engine::GameObject> m_EventCheckmark;
    Engine::Ref<Engine::GameObject> m_NextEventLayout;
    Engine::Ref<Engine::GameObject> m_NewEventInTitle;
    Engine::Ref<Engine::GameObject> m_NewEventAvailableTitle;
    Engine::Ref<BoundedText> m_NextEventTimerText;
};
