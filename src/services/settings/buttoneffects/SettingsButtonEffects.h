#pragma once

#include <memory>

#include "services/settings/agegate/AgeGate.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "ui/flow/toolkit/TXUIButtonEffect.h"

namespace Engine {
class TextAsset;
}

namespace TavixStudios::Settings::Views {

/// What takes the settings record from the settings screen.
class ISettingsConfigurable {
public:
    virtual ~ISettingsConfigurable() = default;
    virtual void SetConfiguration(const Engine::Ref<Configurations::SettingsConfiguration>& configuration) = 0;
};

}  // namespace TavixStudios::Settings::Views

namespace TavixStudios::Settings::ButtonEffects {

using Configurations::SettingsConfiguration;

/// On release: a precondition, an optional parental gate, then the action.
class AgeGateButtonEffect : public TavixStudios::TavixUI::TXUIButtonEffect, public Views::ISettingsConfigurable {
public:
    static void Describe(Engine::Fields<AgeGateButtonEffect>& fields);

    void SetConfiguration(const Engine::Ref<SettingsConfiguration>& configuration) override;
    bool UseAgeGate() const { return m_UseAgeGate; }
    void SetUseAgeGate(bool isUsed) { m_UseAgeGate = isUsed; }
    const std::string& AgeGateFlowAction() const { return m_AgeGateFlowAction; }
    void SetAgeGateFlowAction(std::string action) { m_AgeGateFlowAction = std::move(action); }
    AgeGate::eChallengeType ChallengeType() const { return m_ChallengeType; }

protected:
    void OnButtonReleased(TavixStudios::TavixUI::ITXUIButton& button) override;
    void OnConfigurationUpdated(
        const Engine::Ref<TavixStudios::TavixUI::Configurations::TavixUIConfiguration>& configuration) override;

    virtual bool ArePreconditionsSatisfied() { return true; }
    /// Everything that leaves the game needs the internet; without it the player is told so.
    static bool IsInternetReachable();
    virtual void OnAgeGateCancellation() {}
    virtual void OnAgeGateFailure() {}
    virtual void OnAgeGateSuccess() {}

    std::string m_AgeGateFlowAction = "GO_TO_AGE_GATE";
    Engine::Ref<SettingsConfiguration> m_Configuration;
    AgeGate::eChallengeType m_ChallengeType = AgeGate::eChallengeType::DEFAULT;
    bool m_ShowLeavingAgeGate = true;
    bool m_UseAgeGate = true;
};

/// Opens one of the record's outside pages, in the browser or in the web view.
class OpenUrlButtonEffect : public AgeGateButtonEffect {
public:
    static void Describe(Engine::Fields<OpenUrlButtonEffect>& fields);

protected:
    bool ArePreconditionsSatisfied() override { return IsInternetReachable(); }
    void OnAgeGateSuccess() override;
    virtual void OpenUrl(const std::string& url, bool useNativeView);
    virtual std::string ProcessJavascript(const std::string& originalSource) const { return originalSource; }

    Configurations::eUrlType m_UrlType = Configurations::eUrlType::NONE;
    bool m_UseNativeWebView = false;
    Engine::Ref<Engine::TextAsset> m_JavascriptSource;
};

/// A page that, where no web view exists, has its text in a dialog.
class UrlAltPopupButtonEffect : public OpenUrlButtonEffect {
public:
    struct FlowActions {
        static constexpr std::string_view CLOSE = "CLOSE";
    };
    static void Describe(Engine::Fields<UrlAltPopupButtonEffect>& fields);

    virtual std::string Title() const = 0;
    virtual std::string Text() const = 0;
    void OpenAlternatePopup() const;

protected:
    /// A page that the record does not give shows its text instead, where there is one.
    void OpenUrl(const std::string& url, bool useNativeView) override;

    bool m_IsMessageTextScrollable = true;
};

class PrivacyPolicyButtonEffect final : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override;
    std::string Text() const override;
};

class UserAgreementButtonEffect final : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override;
    std::string Text() const override;
};

/// Hands the device's description to a help page's script.
class HelpAndFaqOpenUrlButtonEffect final : public UrlAltPopupButtonEffect {
public:
    static constexpr std::string_view ESCAPED_NEWLINE = "\\n";
    static constexpr std::string_view JAVASCRIPT_FORMAT = "var tavixFormData='{0}';\n{1}";

    std::string Title() const override;
    std::string Text() const override;
    /// The system and the model, each escaped as the content of a quoted script string, joined by backslash-n.
    static std::string DeviceInformation();
    static std::string DeviceInformation(std::string_view system, std::string_view model);

protected:
    std::string ProcessJavascript(const std::string& originalSource) const override;
};

/// The content-rating board's logo, which the record may make tappable and gate.
class ESRBButtonEffect final : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return {}; }
    std::string Text() const override { return {}; }

protected:
    void Awake() override;
    void OnButtonReleased(TavixStudios::TavixUI::ITXUIButton& button) override;
    void OpenUrl(const std::string& url, bool useNativeView) override;
};

/// The studio's other games have no page of their own here.
class MoreAppsButtonEffect final : public AgeGateButtonEffect {
protected:
    bool ArePreconditionsSatisfied() override { return IsInternetReachable(); }
    void OnAgeGateSuccess() override;
};

class RateThisAppButtonEffect final : public AgeGateButtonEffect {
protected:
    bool ArePreconditionsSatisfied() override { return IsInternetReachable(); }
    void OnAgeGateSuccess() override;
};

/// Colours the store banner's pictures and texts with its button's state.
class StoreButtonEffect final : public TavixStudios::TavixUI::TXUIButtonEffect,
                                public TavixStudios::TavixUI::ITXUIStylable {
public:
    static void Describe(Engine::Fields<StoreButtonEffect>& fields);

    void SetStyle(Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> style) override;
    void SetGraphics();
    void SetStoreGraphics();
    void SetStoreText();

private:
    void OnButtonPressed(TavixStudios::TavixUI::ITXUIButton& button) override;
    void OnButtonReleased(TavixStudios::TavixUI::ITXUIButton& button) override;
    void OnButtonSelected(TavixStudios::TavixUI::ITXUIButton& button) override;
    void OnButtonDeselected(TavixStudios::TavixUI::ITXUIButton& button) override;
    void Apply(Engine::Color Engine::ColorBlock::*state);

    TavixStudios::TavixUI::Styles::TXUIStyleResource::eStyleMask m_DefaultStyleMask =
        TavixStudios::TavixUI::Styles::TXUIStyleResource::eStyleMask::Default;
    TavixStudios::TavixUI::PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> m_Style;
    std::vector<Engine::Ref<Engine::Transform>> m_StoreGraphicAnchors;
    std::vector<Engine::Ref<Engine::Transform>> m_StoreTextAnchors;
    TavixStudios::TavixUI::Styles::TXUIStyleResource::eStyleMask m_ActiveStyleMask =
        TavixStudios::TavixUI::Styles::TXUIStyleResource::eStyleMask::Default;
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIImage>> m_StoreGraphics;
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIText>> m_StoreTexts;
    Engine::ColorBlock m_ButtonColors = Engine::ColorBlock::Default();
    Engine::ColorBlock m_TextColors = Engine::ColorBlock::Default();
};

}  // namespace TavixStudios::Settings::ButtonEffects
