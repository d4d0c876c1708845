/*
 * Binds effects to the button or toggle on the same object and carries out their reactions to its
 * events. The base looks the button up in Awake, adds its four handlers in OnEnable and removes
 * them in OnDisable, so an effect only overrides the handlers it needs. Remote settings take a
 * second path: they reach OnConfigurationUpdated from Awake and from later updates, and of the
 * effects here only the flow one acts on them. Without a button the handlers are not added, and
 * missing managers, clips or images are skipped without an error.
 */
#include "ui/flow/toolkit/TXUIButtonEffect.h"

#include "engine/render/Sprite.h"
#include "media/audio/AudioManager.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIToggle.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using ButtonEffects::JSON::ButtonEffectsSettings;
using Configurations::TavixUIConfiguration;
using Initialization::TXUIInitializer;

ENGINE_CLASS(TXUIButtonEffect, Component);
ENGINE_CLASS(FlowButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(PressedButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(PressedImageButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(SoundButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(TelemetryButtonEffect, TXUIButtonEffect);

void TXUIButtonEffect::Describe(Fields<TXUIButtonEffect>& fields) {
    fields.Optional("m_ConfigID", &TXUIButtonEffect::m_ConfigID);
}

// Casts the stored component back to the button interface on every call. The result is null until
// Awake has found a button, so callers must check it.
ITXUIButton* TXUIButtonEffect::Button() const {
    return m_Button ? dynamic_cast<ITXUIButton*>(m_Button.Get()) : nullptr;
}

void TXUIButtonEffect::Awake() {
    if (const Ref<ITXUIButton> button = GetComponent<ITXUIButton>()) m_Button = button.As<Component>();
    // Added in Awake and not in OnEnable; OnDisable removes only the button handlers and leaves
    // this one in place.
    TXUIInitializer::ConfigurationUpdated().Add(
        this, [this](Ref<TavixUIConfiguration> configuration) { OnConfigurationUpdated(configuration); });
    // Applies settings that arrived before this object woke. With the subscription alone the
    // effect would have to wait for the next update.
    if (const Ref<TavixUIConfiguration> configuration = TXUIInitializer::Configuration())
        OnConfigurationUpdated(configuration);
}

void TXUIButtonEffect::OnEnable() {
    ITXUIButton* button = Button();
    if (!button) return;
    button->Deselected.Add(this, &TXUIButtonEffect::OnButtonDeselected);
    button->Pressed.Add(this, &TXUIButtonEffect::OnButtonPressed);
    button->Released.Add(this, &TXUIButtonEffect::OnButtonReleased);
    button->Selected.Add(this, &TXUIButtonEffect::OnButtonSelected);
}

void TXUIButtonEffect::OnDisable() {
    ITXUIButton* button = Button();
    if (!button) return;
    // Handlers are removed by owner, which pairs with the adds in OnEnable and keeps a later
    // enable from doubling them.
    button->Deselected.RemoveAll(this);
    button->Pressed.RemoveAll(this);
    button->Released.RemoveAll(this);
    button->Selected.RemoveAll(this);
}

void SerializeableKeyValuePair::Describe(Fields<SerializeableKeyValuePair>& fields) {
    fields.Optional("m_Key", &SerializeableKeyValuePair::m_Key);
    fields.Optional("m_Value", &SerializeableKeyValuePair::m_Value);
}

void FlowButtonEffect::Describe(Fields<FlowButtonEffect>& fields) {
    fields.Optional("m_Action", &FlowButtonEffect::m_Action);
    fields.Optional("m_Parameters", &FlowButtonEffect::m_Parameters);
}

// Stops at the first repeated key: the pairs a=1, b=2, a=3 throw on the third, and no partial
// table is returned.
std::optional<Table> FlowButtonEffect::ToDictionary(const std::vector<SerializeableKeyValuePair>& parameters) {
    if (parameters.empty()) return std::nullopt;
    Table table;
    for (const SerializeableKeyValuePair& pair : parameters) {
        if (table.Contains(pair.m_Key)) Detail::ThrowDuplicateKey(pair.m_Key);
        table.Set(pair.m_Key, pair.m_Value);
    }
    return table;
}

void FlowButtonEffect::TriggerFlowAction(const std::string& action,
                                         const std::vector<SerializeableKeyValuePair>& parameters) {
    // An empty action returns before the parameters are looked at, so a repeated key is not
    // reported for it.
    if (action.empty()) return;
    std::optional<Table> table;
    try {
        table = ToDictionary(parameters);
    } catch (const std::exception& error) {
        // A repeated key drops the whole action; it is not triggered with part of its parameters.
        Log::Error("The flow action {} has a parameter twice: {}", action, error.what());
        return;
    }
    if (FlowManager::IsInstanceNull()) return;
    // An empty parameter list gives no table, which is turned into an empty one here.
    FlowManager::Instance()->TriggerAction(action, table.value_or(Table{}), nullptr, LoadSceneMode::Additive);
}

void FlowButtonEffect::OnButtonReleased(ITXUIButton& button) {
    TriggerFlowAction(m_Action, m_Parameters);
}

// Replaces the action only when the settings hold an entry for m_ConfigID with a non-empty flow
// action. Otherwise the present action stays, whether it came from the fields, SetAction or an
// earlier update.
void FlowButtonEffect::OnConfigurationUpdated(const Ref<TavixUIConfiguration>& configuration) {
    if (!configuration) return;
    const auto& settings = configuration->ButtonEffectsSettings();
    const auto found = settings.find(m_ConfigID);
    if (found != settings.end() && !found->second.FlowAction().empty()) m_Action = found->second.FlowAction();
}

void PressedButtonEffect::Describe(Fields<PressedButtonEffect>& fields) {
    fields.Optional("m_TXUIImage", &PressedButtonEffect::m_TXUIImage);
    Color32Field(fields, "m_HighlightedColor", &PressedButtonEffect::m_HighlightedColor);
}

void PressedButtonEffect::OnButtonPressed(ITXUIButton& button) {
    // Only an exactly black image is tinted. A second press during the tint finds the highlight
    // colour instead of black and changes nothing.
    if (!m_TXUIImage || m_TXUIImage->GetColor() != Color::Black) return;
    m_PreviousColor = Color::Black;
    m_TXUIImage->SetColor(m_HighlightedColor);
}

// Until the first tint m_PreviousColor is white, so a release or deselection before that leaves
// the image's colour alone.
void PressedButtonEffect::Restore() {
    if (m_TXUIImage && m_PreviousColor == Color::Black) m_TXUIImage->SetColor(m_PreviousColor);
}

void PressedImageButtonEffect::Describe(Fields<PressedImageButtonEffect>& fields) {
    fields.Optional("m_Image", &PressedImageButtonEffect::m_Image);
    fields.Optional("m_PressedImage", &PressedImageButtonEffect::m_PressedImage);
}

void PressedImageButtonEffect::Awake() {
    // The base must still run, since it finds the button that OnEnable subscribes to.
    TXUIButtonEffect::Awake();
    // The sprite is read once, so ShowOriginal brings back the one the image had at this moment,
    // not one set later.
    if (m_Image) m_OriginalSprite = m_Image->GetSprite();
    if (m_PressedImage)
        m_PressedSprite = TavixStudios::TavixUI::Extensions::Texture2DExtensions::ToSprite(m_PressedImage);
}

void PressedImageButtonEffect::OnButtonPressed(ITXUIButton& button) {
    if (m_Image) m_Image->SetSprite(m_PressedSprite.Get());
}

void PressedImageButtonEffect::ShowOriginal() {
    if (m_Image) m_Image->SetSprite(m_OriginalSprite);
}

void SoundButtonEffect::Describe(Fields<SoundButtonEffect>& fields) {
    fields.Optional("m_PressedSoundEffect", &SoundButtonEffect::m_PressedSoundEffect);
    fields.Optional("m_ReleasedSoundEffect", &SoundButtonEffect::m_ReleasedSoundEffect);
}

void SoundButtonEffect::PlaySoundEffect(const Ref<AudioClip>& clip) {
    if (!clip || AudioManager::IsInstanceNull()) return;
    AudioManager::Instance()->PlayUISFX(clip);
}

void TelemetryButtonEffect::Describe(Fields<TelemetryButtonEffect>& fields) {
    fields.Optional("m_EventName", &TelemetryButtonEffect::m_EventName);
    fields.Optional("m_LogDeselectedEvent", &TelemetryButtonEffect::m_LogDeselectedEvent);
    fields.Optional("m_LogPressedEvent", &TelemetryButtonEffect::m_LogPressedEvent);
    fields.Optional("m_LogReleasedEvent", &TelemetryButtonEffect::m_LogReleasedEvent);
    fields.Optional("m_LogSelectedEvent", &TelemetryButtonEffect::m_LogSelectedEvent);
    fields.Optional("m_PrependUserType", &TelemetryButtonEffect::m_PrependUserType);
    fields.Optional("m_Parameters", &TelemetryButtonEffect::m_Parameters);
}

void TelemetryButtonEffect::OnButtonDeselected(ITXUIButton& button) {
    Log(m_LogDeselectedEvent, DESELECTED);
}
void TelemetryButtonEffect::OnButtonPressed(ITXUIButton& button) {
    Log(m_LogPressedEvent, PRESSED);
}
void TelemetryButtonEffect::OnButtonReleased(ITXUIButton& button) {
    Log(m_LogReleasedEvent, RELEASED);
}
void TelemetryButtonEffect::OnButtonSelected(ITXUIButton& button) {
    Log(m_LogSelectedEvent, SELECTED);
}

void TelemetryButtonEffect::Log(bool isLogged, std::string_view type) {
    if (isLogged) LogEvent(type);
}

// Joins the parts with the two delimiters: the name Shop and the type Tapped give
// Paid.Shop_Tapped, or Shop_Tapped when m_PrependUserType is off.
std::string TelemetryButtonEffect::FormatEventName(std::string_view eventName, std::string_view eventType) const {
    std::string name = m_PrependUserType ? GetUserTypeName() + std::string(TOKEN_DELIMITER) : std::string();
    return name + std::string(eventName) + std::string(STATE_DELIMITER) + std::string(eventType);
}

// The toggle state is written into m_Parameters itself, so it replaces the value from the previous
// event and remains in the map afterwards. With no button the cast yields null and no state is
// added.
void TelemetryButtonEffect::LogEvent(std::string_view eventTypeName) {
    if (eventTypeName.empty()) return;
    // A toggle's events tell the state that it is about to take.
    if (const auto* toggle = dynamic_cast<const TXUIToggle*>(Button()))
        m_Parameters.insert_or_assign(std::string(TOGGLED), toggle->IsOn() ? "False" : "True");
    LogEvent(FormatEventName(m_EventName, eventTypeName), m_Parameters, false);
}

void TelemetryButtonEffect::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters,
                                     bool ignoreWhitelist) {
    if (eventName.empty()) return;
    TelemetryParameters table;
    // The map's string pairs are copied one by one into the table type that the telemetry call
    // takes.
    for (const auto& [key, value] : parameters) table.Set(key, value);
    TavixTelemetry::LogEvent(eventName, table);
}

}  // namespace TavixStudios::TavixUI
