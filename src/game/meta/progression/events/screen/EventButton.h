#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"

class BoundedText;
class LocalizedText;
class NotificationHint;
class PulseAlpha;
class UIButton;

namespace TavixStudios::Velkar::WorldWideEvents {
class EventIcon;
}

namespace TavixStudios::Velkar::Character {

/// Hero select's way to the events screen, with the event's icon, a countdown and a badge. It slides in from beyond
/// the screen's edge, and stays away until events are unlocked.
class EventButton final : public Engine::Component {
public:
    static constexpr std::string_view EVENT_TAB_KEY = "TAB_EVENTS";
    static constexpr Engine::Vector3 EVENT_BUTTON_ELEMENTS_PRESSED_Y_OFFSET{0.0f, -17.0f, 0.0f};
    static constexpr float NO_EVENT_REFRESH_TIME = 30.0f;
    /// Hero select has the button at its left edge, so it waits beyond that edge.
    static constexpr float EVENT_OFFSCREEN_X_OFFSET = -300.0f;
    static constexpr float EVENT_OFFSCREEN_ANIM_DURATION = 0.5f;

    static void Describe(Engine::Fields<EventButton>& fields);

    /// Events are unlocked and their screen has never been seen.
    static bool ShowFirstNotification();

    void ShowEventNotifications() { RefreshEventsNotification(); }
    void HideEventNotifications(bool immediate);
    void UpdateButtonState();
    void SetEventButtonState(bool show);
    void RefreshEventsNotification();
    /// The previous event's icon, else the current one's, else the word for events.
    void SetEventIcon();
    void InitEventTimer();
    /// Hides the countdown where there is nothing to count down to.
    void InitializeTimerVisuals(float timeleft);
    void UpdateTimeLeft();
    /// Remembers where the button rests, and puts it beyond the screen's edge.
    void InitPosition();
    void Init();

    void OnEventsButtonFire();
    void OnEventButtonDown();
    void OnEventButtonUp();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SendTappedTelemetry();

    Engine::Ref<UIButton> m_Button;
    Engine::Ref<NotificationHint> m_EventNotification;
    Engine::Ref<BoundedText> m_TimeLeftText;
    Engine::Ref<LocalizedText> m_NoEventText;
    Engine::Ref<WorldWideEvents::EventIcon> m_EventIcon;
    Engine::Ref<Engine::GameObject> m_NoInternetEventStateVisuals;  // whenever there is no event to show
    Engine::Ref<Engine::Transform> m_EventPressedMovingAnchor;
    Engine::Ref<PulseAlpha> m_Glow;
    VelkarTimer m_EventExpiryTimer{0.0f, false};
    VelkarTimer m_TimeLeftTimer{0.0f, false};
    Engine::Vector3 m_MovingAnchorCachedLocalPosition;
    float m_EventButtonLocalStartX = 0.0f;
    bool m_IsGlowing = false;
};

}  // namespace TavixStudios::Velkar::Character
