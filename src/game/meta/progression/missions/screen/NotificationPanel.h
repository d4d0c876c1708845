#pragma once

#include <deque>
#include <memory>

#include "engine/scene/Component.h"
#include "game/meta/progression/missions/model/Notification.h"

namespace Engine {
class AudioClip;
class MeshRenderer;
}  // namespace Engine
class BoundedText;
class InGameRenderTexture;

namespace TavixStudios::Velkar {

namespace WorldWideEvents {
class EventIcon;
}

/// The banner that slides in during a run to tell of a completed mission or event tier, one at a time.
class NotificationPanel final : public Engine::Component {
public:
    static constexpr float INTRO_ANIMATION_TIME = 0.45f;
    static constexpr float OUTRO_ANIMATION_TIME = 0.45f;
    static constexpr float PANEL_SHOW_TIME = 0.9f;
    /// How fast a banner clears the way for the boss's banner.
    static constexpr float MAKE_WAY_TIME = 0.15f;

    static void Describe(Engine::Fields<NotificationPanel>& fields);

    void AddNotification(std::shared_ptr<const INotifiable> notification);
    /// From the start of its slide in to the end of its slide out.
    bool IsShowing() const { return m_PanelIsShowing; }
    /// How far the banner slides, in local units.
    float PanelWidth() const { return m_PanelWidth; }

private:
    void Update() override;
    /// The next banner waiting, taken off the queue; none when the queue is empty.
    std::shared_ptr<const INotifiable> Dequeue();
    void ShowPanel(const INotifiable& notification);
    void PanelShown();
    void PanelHidden();
    void MakeWay();

    Engine::Ref<BoundedText> m_TitleText;
    float m_PanelWidth = 0;  // how far it slides
    Engine::Ref<Engine::GameObject> m_MissionIconParent;
    // The quad that shows a mission's icon from the run's icon sheet.
    Engine::Ref<Engine::MeshRenderer> m_MissionIconMeshFilter;
    Engine::Ref<InGameRenderTexture> m_IconRender;
    Engine::Ref<WorldWideEvents::EventIcon> m_EventIcon;
    Engine::Ref<Engine::AudioClip> m_OnShownSFX;
    // The boss's banner, which shows where this one does: none starts while it shows, and one that is in when it
    // comes slides out of its way and shows again after it.
    Engine::Ref<Engine::GameObject> m_GivesWayTo;
    bool m_PanelIsShowing = false;
    bool m_IsMakingWay = false;
    std::shared_ptr<const INotifiable> m_Shown;
    std::deque<std::shared_ptr<const INotifiable>> m_NotificationsToShow;
};

/// Queues a banner for each mission that is completed during the run.
class MissionNotificationUpdater final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MissionNotificationUpdater>& fields);

    MissionNotificationUpdater() : Component(Passive{}) {}

private:
    void Awake() override;
    void OnDestroy() override;
    void OnMissionsRefreshed();

    Engine::Ref<NotificationPanel> m_NotificationPanel;
};

}  // namespace TavixStudios::Velkar
