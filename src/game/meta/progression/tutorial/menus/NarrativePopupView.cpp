/*
 * Steps a timeline forward by hand each frame, stops it at a cut-off until the player taps or
 * presses back, then jumps to the outro and plays to the end. Awake prepares the first picture,
 * OnViewOpened starts playback, and Update does the stepping. Two flags tell Update and Skip which
 * part is running. Reaching the end marks the narrative as seen and closes the view.
 */
#include "engine/animation/timeline/TimelineDirector.h"
#include "persistence/save/SaveManager.h"
#include "presentation/effects/text/TextOutline.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

/// Tells the story: one timeline, played by hand, which holds until the player taps and then goes on from its outro.
class NarrativePopupView final : public View {
public:
    static constexpr float CUTOFF_TIME = 2.5f;
    static constexpr float OUTRO_START_TIME = 3.75f;

    static void Describe(Fields<NarrativePopupView>& fields);

private:
    void Awake() override;
    void Update() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void Skip();

    Ref<TimelineDirector> m_Director;
    Ref<UIButton> m_SkipButton;
    std::vector<Ref<TextOutline>> m_Glows;
    bool m_IsWaitingForUserInput = false;
    bool m_IsDoingOutro = false;
};

ENGINE_CLASS(NarrativePopupView, View);

void NarrativePopupView::Describe(Fields<NarrativePopupView>& fields) {
    fields.Required("m_Director", &NarrativePopupView::m_Director);
    fields.Required("m_SkipButton", &NarrativePopupView::m_SkipButton);
    fields.Optional("m_Glows", &NarrativePopupView::m_Glows);
}

void NarrativePopupView::Awake() {
    View::Awake();
    m_SkipButton->ButtonFiredResponse.Add(this, &NarrativePopupView::Skip);
    FlowManager::Instance()->SetOnBackButtonPressed({this, &NarrativePopupView::Skip});
    for (const Ref<TextOutline>& glow : m_Glows) glow->Initialize();
    m_Director->SetUpdateMode(DirectorUpdateMode::Manual);
    m_Director->SetTime(0.0f);
    // Manual mode needs an explicit evaluation, so this shows the picture at time zero before
    // playback starts.
    m_Director->Evaluate();
}

void NarrativePopupView::OnViewOpened() {
    View::OnViewOpened();
    m_Director->Play();
}

void NarrativePopupView::OnViewClosed() {
    View::OnViewClosed();
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
}

void NarrativePopupView::Update() {
    if (!m_Director->IsPlaying()) return;

    // The timeline holds still from the cut-off to the outro, so a frame that passes the cut-off shows it.
    m_Director->SetTime(m_Director->Time() + Time::DeltaTime());
    m_Director->Evaluate();

    // A frame that goes from 2.49 to 2.51 pauses here and is set back to 2.5. The outro flag is
    // needed because the outro starts at 3.75, which is also past the cut-off and would otherwise
    // pause again.
    if (m_Director->Time() >= CUTOFF_TIME && !m_IsWaitingForUserInput && !m_IsDoingOutro) {
        m_IsWaitingForUserInput = true;
        m_Director->Pause();
        m_Director->SetTime(CUTOFF_TIME);
    } else if (m_Director->Time() >= m_Director->Duration()) {
        // Set only at the end of the timeline, so a view closed earlier doesn't count as seen.
        SaveManager::Instance()->SetFTUXHasSeenNarrative(true);
        m_Director->Stop();
        FlowManager::Instance()->TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
    }
}

void NarrativePopupView::Skip() {
    // Taps before the cut-off do nothing, and a tap during the outro can't send it back to its
    // start.
    if (!m_IsWaitingForUserInput) return;
    m_IsWaitingForUserInput = false;
    m_IsDoingOutro = true;
    m_Director->SetTime(OUTRO_START_TIME);
    m_Director->Resume();
}
