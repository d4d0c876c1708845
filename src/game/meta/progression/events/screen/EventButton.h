#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/time/VelkarTimer.h"

class BoundedText;
class NotificationHint;
class UIButton;

namespace TavixStudios::Velkar::WorldWideEvents {
class EventIcon;
}

namespace TavixStudios::Velkar::Character {

/// Hero select's way to the events screen, with the event's icon, a countdown and a badge. It slides in from the right,
/// and stays away until events are unlocked.
class EventButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EventButton>& fields);

    void ShowEventNotifications() { RefreshEventsNotification(); }
    void HideEventNotifications(bool immediate);
    void UpdateButtonState();
    void SetEventButtonState(bool show);

private:
    static bool ShowFirstNotification();

    void Awake() override;
    void Start() override;
    void Update() override;
    void RefreshEventsNotification();
    void SetEventIcon();
    void InitEventTimer();
    void UpdateTimeLeft();
    void OnReachabilityChanged(bool isReachable) { RefreshEventsNotification(); }
    void OnEventsButtonFire();

    Engine::Ref<UIButton> m_Button;
    Engine::Ref<NotificationHint> m_EventNotification;
    Engine::Ref<BoundedText> m_TimeLeftText;
    Engine::Ref<WorldWideEvents::EventIcon> m_EventIcon;
    Engine::Ref<Engine::GameObject> m_NoInternetEventStateVisuals;  // whenever there is no event to show
    Engine::Ref<Engine::GameObject> m_Glow;
    VelkarTimer m_EventExpiryTimer{0.0f, false};
    VelkarTimer m_TimeLeftTimer{0.0f, false};
    float m_EventButtonLocalStartX = 0.0f;
};

}  // namespace TavixStudios::Velkar::Character
