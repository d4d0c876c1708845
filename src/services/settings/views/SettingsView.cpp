/*
 * Runs the settings screen and the button that leads to it. The view applies the current
 * configuration when it loads and each later one on the update event: it adds the custom rows,
 * passes the configuration to every configurable component below it, then applies the style.
 * Sections are shown or hidden after loading and again whenever the view regains focus. The menu
 * button opens the screen directly or behind an age gate, and small components fill the header and
 * version text.
 */
#include "services/settings/views/SettingsView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "platform/device/HardwareManager.h"
#include "platform/localization/Localization.h"
#include "platform/native/Utils.h"
#include "presentation/cameras/CameraManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "services/settings/views/SettingsSections.h"
#include "ui/flow/screens/FlowManager.h"

using TavixStudios::TavixUI::Styles::TXUIStyleResource;
using TavixStudios::TavixUI::Views::TXUIView;

namespace TavixStudios::Settings::Views {

using namespace Engine;
using Configurations::SettingsConfiguration;
using Initialization::SettingsInitializer;

ENGINE_CLASS(SettingsView, TXUIView);
ENGINE_CLASS(SettingsHeader, Component);
ENGINE_CLASS(SettingsVersionText, Component);
ENGINE_CLASS(InfoMenuButton, UIButton);
ENGINE_CLASS(AdvertisementsSectionViewComponent, ViewComponent);
ENGINE_CLASS(SwrveSandboxText, Component);
ENGINE_CLASS(SettingsNotchDodger, Component);

namespace {

// Inactive objects are included, because a hidden row must also receive its configuration and be
// found when it is to be shown again.
template <class T>
std::vector<Ref<T>> AllBelow(const Ref<GameObject>& root) {
    return root->GetComponentsInChildren<T>(Search::IncludeInactive);
}

}  // namespace

// ---- The screen ----

void SettingsView::Describe(Fields<SettingsView>& fields) {
    fields.Required("m_Content", &SettingsView::m_Content);
}

const std::vector<std::string>& SettingsView::IGNORED_CAMERAS() {
    static const std::vector<std::string> cameras{"GUICamera"};
    // Opening and closing pass this same list, so the cameras switched off are the ones switched
    // on again.
    return cameras;
}

void SettingsView::OnViewLoaded(const Table& parameters) {
    TXUIView::OnViewLoaded(parameters);
    SettingsInitializer::ConfigurationUpdated().Add(this, &SettingsView::OnConfigurationUpdated);
    ApplyConfiguration(SettingsInitializer::Configuration());
    // Gathered after the configuration is applied, since the custom rows added there may hold
    // sections too; their visibility is then settled by the call below.
    m_Sections = AllBelow<Sections::SettingsSection>(GetGameObject());
    UpdateEnabledSections();
}

void SettingsView::OnViewOpened() {
    TXUIView::OnViewOpened();
    CameraManager::Instance()->SetAllCamerasEnabled(false, IGNORED_CAMERAS());
}

void SettingsView::OnViewClosed() {
    TXUIView::OnViewClosed();
    CameraManager::Instance()->SetAllCamerasEnabled(true, IGNORED_CAMERAS());
    SettingsInitializer::ConfigurationUpdated().Remove(this, &SettingsView::OnConfigurationUpdated);
}

void SettingsView::OnFocusGain() {
    TXUIView::OnFocusGain();
    // What enables a row may have changed while another view had the focus, so each row is asked
    // again.
    UpdateEnabledSections();
}

void SettingsView::UpdateEnabledSections() {
    for (const Ref<Sections::SettingsSection>& section : m_Sections) {
        if (section) section->UpdateEnabledStatus();
    }
}

void SettingsView::OnConfigurationUpdated(SettingsConfiguration& configuration) {
    ApplyConfiguration(&configuration);
}

void SettingsView::ApplyConfiguration(const Ref<SettingsConfiguration>& configuration) {
    // With no configuration yet, the screen stays as authored until the update event brings one.
    if (!configuration) return;
    SetConfiguration(configuration);
    // Comes after SetConfiguration, so that rows just added are present when the style is applied.
    SetStyle(m_Style);
}

void SettingsView::SetConfiguration(const Ref<SettingsConfiguration>& configuration) {
    // AddCustomButtons reads this member, so it must be set first.
    m_Configuration = configuration;
    // The rows must exist before the search below, or their components would miss the
    // configuration.
    AddCustomButtons();
    for (const Ref<Component>& component : AllBelow<Component>(GetGameObject())) {
        // The interface is separate from Component, so the cast finds the components that
        // implement it and skips the rest.
        if (auto* configurable = dynamic_cast<ISettingsConfigurable*>(component.Get())) {
            configurable->SetConfiguration(configuration);
        }
    }
}

// Templates are named "Row" and a two-digit place, which is where they go; later rows are renumbered.
void SettingsView::AddCustomButtons() {
    for (const Ref<GameObject>& original : m_Configuration->CustomButtons()) {
        const Ref<GameObject> row = original ? Instantiate(original, m_Content) : nullptr;
        if (!row) continue;
        // Gives the row normal size under its new parent, whatever scale the template had.
        row->GetTransform()->SetLocalScale(Vector3(1.0f));
        const std::string name = row->Name();
        int index = -1;
        // "Row07" has five characters, and the two from position 3 give 7. "Row7" is too short and
        // keeps -1. Both characters are checked as digits first, so stoi cannot throw and the
        // place lies between 0 and 99.
        if (name.size() >= 5) {
            const std::string digits = name.substr(3, 2);
            if (std::isdigit(static_cast<unsigned char>(digits[0])) &&
                std::isdigit(static_cast<unsigned char>(digits[1]))) {
                index = std::stoi(digits);
            }
        }
        if (index < 0) {
            // A row without a place goes just before the last one. The new row is already counted:
            // with 10 children it takes index 8, leaving one behind it. The lower bound covers a
            // container that holds only this row.
            row->GetTransform()->SetSiblingIndex(std::max(0, m_Content->ChildCount() - 2));
            continue;
        }
        row->GetTransform()->SetSiblingIndex(index);
        // A row put at 3 pushes the former Row03 to 4, where it is renamed Row04, so names and
        // places agree again.
        for (int later = index + 1; later < m_Content->ChildCount(); ++later) {
            m_Content->Child(later)->GetGameObject()->SetName(Format("Row{0:00}", later));
        }
    }
}

// ---- Header and version ----

void SettingsHeader::Describe(Fields<SettingsHeader>& fields) {
    fields.Optional("m_Background", &SettingsHeader::m_Background);
    fields.Required("m_TitleText", &SettingsHeader::m_TitleText);
    fields.Optional("m_LandscapeLocalizationKey", &SettingsHeader::m_LandscapeLocalizationKey);
    fields.Optional("m_PortraitLocalizationKey", &SettingsHeader::m_PortraitLocalizationKey);
    fields.Optional("m_HomeButtonFlowEffect", &SettingsHeader::m_HomeButtonFlowEffect);
}

void SettingsHeader::Awake() {
    // Without a hardware manager the landscape key is used. The null test must come before
    // Instance().
    const bool isPortrait = !HardwareManager::IsInstanceNull() && HardwareManager::Instance()->IsPortrait();
    const std::string& key = isPortrait ? m_PortraitLocalizationKey : m_LandscapeLocalizationKey;
    // An empty key leaves the title with the text it was authored with.
    if (!key.empty()) m_TitleText->SetLocalizationKey(key);
}

void SettingsHeader::SetConfiguration(const Ref<SettingsConfiguration>& configuration) {
    if (configuration && m_HomeButtonFlowEffect) {
        m_HomeButtonFlowEffect->SetAction(configuration->HomeButtonFlowAction());
    }
}

void SettingsHeader::SetStyle(Ref<TXUIStyleResource> style) {
    if (!style) return;
    if (m_Background) m_Background->SetColor(Color(style->NeutralColor()));
    m_TitleText->SetColor(Color(style->PrimaryColor()));
}

void SettingsVersionText::Describe(Fields<SettingsVersionText>& fields) {
    fields.Required("m_Text", &SettingsVersionText::m_Text);
}

void SettingsVersionText::Awake() {
    const std::string version = Tavix::NativeUtilities::Utils::GetVersionLabelString();
    // An unknown version leaves the authored text and font size untouched.
    if (version.empty()) return;
    // The translated text serves as the format string, so each translation needs a placeholder for
    // the version to appear.
    m_Text->SetValue(Format(Tavix::Localization::GetText("SETTINGS_VERSION"), version));
    if (!HardwareManager::IsInstanceNull() && HardwareManager::Instance()->IsPortrait()) {
        m_Text->SetFontSize(PORTRAIT_FONT_SIZE);
    }
}

void AdvertisementsSectionViewComponent::Describe(Fields<AdvertisementsSectionViewComponent>& fields) {
    fields.Optional("m_SectionContainer", &AdvertisementsSectionViewComponent::m_SectionContainer);
}

void AdvertisementsSectionViewComponent::OnFocusGain() {
    ViewComponent::OnFocusGain();
    // Switched on at every focus gain, without asking whether a section is enabled.
    if (m_SectionContainer) m_SectionContainer->SetActive(true);
}

void SwrveSandboxText::Describe(Fields<SwrveSandboxText>& fields) {
    fields.Optional("m_Text", &SwrveSandboxText::m_Text);
}

void SwrveSandboxText::Awake() {
    if (m_Text) m_Text->GetGameObject()->SetActive(false);
}

void SettingsNotchDodger::Awake() {
    // Destroys only this component; the game object it sits on stays.
    Destroy(Ref<SettingsNotchDodger>(this));
}

// ---- The way in ----

void InfoMenuButton::Describe(Fields<InfoMenuButton>& fields) {
    fields.Optional("m_AgeGateChallengeType", &InfoMenuButton::m_AgeGateChallengeType);
    fields.Optional("m_ShowLeavingAgeGate", &InfoMenuButton::m_ShowLeavingAgeGate);
}

void InfoMenuButton::OnButtonFire() {
    UIButton::OnButtonFire();
    // A press while an advertisement is about to show is dropped, so the settings do not open over
    // it.
    if (Tavix::Advertisements::AdvertisementHelper::IsAttemptingToShowAd()) return;
    const Ref<SettingsConfiguration> settings = SettingsInitializer::Configuration();
    // Without settings, or when they ask for no gate, the button acts as if the gate had been
    // passed.
    if (!settings || !settings->ShouldUseAgeGate()) return OnGatePassed();

    const auto gate = AgeGateBuilder::Create();
    gate->SetChallengeType(m_AgeGateChallengeType);
    gate->SetShowLeavingAgeGate(m_ShowLeavingAgeGate);
    gate->FlowParameters().Set("entry_point", std::string(GATE_TYPE_NAME));
    gate->FlowParameters().Set("app_name", std::string(GATE_TYPE_NAME));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPoint, std::string(GATE_TYPE_NAME));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AppName, std::string(GATE_TYPE_NAME));
    // Everything is set and the listener added before the gate is shown, so even an immediate
    // success reaches OnGatePassed.
    gate->Succeeded.Add(this, &InfoMenuButton::OnGatePassed);
    gate->ShowAgeGate();
}

void InfoMenuButton::OnGatePassed() {
    // A button without an action key does nothing here.
    if (m_ActionKey.empty()) return;
    // Loaded additively, so the scene behind the settings stays.
    FlowManager::Instance()->TriggerAction(m_ActionKey, {}, nullptr, LoadSceneMode::Additive);
}

}  // namespace TavixStudios::Settings::Views
