#pragma once

#include "services/settings/buttoneffects/SettingsButtonEffects.h"
#include "ui/flow/toolkit/TXUIExpandableLayoutElement.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"
#include "ui/flow/toolkit/TXUIToggle.h"

namespace Tavix::Localization::Services {
class ILocalizationService;
}
namespace Tavix::Localization::Locales {
class Locale;
}

namespace TavixStudios::Settings::Views::Sections {

using Configurations::SettingsConfiguration;

/// One row of the settings screen. It shows itself when the record enables its id.
class SettingsSection : public TavixStudios::TavixUI::TXUIExpandableSection,
                        public ISettingsConfigurable,
                        public TavixStudios::TavixUI::ITXUIStylable {
public:
    static void Describe(Engine::Fields<SettingsSection>& fields);

    void SetConfiguration(const Engine::Ref<SettingsConfiguration>& configuration) override;
    void SetStyle(Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> style) override;
    /// Shows or hides the row's container.
    virtual void UpdateEnabledStatus();
    virtual bool IsSectionEnabled() const;
    void SetSectionActive(bool isActive);
    const std::string& SectionId() const { return m_SectionId; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Initialize(const Engine::Ref<SettingsConfiguration>& configuration) {}
    virtual void RegisterDelegates() {}
    virtual void UnregisterDelegates() {}

    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_Background;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Label;
    Engine::Ref<Engine::GameObject> m_SectionContainer;
    std::string m_SectionId;
    Engine::Ref<SettingsConfiguration> m_Configuration;
};

/// A row with a switch for one of the player's preferences.
class ToggleSwitchSection : public SettingsSection {
public:
    static void Describe(Engine::Fields<ToggleSwitchSection>& fields);

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    virtual bool LoadState() const = 0;
    virtual void SaveState(bool isOn) = 0;

    Engine::Ref<TavixStudios::TavixUI::TXUIToggleSwitch> m_ToggleSwitch;
};

class MusicSection final : public ToggleSwitchSection {
    bool LoadState() const override;
    void SaveState(bool isOn) override;
};

class SoundEffectsSection final : public ToggleSwitchSection {
    bool LoadState() const override;
    void SaveState(bool isOn) override;
};

class VoiceoversSection final : public ToggleSwitchSection {
    bool LoadState() const override;
    void SaveState(bool isOn) override;
};

/// The player's consent to advertisements, where the advertisement rules let it be changed.
class AdvertisementsSection final : public SettingsSection {
public:
    static void Describe(Engine::Fields<AdvertisementsSection>& fields);
    bool IsSectionEnabled() const override;

private:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnToggled(bool isOn);

    Engine::Ref<TavixStudios::TavixUI::TXUIToggleSwitch> m_AdvertisementsToggle;
};

/// The credits, given to the display when the row first opens after a record came.
class CreditsSection final : public SettingsSection {
public:
    static void Describe(Engine::Fields<CreditsSection>& fields);
    /// Each line that is a string key, capitals and underscores, in the current language; names stay as they are.
    static std::string Translated(const std::string& credits);

private:
    void Awake() override;
    void OnDestroy() override;
    void Initialize(const Engine::Ref<SettingsConfiguration>& configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnOpenStarted();
    void OnLocaleUpdated(const Tavix::Localization::Locales::Locale& locale);

    Engine::Ref<TavixStudios::TavixUI::TXUIExpandableLayoutElement> m_ExpandableSection;
    Engine::Ref<TavixStudios::TavixUI::TXUITextContent> m_ContentDisplay;
    Engine::Ref<TavixStudios::TavixUI::TXUIScrollRect> m_Scroller;
    std::string m_Content;
};

/// The questions and answers, in the current language.
class HowToPlaySection final : public SettingsSection {
public:
    static void Describe(Engine::Fields<HowToPlaySection>& fields);
    /// A bold line for each line of a question, then its answer, and a blank line between pairs.
    static std::string ToString(const Engine::OrderedMap<std::string, std::string>& questionsAndAnswers);

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Initialize(const Engine::Ref<SettingsConfiguration>& configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnOpenStarted();
    void OnLayoutCompleted() { m_IsConstraintsUpdateRequested = true; }
    void OnLocaleUpdated(const Tavix::Localization::Locales::Locale& locale);

    Engine::Ref<TavixStudios::TavixUI::TXUIExpandableLayoutElement> m_ExpandableSection;
    Engine::Ref<TavixStudios::TavixUI::TXUITextContent> m_ContentDisplay;
    bool m_IsConstraintsUpdateRequested = false;
    std::string m_Content;
};

/// Starts the game again, once the player has confirmed.
class ResetSection final : public SettingsSection {
public:
    static void Describe(Engine::Fields<ResetSection>& fields);
    bool IsSectionEnabled() const override;

private:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnResetReleased(TavixStudios::TavixUI::ITXUIButton& button);

    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_ResetButton;
};

/// A row whose button leads to the store screen.
class StoreSection final : public SettingsSection {
public:
    static void Describe(Engine::Fields<StoreSection>& fields);

private:
    void Initialize(const Engine::Ref<SettingsConfiguration>& configuration) override;

    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_StoreBannerBackground;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_StoreButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIBackground> m_DefaultBackground;
    Engine::Ref<Engine::Transform> m_BannerImageAnchor;
    Engine::Ref<Engine::Transform> m_BannerTextAnchor;
    Engine::Ref<Engine::GameObject> m_StoreBannerImage;
    Engine::Ref<Engine::GameObject> m_StoreBannerText;
    Engine::Owned<Engine::Material> m_BannerMaterial;
};

}  // namespace TavixStudios::Settings::Views::Sections
