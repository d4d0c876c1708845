/*
 * Runs the age gate popup from the flow's request to its closing. OnViewLoaded applies the request
 * to the gate, picks the challenge and subscribes; a result from the gate is stored and turned
 * into a flow action, and CloseView later unsubscribes, logs and hands the stored result to the
 * request's callback. While it is up, the view changes two global settings, multi-touch and the
 * shared random generator, and puts back the values it saved. The two companions at the end apply
 * an overriding style and link the gate's keys with the close button for directional navigation.
 */
#include "services/settings/agegate/AgeGateView.h"

#include <cctype>
#include <cstdint>

#include "core/touch/TouchManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveManager.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using Keys = AgeGateFlowParameterKeys;
using TavixStudios::TavixUI::NavigationGroup;
using TavixStudios::TavixUI::NavigationLayout;
namespace SelectableExtensions = TavixStudios::TavixUI::SelectableExtensions;
using TavixStudios::TavixUI::Views::TXUIView;

ENGINE_CLASS(AgeGateView, TXUIView);
ENGINE_CLASS(QZAgeGateTXUIView, AgeGateView);
ENGINE_CLASS(AgeGateNavigationLayout, NavigationLayout);

// ---- view

void AgeGateView::Describe(Fields<AgeGateView>& fields) {
    fields.Optional("m_AgeGate", &AgeGateView::m_AgeGate);
}

void AgeGateView::Awake() {
    TXUIView::Awake();
    // Searches inactive children as well, so a UI that is hidden at this point is found.
    m_UI = GetComponentInChildren<IAgeGateViewUI>(Search::IncludeInactive);
    // One finger at a time while a grown-up answers, and no touch that began before the gate goes on under it.
    m_InputMultitouchEnabledValue = Input::MultiTouchEnabled();
    // The old value has to be read before this call, because CloseView restores it; read
    // afterwards, it would be false every time.
    Input::SetMultiTouchEnabled(false);
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->CancelAllTouches();
}

// Accepts a kind as a name, an enum value or a number. DEFAULT stands for "the request names
// none", and OnViewLoaded then falls back to the location's or the configured kind.
AgeGate::eChallengeType AgeGateView::ParseChallengeType(const Value& value) {
    if (value.IsNull()) return AgeGate::eChallengeType::DEFAULT;
    if (const auto name = value.TryAs<std::string>()) return AgeGate::GetChallengeType(*name);
    if (const auto type = value.TryAs<AgeGate::eChallengeType>()) return *type;
    if (const auto index = value.TryAs<int>()) return static_cast<AgeGate::eChallengeType>(*index);
    return AgeGate::eChallengeType::DEFAULT;
}

void AgeGateView::TriggerFlowAction(std::string_view action, const Table& parameters) {
    if (action.empty() || FlowManager::IsInstanceNull()) return;
    FlowManager::Instance()->TriggerAction(action, parameters);
}

void AgeGateView::SetChallengeType(AgeGate::eChallengeType type) {
    if (m_AgeGate) m_AgeGate->SetChallengeType(type);
}

// Like the other setters that go to m_UI, this has no effect before Awake has found a UI, or when
// the view has none.
void AgeGateView::SetChallengeMessageActive(bool isActive) {
    if (m_UI) m_UI->SetShowChallengeMessage(isActive);
}

void AgeGateView::SetCloseButtonActive(bool isActive) {
    if (m_UI) m_UI->SetShowCloseButton(isActive);
}

void AgeGateView::SetFullScreenCloseButtonEnabled(bool isEnabled) {
    if (m_UI) m_UI->SetFullScreenCloseButtonEnabled(isEnabled);
}

void AgeGateView::SetNoteMessageActive(bool isActive) {
    if (m_UI) m_UI->SetShowLeavingAppDisclaimer(isActive);
}

void AgeGateView::SetShowTitle(bool isShown) {
    if (m_UI) m_UI->SetShowTitle(isShown);
}

void AgeGateView::OnViewLoaded(const Table& parameters) {
    TXUIView::OnViewLoaded(parameters);
    // The question must not repeat from one opening to the next.
    BackupRandomState();
    // Must follow the backup, which would otherwise save the clock's seed, and must come before
    // the challenge is chosen further down.
    ReseedRandom();

    // A missing callback, or one of another type, becomes null, which is why OpenView and
    // CloseView test before calling.
    m_Opened = parameters.Get(Keys::OPENED_ACTION).AsOr<Action<>>(nullptr);
    m_Closed = parameters.Get(Keys::CLOSED_ACTION).AsOr<Action<AgeGate::eResult>>(nullptr);
    m_Location = FromViewKey();
    m_ViewLoadedParameters = parameters.Get(Keys::PARAMETER);
    // Closing without any result from the gate therefore reports a cancellation.
    m_Result = AgeGate::eResult::CANCELLED;

    // Applies a switch only when the request holds a bool for it. A missing key leaves the current
    // setting alone, which is different from passing false.
    const auto flag = [&](std::string_view key, auto apply) {
        if (const auto value = parameters.Get(key).TryAs<bool>()) apply(*value);
    };
    if (m_AgeGate) flag(Keys::SAVE_BIRTHYEAR, [&](bool value) { m_AgeGate->SetSaveBirthYear(value); });
    flag(Keys::SHOW_CHALLENGE_MESSAGE, [&](bool value) { SetChallengeMessageActive(value); });
    flag(Keys::SHOW_CLOSE_BUTTON, [&](bool value) { SetCloseButtonActive(value); });
    flag(Keys::FULL_SCREEN_CLOSE_BUTTON, [&](bool value) { SetFullScreenCloseButtonEnabled(value); });
    if (m_AgeGate) flag(Keys::SHOW_RESULT_MESSAGE, [&](bool value) { m_AgeGate->SetShowResultMessage(value); });
    flag(Keys::SHOW_LEAVING_NOTE, [&](bool value) { SetNoteMessageActive(value); });
    flag(Keys::SHOW_TITLE, [&](bool value) { SetShowTitle(value); });
    if (const auto location = parameters.Get(Keys::AGE_GATE_FIRING_LOCATION).TryAs<std::string>()) {
        m_FiringLocation = *location;
        // Upper case makes "store" and "Store" share one save key and one event name. The unsigned
        // char cast is needed because toupper is undefined for negative char values other than
        // EOF.
        for (char& c : m_FiringLocation) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (m_AgeGate) {
        m_AgeGate->SetChallengeParameters(
            parameters.Get(Keys::CHALLENGE_PARAMETERS).AsOr<std::shared_ptr<Table>>(nullptr));
        if (const Ref<IAgeGateLabels> labels = m_AgeGate->Labels()) {
            const auto note = parameters.Get(Keys::NOTE_MESSAGE).TryAs<std::string>();
            labels->SetBottomTitle(note ? AgeGateUtilities::GetLocalizedText(*note, "AGEGATE_LEAVING_APP")
                                        : AgeGateUtilities::GetLocalizedText("AGEGATE_LEAVING_APP", ""));
        }
    }

    const AgeGate::eChallengeType type = ParseChallengeType(parameters.Get(Keys::CHALLENGE_TYPE));
    if (m_AgeGate) {
        // A kind that the request names wins over the place's, which wins over the configured one. The gate has
        // not had its first frame yet, so the question is made here, on the clock's seed, and the request's limit
        // below applies to it.
        if (!m_FiringLocation.empty()) m_AgeGate->CheckOverrideLocation(m_FiringLocation);
        // Three cases: a named kind is set directly; with none, a location that already produced a
        // challenge is left as it is; otherwise the gate's own kind is set again, so that a
        // challenge is made from it.
        if (type != AgeGate::eChallengeType::DEFAULT)
            m_AgeGate->SetChallengeType(type);
        else if (m_FiringLocation.empty() || !m_AgeGate->Challenge())
            m_AgeGate->SetChallengeType(m_AgeGate->ChallengeType());
        // A missing, zero or negative limit keeps the gate's own.
        const int attempts = parameters.Get(Keys::MAX_ATTEMPTS).AsOr<int>(0);
        if (attempts > 0) m_AgeGate->SetMaxRetryCount(attempts);
        m_AgeGate->ResultReceived.Add(this, &AgeGateView::OnAgeGateResultReceived);
    }
    if (m_UI) m_UI->CloseButtonAction.Add(this, &AgeGateView::OnCloseReleased);
    m_IsSubscribed = true;
    // The kind is read back from the gate because a request for DEFAULT has been resolved by now.
    // For location "STORE" the name is "STORE.AgeGate.", the kind, then ".Open".
    TavixTelemetry::LogEvent(fmt::format("{}AgeGate.{}.Open", m_FiringLocation.empty() ? "" : m_FiringLocation + ".",
                                         EnumName(m_AgeGate ? m_AgeGate->ChallengeType() : type)));
}

void AgeGateView::OpenView(const Table& parameters) {
    TXUIView::OpenView(parameters);
    if (m_Opened) m_Opened();
}

// Does not close the view itself: it asks the flow to, and CloseView reports m_Result later.
// FAILED and CANCELLED both trigger "CLOSE", so a listener that must tell them apart reads RESULT
// from the table.
void AgeGateView::OnAgeGateResultReceived(AgeGate::eResult result) {
    m_Result = result;
    if (result == AgeGate::eResult::SUCCESS && !m_FiringLocation.empty()) CountSuccess(m_FiringLocation);
    Table results;
    results.Set(Keys::PARAMETER, m_ViewLoadedParameters);
    results.Set(Keys::RESULT, result);
    TriggerFlowAction(result == AgeGate::eResult::SUCCESS ? FlowActionKeys::SUCCESS : FlowActionKeys::CLOSE, results);
}

// The first success at "STORE" loads the default 0, saves 1 under "AGE_GATE_SUCCESSES_STORE" and
// sets the user property "STORE_AgeGateSuccess" to "1".
void AgeGateView::CountSuccess(const std::string& location) {
    const std::string key = std::string(AGE_GATE_SUCCESSES_SAVE_KEY) + "_" + location;
    const int count = SaveManager::Instance()->Load(key, 0) + 1;
    SaveManager::Instance()->Save(key, count);
    Table properties;
    properties.Set(fmt::format(fmt::runtime(TELEMETRY_USER_PROPERTY_AGE_GATE_SUCCESS), location),
                   std::to_string(count));
    TavixTelemetry::SetUserProperties(properties);
}

void AgeGateView::LogClosed() {
    Table parameters;
    parameters.Set("result", EnumName(m_Result));
    parameters.Set("type", EnumName(m_AgeGate ? m_AgeGate->ChallengeType() : AgeGate::eChallengeType::DEFAULT));
    // The view key noted at loading stands in when the request gave no firing location.
    parameters.Set("location", m_FiringLocation.empty() ? m_Location : m_FiringLocation);
    const AgeGateChallenge* challenge = m_AgeGate ? m_AgeGate->Challenge() : nullptr;
    parameters.Set("failedAttempts", std::to_string(challenge ? challenge->FailedAttemptsCount() : 0));
    TavixTelemetry::LogEvent("AgeGate", parameters);
}

// Leaves m_Result untouched, so the close button reports CANCELLED unless the gate has already
// delivered a result.
void AgeGateView::OnCloseReleased() {
    TriggerFlowAction(FlowActionKeys::CLOSE, {});
}

// The flag makes a repeated call harmless and skips the removal for a view that never finished
// loading.
void AgeGateView::Unsubscribe() {
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    if (m_AgeGate) m_AgeGate->ResultReceived.Remove(this, &AgeGateView::OnAgeGateResultReceived);
    if (m_UI) m_UI->CloseButtonAction.Remove(this, &AgeGateView::OnCloseReleased);
}

void AgeGateView::CloseView(const Table& parameters) {
    // Comes first so that a result or a press on the close button during closing can't trigger
    // another flow action.
    Unsubscribe();
    // The request's parameter may be of any type; the message is sent only if it holds a reference
    // to a game object that is set.
    if (const auto object = m_ViewLoadedParameters.TryAs<Ref<GameObject>>(); object && *object) {
        const auto action = parameters.Get("ACTION").TryAs<std::string>();
        (*object)->SendMessage(Messages::CLOSED, action ? Value(*action) : Value());
    }
    TXUIView::CloseView(parameters);
    LogClosed();
    // The member is emptied before the call, so closing again, even from inside the callback, does
    // not report a second time.
    const Action<AgeGate::eResult> closed = std::exchange(m_Closed, nullptr);
    if (closed) closed(m_Result);
    Input::SetMultiTouchEnabled(m_InputMultitouchEnabledValue);
}

void AgeGateView::OnViewClosed() {
    TXUIView::OnViewClosed();
    // Sets back whatever m_RandomState holds, so it relies on the backup that OnViewLoaded took.
    RestoreRandomState();
}

void AgeGateView::BackupRandomState() {
    m_RandomState = Random::GetState();
}

void AgeGateView::ReseedRandom() {
    // Keeps the low 32 bits of the tick count, the part that changes fastest: 4294967301 ticks
    // give the seed 5. The seed may come out negative.
    Random::InitState(static_cast<int>(static_cast<std::uint32_t>(DateTime::Now().Ticks())));
}

void AgeGateView::RestoreRandomState() {
    Random::SetState(m_RandomState);
}

// ---- companions

void QZAgeGateTXUIView::Describe(Fields<QZAgeGateTXUIView>& fields) {
    fields.Optional("m_OverrideStyle", &QZAgeGateTXUIView::m_OverrideStyle);
}

void QZAgeGateTXUIView::OnViewLoaded(const Table& parameters) {
    AgeGateView::OnViewLoaded(parameters);
    // Set after the base class has handled the request, so that this style is the last one
    // applied.
    if (m_OverrideStyle) SetStyle(m_OverrideStyle);
}

void AgeGateNavigationLayout::Describe(Fields<AgeGateNavigationLayout>& fields) {
    fields.Optional("m_NavigationGroups", &AgeGateNavigationLayout::m_NavigationGroups);
    fields.Optional("m_CloseButton", &AgeGateNavigationLayout::m_CloseButton);
}

// The group's own links are made first, because the loop below recognises keys without an upward
// neighbour by their empty selectOnUp. Inactive groups are skipped, so hidden keys are not linked
// by this pass.
void AgeGateNavigationLayout::UpdateNavigationLinks() {
    for (const Ref<NavigationGroup>& group : m_NavigationGroups) {
        if (!group || !group->GetGameObject()->IsActiveInHierarchy()) continue;
        group->UpdateNavigationLinks();
        if (!m_CloseButton) continue;
        const auto& selectables = group->Selectables();
        // This is a copy; the changes take effect only through SetNavigation. With several active
        // groups, the downward link of the last one in m_NavigationGroups remains.
        Navigation close = m_CloseButton->GetNavigation();
        close.mode = NavigationMode::Explicit;
        close.selectOnDown = SelectableExtensions::FindNearestSelectable(m_CloseButton, selectables);
        m_CloseButton->SetNavigation(close);
        for (const Ref<Selectable>& selectable : selectables) {
            // Skips the close button, which would otherwise link to itself, and keys that already
            // lead up to another key. In two rows of three linked by the group, only the upper
            // three get the close button.
            if (!selectable || selectable == m_CloseButton || selectable->GetNavigation().selectOnUp) continue;
            Navigation navigation = selectable->GetNavigation();
            navigation.selectOnUp = m_CloseButton;
            selectable->SetNavigation(navigation);
        }
    }
}
