/*
 * Declares the base that ties an effect to its button, and the effects built on it: flow actions,
 * tints, picture swaps, sounds and telemetry. The base owns the subscriptions and calls virtual
 * handlers, which do nothing unless an effect overrides them. Effects keep their own state and do
 * not refer to one another, so several can sit on one button.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIInitializer.h"

namespace Engine {
class AudioClip;
}

namespace TavixStudios::TavixUI {

class TXUIImage;

/// The base of what a button or toggle on the same object does when it is pressed, released, selected or
/// deselected. Its settings may be replaced remotely under `m_ConfigID`.
class TXUIButtonEffect : public Engine::Component {
public:
    static void Describe(Engine::Fields<TXUIButtonEffect>& fields);
    const std::string& ConfigID() const { return m_ConfigID; }

protected:
    // The effects have no per-frame work; they run from button events and configuration updates.
    TXUIButtonEffect() : Component(Passive{}) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The empty bodies let an effect override just the events it reacts to, though the base
    // subscribes to all four.
    virtual void OnButtonDeselected(ITXUIButton& button) {}
    virtual void OnButtonPressed(ITXUIButton& button) {}
    virtual void OnButtonReleased(ITXUIButton& button) {}
    virtual void OnButtonSelected(ITXUIButton& button) {}
    virtual void OnConfigurationUpdated(const Engine::Ref<Configurations::TavixUIConfiguration>& configuration) {}

    ITXUIButton* Button() const;

    // The key under which OnConfigurationUpdated looks up remote settings.
    std::string m_ConfigID;

private:
    // Held as a component and not as the button interface; Button() does the cast back.
    Engine::Ref<Engine::Component> m_Button;
};

// Parameters are kept as a list of these pairs, which can hold the same key twice;
// FlowButtonEffect::ToDictionary is where that is caught.
struct SerializeableKeyValuePair {
    static void Describe(Engine::Fields<SerializeableKeyValuePair>& fields);
    std::string m_Key;
    std::string m_Value;
};

/// Triggers a flow action on release.
class FlowButtonEffect final : public TXUIButtonEffect {
public:
    static void Describe(Engine::Fields<FlowButtonEffect>& fields);
    const std::string& Action() const { return m_Action; }
    // The new action lasts until a configuration update brings a non-empty one for the same
    // m_ConfigID.
    void SetAction(std::string action) { m_Action = std::move(action); }
    // Static, so a flow action can be triggered without a button or an effect object.
    static void TriggerFlowAction(const std::string& action, const std::vector<SerializeableKeyValuePair>& parameters);
    /// None for an empty list; a repeated key throws.
    static std::optional<Engine::Table> ToDictionary(const std::vector<SerializeableKeyValuePair>& parameters);

private:
    void OnButtonReleased(ITXUIButton& button) override;
    void OnConfigurationUpdated(const Engine::Ref<Configurations::TavixUIConfiguration>& configuration) override;

    std::string m_Action;
    std::vector<SerializeableKeyValuePair> m_Parameters;
};

/// Tints a black image while pressed.
class PressedButtonEffect final : public TXUIButtonEffect {
public:
    static void Describe(Engine::Fields<PressedButtonEffect>& fields);

private:
    // Deselection restores the colour too, so the tint also ends when no release arrives.
    void OnButtonDeselected(ITXUIButton& button) override { Restore(); }
    void OnButtonPressed(ITXUIButton& button) override;
    void OnButtonReleased(ITXUIButton& button) override { Restore(); }
    void Restore();

    Engine::Ref<TXUIImage> m_TXUIImage;
    // An opaque dark grey, near enough to black to read as a slight lightening of the image.
    Engine::Color32 m_HighlightedColor{53, 53, 53, 255};
    // White means that nothing has been tinted yet; Restore acts only once this is black.
    Engine::Color m_PreviousColor = Engine::Color::White;
};

/// Shows another picture while pressed.
class PressedImageButtonEffect final : public TXUIButtonEffect {
public:
    static void Describe(Engine::Fields<PressedImageButtonEffect>& fields);

private:
    void Awake() override;
    void OnButtonPressed(ITXUIButton& button) override;
    void OnButtonReleased(ITXUIButton& button) override { ShowOriginal(); }
    void OnButtonDeselected(ITXUIButton& button) override { ShowOriginal(); }
    void ShowOriginal();

    Engine::Ref<TXUIImage> m_Image;
    Engine::Ref<Engine::Texture> m_PressedImage;
    // Owned here because Awake creates it from m_PressedImage, while the original sprite is merely
    // referenced.
    Engine::Owned<Engine::Sprite> m_PressedSprite;
    Engine::Ref<Engine::Sprite> m_OriginalSprite;
};

/// Plays a sound on press and on release.
class SoundButtonEffect final : public TXUIButtonEffect {
public:
    static void Describe(Engine::Fields<SoundButtonEffect>& fields);
    Engine::Ref<Engine::AudioClip> PressedSoundEffect() const { return m_PressedSoundEffect; }
    Engine::Ref<Engine::AudioClip> ReleasedSoundEffect() const { return m_ReleasedSoundEffect; }
    static void PlaySoundEffect(const Engine::Ref<Engine::AudioClip>& clip);

private:
    void OnButtonPressed(ITXUIButton& button) override { PlaySoundEffect(m_PressedSoundEffect); }
    void OnButtonReleased(ITXUIButton& button) override { PlaySoundEffect(m_ReleasedSoundEffect); }

    Engine::Ref<Engine::AudioClip> m_PressedSoundEffect;
    Engine::Ref<Engine::AudioClip> m_ReleasedSoundEffect;
};

/// Logs the button's events by name.
class TelemetryButtonEffect final : public TXUIButtonEffect {
public:
    static void Describe(Engine::Fields<TelemetryButtonEffect>& fields);
    static constexpr std::string_view STATE_DELIMITER = "_";
    static constexpr std::string_view TOKEN_DELIMITER = ".";
    // The press is logged as Tapped, so the event name differs from the name of the constant.
    static constexpr std::string_view PRESSED = "Tapped";
    static constexpr std::string_view RELEASED = "Released";
    static constexpr std::string_view SELECTED = "Selected";
    static constexpr std::string_view DESELECTED = "Deselected";
    // A parameter key for toggles, not an event type like the four above.
    static constexpr std::string_view TOGGLED = "Toggled";
    static constexpr std::string_view PAID = "Paid";

    // Gives out the map itself: entries added through it go along with later events logged by this
    // effect.
    std::map<std::string, std::string>& Parameters() { return m_Parameters; }
    // Skips the per-event flags, which are checked only in Log, so a direct call logs even when
    // they are all off.
    void LogEvent(std::string_view eventTypeName);
    static void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters,
                         bool ignoreWhitelist);
    std::string FormatEventName(std::string_view eventName, std::string_view eventType) const;
    // Gives the same word for every user.
    static std::string GetUserTypeName() { return std::string(PAID); }

private:
    void OnButtonDeselected(ITXUIButton& button) override;
    void OnButtonPressed(ITXUIButton& button) override;
    void OnButtonReleased(ITXUIButton& button) override;
    void OnButtonSelected(ITXUIButton& button) override;
    void Log(bool isLogged, std::string_view type);

    std::string m_EventName;
    // All four flags start off, so button events are not logged until the fields switch them on.
    bool m_LogDeselectedEvent = false;
    bool m_LogPressedEvent = false;
    bool m_LogReleasedEvent = false;
    bool m_LogSelectedEvent = false;
    bool m_PrependUserType = true;
    std::map<std::string, std::string> m_Parameters;
};

}  // namespace TavixStudios::TavixUI
