/*
 * Queues banners and slides them in one after another. The updater adds finished missions when the
 * manager refreshes; Update takes the next one when the panel is free, and the tween callbacks
 * carry it through ShowPanel, PanelShown and PanelHidden, which frees the panel again. The tweens
 * carry the panel as their id, so that MakeWay can stop the one under way when the other banner
 * appears.
 */
#include "game/meta/progression/missions/screen/NotificationPanel.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/run/capture/InGameRenderTexture.h"
#include "media/audio/AudioManager.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(NotificationPanel, Component);
ENGINE_CLASS(MissionNotificationUpdater, Component);

void NotificationPanel::Describe(Fields<NotificationPanel>& fields) {
    fields.Required("m_TitleText", &NotificationPanel::m_TitleText);
    fields.Required("m_PanelWidth", &NotificationPanel::m_PanelWidth);
    fields.Required("m_MissionIconParent", &NotificationPanel::m_MissionIconParent);
    fields.Optional("m_MissionIconMeshFilter", &NotificationPanel::m_MissionIconMeshFilter);
    fields.Optional("m_IconRender", &NotificationPanel::m_IconRender);
    fields.Required("m_EventIcon", &NotificationPanel::m_EventIcon);
    fields.Optional("m_OnShownSFX", &NotificationPanel::m_OnShownSFX);
    fields.Optional("m_GivesWayTo", &NotificationPanel::m_GivesWayTo);
}

void NotificationPanel::AddNotification(std::shared_ptr<const INotifiable> notification) {
    if (notification) m_NotificationsToShow.push_back(std::move(notification));
}

void NotificationPanel::Update() {
    if (m_GivesWayTo && m_GivesWayTo->IsActiveInHierarchy()) {
        // The second flag keeps MakeWay from starting over on each frame while the panel slides
        // out.
        if (m_PanelIsShowing && !m_IsMakingWay) MakeWay();
        return;
    }
    // With time stopped no banner starts; it stays queued until time runs again.
    if (m_PanelIsShowing || m_NotificationsToShow.empty() || Time::Scale() == 0.0f) return;
    // Keeps the content alive during the slide in, and marks it as not yet seen whole.
    m_Shown = Dequeue();
    if (m_Shown) ShowPanel(*m_Shown);
}

std::shared_ptr<const INotifiable> NotificationPanel::Dequeue() {
    if (m_NotificationsToShow.empty()) return nullptr;
    auto next = std::move(m_NotificationsToShow.front());
    m_NotificationsToShow.pop_front();
    return next;
}

/// Back to the head of the queue, unless it was already on its way out.
void NotificationPanel::MakeWay() {
    m_IsMakingWay = true;
    // The slide under way must stop first, or two tweens would move the panel at once and its
    // callback could still follow.
    Tweens::Kill(this);
    // With A sliding in and B waiting, the queue becomes A, B, so A is shown again first. Once
    // PanelShown has cleared m_Shown, nothing is put back.
    if (m_Shown) m_NotificationsToShow.push_front(std::exchange(m_Shown, nullptr));
    Tweens::LocalMoveX(GetTransform(), 0.0f, MAKE_WAY_TIME)
        .SetId(this)
        .SetEase(Ease::InCubic)
        .OnComplete({this, &NotificationPanel::PanelHidden});
}

void NotificationPanel::PanelHidden() {
    m_PanelIsShowing = false;
    m_IsMakingWay = false;
}

void NotificationPanel::ShowPanel(const INotifiable& notification) {
    m_PanelIsShowing = true;
    const bool isEvent = notification.AtlasName().empty();
    // A mission banner whose index lies outside the slots, such as -1, shows neither icon and
    // keeps only its title.
    const bool hasSlot = notification.Index() >= 0 && notification.Index() < MissionDataManager::MISSIONS_SLOT;

    m_EventIcon->GetGameObject()->SetActive(isEvent);
    m_MissionIconParent->SetActive(!isEvent && hasSlot);
    if (isEvent) {
        m_EventIcon->SetCurrentEvent();
    } else if (hasSlot && m_MissionIconMeshFilter && m_IconRender) {
        MissionsUtilities::ShowSlotIcon(notification.Index(), m_MissionIconMeshFilter, m_IconRender);
    }
    m_TitleText->UpdateText(notification.Title());

    // The resting place is x = 0 and the shown place is minus the width: a width of 300 slides the
    // panel to -300 and later back to 0.
    Tweens::LocalMoveX(GetTransform(), -PanelWidth(), INTRO_ANIMATION_TIME)
        .SetId(this)
        .SetEase(Ease::OutBack)
        .OnComplete({this, &NotificationPanel::PanelShown});
}

void NotificationPanel::PanelShown() {
    m_Shown = nullptr;  // seen whole
    if (m_OnShownSFX) AudioManager::Instance()->PlaySFXClamped(m_OnShownSFX, 0.1f);
    // The delay is the time the banner stands still. With both slides the whole passage takes 0.45
    // + 0.9 + 0.45 = 1.8 seconds.
    Tweens::LocalMoveX(GetTransform(), 0.0f, OUTRO_ANIMATION_TIME)
        .SetId(this)
        .SetDelay(PANEL_SHOW_TIME)
        .SetEase(Ease::InBack)
        .OnComplete({this, &NotificationPanel::PanelHidden});
}

void MissionNotificationUpdater::Describe(Fields<MissionNotificationUpdater>& fields) {
    fields.Required("m_NotificationPanel", &MissionNotificationUpdater::m_NotificationPanel);
}

void MissionNotificationUpdater::Awake() {
    MissionDataManager::Instance()->OnRefreshed.Add(this, &MissionNotificationUpdater::OnMissionsRefreshed);
}

void MissionNotificationUpdater::OnDestroy() {
    if (!MissionDataManager::IsInstanceNull()) MissionDataManager::Instance()->OnRefreshed.RemoveAll(this);
}

void MissionNotificationUpdater::OnMissionsRefreshed() {
    const auto manager = MissionDataManager::Instance();
    for (const auto& mission : manager->Missions()) {
        // The manager refreshes again and again while a mission stays completed, so the saved mark
        // is what limits it to one banner.
        if (!mission || !mission->IsCompleted() || manager->GetHasShownInGameNotification(mission->Index())) continue;
        // The mission itself is queued, so its title is read when the banner starts, not now.
        m_NotificationPanel->AddNotification(mission);
        // Marked on queueing rather than on showing, or the next refresh would queue the same
        // mission again while it waits.
        manager->SetShowedInGameNotification(mission->Index(), true);
    }
}

}  // namespace TavixStudios::Velkar
