#pragma once

#include <array>

#include "core/time/VelkarTimer.h"
#include "ui/flow/screens/View.h"

namespace Engine {
class Camera;
class MeshRenderer;
class RenderTexture;
class TimelineDirector;
}  // namespace Engine
class ActionUIButton;
class BoundedText;
class HighlightLocalizedText;
class LocalizedText;
class ScrollItemController;

namespace TavixStudios::Velkar::WorldWideEvents {

class EventIcon;
class TierVisual;

/// Shows the event and a list of its tiers, and hands out the crates that are owed. An event that has ended is shown
/// once more, paid, hidden and replaced by the next. The list is drawn by a camera of its own into a texture, which a
/// quad shows between two markers.
class EventsView final : public View {
public:
    static constexpr std::string_view REQUIREMENT_PROGRESS_TEXT_FORMAT = "{0}/{1}";
    static constexpr std::string_view NO_INTERNET_MSG_KEY = "NO_INTERNET2_POPUP_MSG_2";
    static constexpr std::string_view NO_EVENT_MSG = "There are currently no events";
    static constexpr std::string_view NEXT_EVENT_TIME_MSG = "Next event in: ";
    static constexpr int SCROLL_INDEX_OFFSET = 2;
    static constexpr float SCROLL_SPEED = 1000.0f;

    /// From the view the screen was opened from to the action that returns there.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> VIEW_TO_ACTION_KEY{{
        {"CHARACTER_SELECT", "GO_TO_CHARACTER_SELECT"},
        {"MISSIONS", "GO_TO_MISSIONS"},
        {"EVENTS", "GO_TO_EVENTS"},
        {"BOOSTS", "GO_TO_BOOSTS"},
        {"BOSS_LEADERBOARD", "GO_TO_BOSS_LEADERBOARD"},
        {"STORE", "GO_TO_STORE"},
    }};
    /// Hero select for a view that has no entry.
    static std::string ActionBackTo(std::string_view previousView);

    static void Describe(Engine::Fields<EventsView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

    int CurrentTierIndex() const { return m_CurrentTierIndex; }

private:
    void Update() override;
    void OnViewOpened() override;
    void OnFocusGain() override;

    void InitializeVisuals();
    void InitializeCratesVisuals(int minTier, int maxTier, const std::vector<int>& scoreRequirements,
                                 const std::string& requirementDescriptionFormat);
    void DeactivateCards();
    void InitializeRenderTexture();
    void InitializeNoEventVisuals();
    void InitializeNoInternetVisuals();
    void HideTimeLeft();
    void ShowEventTexts(bool show);
    void PlaceList();
    void ScrollToCurrentItem();
    void ScrollTo(int index);
    void OnScrollFinished();
    void UpdateTimeLeft();
    void OnCurrentEventExpired();
    void GiveRewards();
    void OnCompletePreviousEventTimelineFinished();
    void StartHidePreviousEventTimeline();
    void OnHidePreviousEventFinished();
    void StartRevealNewEventTimeline();
    void OnRevealNewEventFinished();
    void ClearList();
    /// Has each track whose name holds `marker` animate the entry that the name's last digit gives.
    void BindListTracks(Engine::TimelineDirector& director, std::string_view marker, bool skipBeyondList);
    void CloseEventsWindow();

    Engine::Ref<BoundedText> m_TimeLeftText;
    Engine::Ref<LocalizedText> m_TimeLeftDescription;
    Engine::Ref<HighlightLocalizedText> m_EventNameText;
    Engine::Ref<BoundedText> m_EventDescription1Text;
    Engine::Ref<BoundedText> m_EventDescription2Text;
    Engine::Ref<TierVisual> m_CurrentTierVisual;
    std::vector<Engine::Ref<TierVisual>> m_CompletedTierVisuals;
    std::vector<Engine::Ref<TierVisual>> m_InactiveTierVisuals;
    std::vector<Engine::Ref<TierVisual>> m_CollectedTierVisuals;
    Engine::Ref<ScrollItemController> m_Scroller;
    Engine::Ref<HighlightLocalizedText> m_Title;
    Engine::Ref<LocalizedText> m_NoEventText;
    Engine::Ref<EventIcon> m_EventVisual;
    Engine::Ref<Engine::Transform> m_CameraMax;
    Engine::Ref<Engine::Transform> m_CameraMin;
    Engine::Ref<Engine::Camera> m_ScrollerCamera;
    Engine::Ref<Engine::MeshRenderer> m_ScrollerQuad;
    Engine::Ref<Engine::TimelineDirector> m_CompletePreviousEventTimeline;
    Engine::Ref<Engine::TimelineDirector> m_FlyingCrateTimeline;
    Engine::Ref<Engine::TimelineDirector> m_HidePreviousEventTimeline;
    Engine::Ref<Engine::TimelineDirector> m_RevealNewEventTimeline;
    Engine::Ref<ActionUIButton> m_CloseButton;
    // The frames of the two states, which come and go with their texts.
    Engine::Ref<Engine::GameObject> m_EventPanel;
    Engine::Ref<Engine::GameObject> m_NoEventPanel;

    bool m_WaitingForCompletePreviousTimeline = false;
    bool m_WaitingForFlyingCrateTimeline = false;
    bool m_WaitingForHidePreviousTimeline = false;
    bool m_WaitingForRevealTimeline = false;
    int m_CurrentTierIndex = 0;
    int m_FirstCollectedIndex = -1;
    VelkarTimer m_TimeLeftTimer{0.0f, false};
    std::string m_PreviousView;
    Engine::Owned<Engine::RenderTexture> m_ListTexture;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
