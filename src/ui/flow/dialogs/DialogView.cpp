/*
 * Fills a popup's labels from its parameter table, and adds a variant that plays an intro and can
 * redirect the action taken over it. Labels are blanked on waking and written on loading, where
 * texts not given are skipped. The animated variant reads its redirect after the labels, holds
 * back the base opening sequence until a timer of the intro's length is done, and may swap the
 * parameters when it closes.
 */
#include "ui/flow/dialogs/DialogView.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Strings.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"
#include "presentation/effects/electricity/ElectricityPath.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;
using Tavix::Localization::Services::ILocalizationService;

ENGINE_CLASS(DialogView, View);
ENGINE_CLASS(AnimatedDialogView, DialogView);

void DialogView::Describe(Fields<DialogView>& fields) {
    fields.Optional("m_Title", &DialogView::m_Title);
    fields.Optional("m_Message", &DialogView::m_Message);
    fields.Optional("m_SingleMessage", &DialogView::m_SingleMessage);
    fields.Optional("m_YesButton", &DialogView::m_YesButton);
    fields.Optional("m_NoButton", &DialogView::m_NoButton);
}

void DialogView::Awake() {
    View::Awake();
    // ClearText is needed here, because SetText ignores empty texts and would leave the labels'
    // initial contents showing.
    for (const Ref<BoundedText>& text : {m_Title, m_Message, m_SingleMessage, m_YesButton, m_NoButton}) ClearText(text);
}

std::string DialogView::GetText(const Table& parameters, std::string_view key) const {
    const std::string* text = parameters.Get(key).TryAs<std::string>();
    return text ? Strings::Replace(*text, "\\n", "\n") : std::string();
}

void DialogView::SetText(const Ref<BoundedText>& textMesh, const std::string& text) const {
    if (textMesh && !text.empty()) textMesh->UpdateText(text);
}

std::string DialogView::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

void DialogView::ClearText(const Ref<BoundedText>& textMesh) {
    if (textMesh) textMesh->UpdateText("");
}

void DialogView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    const bool isLocalized = parameters.Get("IS_LOCALIZED").AsOr<bool>(false);
    const auto read = [&](std::string_view key) {
        const std::string text = GetText(parameters, key);
        // The key is its own default, so without a localization service the dialog shows the key
        // and not a blank. Empty texts are not looked up.
        return isLocalized && !text.empty() ? GetLocalizedText(text, text) : text;
    };

    const std::string message = read("MESSAGE");
    const std::string title = read("TITLE");
    // True when exactly one of the two is given. A message "Saved" without a title goes to the
    // single label; with the title "Game" each goes to its own. With neither, the other branch
    // runs and writes nothing.
    if (message.empty() != title.empty()) {
        SetText(m_SingleMessage, message.empty() ? title : message);
    } else {
        SetText(m_Title, title);
        SetText(m_Message, message);
    }
    SetText(m_YesButton, read("YES_BUTTON"));
    SetText(m_NoButton, read("NO_BUTTON"));
}

void AnimatedDialogView::Describe(Fields<AnimatedDialogView>& fields) {
    fields.Optional("m_Intro", &AnimatedDialogView::m_Intro);
    fields.Optional("m_EdgeElectricity", &AnimatedDialogView::m_EdgeElectricity);
    fields.Optional("m_ElectricityDamageEffect", &AnimatedDialogView::m_ElectricityDamageEffect);
}

void AnimatedDialogView::OnViewLoaded(const Table& parameters) {
    DialogView::OnViewLoaded(parameters);
    if (!parameters.Contains("REDIRECT_TO_VIEW")) return;

    m_RedirectToView = parameters.Get("REDIRECT_TO_VIEW").AsOr<std::string>("");
    // Without a target view the remaining redirect keys are not read.
    if (m_RedirectToView.empty()) return;
    // The parameters count only when given as a shared table; other values leave the member as it
    // was.
    if (const auto* redirected = parameters.Get("REDIRECT_TO_PARAMETERS").TryAs<std::shared_ptr<Table>>()) {
        m_RedirectParameters = *redirected;
    }
    m_RedirectOnAction = parameters.Get("REDIRECT_ON_ACTION").AsOr<std::string>("");
}

std::string AnimatedDialogView::RedirectFor(std::string_view actionKey) const {
    // An empty action key matches every action. With "OK" as the key, asking for "OK" gives the
    // target view and asking for "BACK" gives an empty string.
    const bool applies = m_RedirectOnAction.empty() || m_RedirectOnAction == actionKey;
    return applies ? m_RedirectToView : std::string();
}

void AnimatedDialogView::CloseView(const Table& parameters) {
    // The redirect's table replaces the caller's parameters altogether and is not merged with
    // them. The flow is asked for the last action only when there is such a table and it is tied
    // to one action.
    const bool handsOn = m_RedirectParameters && (m_RedirectOnAction.empty() ||
                                                  FlowManager::Instance()->LastUsedActionKey() == m_RedirectOnAction);
    View::CloseView(handsOn ? *m_RedirectParameters : parameters);
}

void AnimatedDialogView::StartOpeningSequence() {
    for (const Ref<BoundedText>& text : GetComponentsInChildren<BoundedText>(Search::IncludeInactive)) {
        text->ForceRefresh();
    }
    if (m_Intro) m_Intro->Play();
    // Old registrations go first, so starting the sequence again does not run the next step twice.
    m_Timer.m_OnDone.RemoveAll(this);
    m_Timer.m_OnDone.Add(this, &AnimatedDialogView::EnableElectricityAndStart);
    // Without an intro the wait is zero. Update drives the timer.
    m_Timer.Start(m_Intro ? m_Intro->Duration() : 0.0f);
}

void AnimatedDialogView::EnableElectricityAndStart() {
    for (const Ref<ElectricityPath>& edge : m_EdgeElectricity) {
        if (edge) edge->SetEnabled(true);
    }
    if (m_ElectricityDamageEffect) m_ElectricityDamageEffect->SetEnabled(true);
    // The base sequence starts here and not in the override above, so the view does not go on
    // opening before the intro's time is up.
    View::StartOpeningSequence();
}
