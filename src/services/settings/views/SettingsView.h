#pragma once

#include "services/settings/agegate/AgeGate.h"
#include "services/settings/buttoneffects/SettingsButtonEffects.h"
#include "ui/flow/screens/ViewComponent.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"
#include "ui/flow/toolkit/TXUIView.h"
#include "ui/widgets/buttons/UIButton.h"

namespace TavixStudios::Settings::Views {

namespace Sections {
class SettingsSection;
}

/// The settings screen: a list of rows that the settings record shapes.
class SettingsView final : public TavixStudios::TavixUI::Views::TXUIView {
public:
    static void Describe(Engine::Fields<SettingsView>& fields);
    /// The cameras that stay on while the screen is up.
    static const std::vector<std::string>& IGNORED_CAMERAS();

    void SetConfiguration(const Engine::Ref<Configurations::SettingsConfiguration>& configuration);
    void UpdateEnabledSections();

private:
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnFocusGain() override;
    void OnConfigurationUpdated(Configurations::SettingsConfiguration& configuration);
    void ApplyConfiguration(const Engine::Ref<Configurations::SettingsConfiguration>& configuration);
    void AddCustomButtons();

    Engine::Ref<Configurations::SettingsConfiguration> m_Configuration;
    Engine::Ref<Engine::Transform> m_Content;
    std::vector<Engine::Ref<Sections::SettingsSection>> m_Sections;
};

/// The title and the way home.
class SettingsHeader final : public Engine::Component,
                             public ISettingsConfigurable,
                             public TavixStudios::TavixUI::ITXUIStylable {
public:
    struct DefaultKeys {
        static constexpr std::string_view LANDSCAPE = "SETTINGS_TITLE_LABEL";
        static constexpr std::string_view PORTRAIT = "SETTINGS_TITLE_LABEL_PORTRAIT";
    };
    SettingsHeader() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SettingsHeader>& fields);

    void SetConfiguration(const Engine::Ref<Configurations::SettingsConfiguration>& configuration) override;
    void SetStyle(Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> style) override;

private:
    void Awake() override;

    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_Background;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_TitleText;
    std::string m_LandscapeLocalizationKey = std::string(DefaultKeys::LANDSCAPE);
    std::string m_PortraitLocalizationKey = std::string(DefaultKeys::PORTRAIT);
    Engine::Ref<TavixStudios::TavixUI::FlowButtonEffect> m_HomeButtonFlowEffect;
};

/// The game's version, at the foot of the list.
class SettingsVersionText final : public Engine::Component {
public:
    static constexpr int PORTRAIT_FONT_SIZE = 28;
    SettingsVersionText() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SettingsVersionText>& fields);

private:
    void Awake() override;

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
};

/// Shows the advertisements row again each time the screen has the focus back.
class AdvertisementsSectionViewComponent final : public ViewComponent {
public:
    static void Describe(Engine::Fields<AdvertisementsSectionViewComponent>& fields);
    void OnFocusGain() override;

private:
    Engine::Ref<Engine::GameObject> m_SectionContainer;
};

/// The remote configuration's sandbox name, which players never see.
class SwrveSandboxText final : public Engine::Component {
public:
    SwrveSandboxText() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SwrveSandboxText>& fields);

private:
    void Awake() override;

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
};

/// Kept for scenes that still hold one: the list no longer moves away from a notch, so it removes itself.
class SettingsNotchDodger final : public Engine::Component {
public:
    SettingsNotchDodger() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SettingsNotchDodger>& fields) {}

private:
    void Awake() override;
};

/// The way into a screen that may want a grown-up first, such as the gear on hero select.
class InfoMenuButton final : public UIButton {
public:
    static constexpr std::string_view GATE_TYPE_NAME = "Settings";
    static void Describe(Engine::Fields<InfoMenuButton>& fields);

    void OnButtonFire() override;

private:
    void OnGatePassed();

    AgeGate::eChallengeType m_AgeGateChallengeType = AgeGate::eChallengeType::DEFAULT;
    bool m_ShowLeavingAgeGate = true;
};

}  // namespace TavixStudios::Settings::Views
