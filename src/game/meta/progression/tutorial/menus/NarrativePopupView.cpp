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
    void ShowAt(float time);

    Ref<TimelineDirector> m_Director;
    Ref<UIButton> m_SkipButton;
    std::vector<Ref<TextOutline>> m_Glows;
    float m_Time = 0.0f;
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
    for (const Ref<TextOutline>& glow : m_Glows) glow->Initialize();
    m_Director->SetUpdateMode(DirectorUpdateMode::Manual);
    ShowAt(0.0f);
}

void NarrativePopupView::OnViewOpened() {
    View::OnViewOpened();
    FlowManager::Instance()->SetOnBackButtonPressed({this, &NarrativePopupView::Skip});
    m_Director->Play();
}

void NarrativePopupView::OnViewClosed() {
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    View::OnViewClosed();
}

void NarrativePopupView::Update() {
    if (State() != eStateId::OPENED || m_IsWaitingForUserInput) return;

    const float end = m_IsDoingOutro ? m_Director->Duration() : CUTOFF_TIME;
    ShowAt(std::min(m_Time + Time::DeltaTime(), end));
    if (m_Time < end) return;

    if (m_IsDoingOutro) {
        SaveManager::Instance()->SetFTUXHasSeenNarrative(true);
        FlowManager::Instance()->TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
    } else {
        m_IsWaitingForUserInput = true;
    }
}

void NarrativePopupView::Skip() {
    if (!std::exchange(m_IsWaitingForUserInput, false)) return;
    m_IsDoingOutro = true;
    ShowAt(OUTRO_START_TIME);
}

void NarrativePopupView::ShowAt(float time) {
    m_Time = time;
    m_Director->SetTime(time);
    m_Director->Evaluate();
}
