/*
 * Declares the legal notice's dialog with the button effects and the link component that it is
 * made of. LegalPromptView creates the links and hands each its PopupItem through Setup; the link
 * stores the address and the gate choice in its OpenLinkButtonEffect, which uses them when
 * pressed. ESRBButtonEffect replaces the press handler and the telemetry but keeps OpenURL.
 */
#pragma once

#include "ui/flow/dialogs/DialogPromptView.h"
#include "ui/flow/toolkit/TXUIButtonEffect.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

namespace Tavix::LegalRequirements::Popup {

// Declared only, which is enough for the references here; the source file includes the full
// definition before using a member.
class PopupItem;
class LegalPopupConfiguration;

/// What a link of the notice is set up from.
class ILegalPopupUIElement {
public:
    virtual ~ILegalPopupUIElement() = default;
    virtual void Setup(const PopupItem& item) = 0;
};

/// Opens a page in the web view, behind a parental gate where the link asks for one.
class OpenLinkButtonEffect : public TavixStudios::TavixUI::TXUIButtonEffect {
public:
    // Both the event's name and the name of its one property, whose value is the link's text.
    static constexpr std::string_view LINK = "Link";
    static void Describe(Engine::Fields<OpenLinkButtonEffect>& fields);

    const std::string& URL() const { return m_URL; }
    void SetURL(std::string url) { m_URL = std::move(url); }
    bool UseAgeGate() const { return m_UseAgeGate; }
    void SetUseAgeGate(bool isUsed) { m_UseAgeGate = isUsed; }

protected:
    void OnButtonPressed(TavixStudios::TavixUI::ITXUIButton& button) override;
    // Reached from a press, directly or after the gate's success. It also calls LogTelemetry, so
    // an override takes over that duty.
    virtual void OpenURL();
    virtual void LogTelemetry();

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
    // Set by LegalLink::Setup for a link, and again at each press for the logo.
    std::string m_URL;
    // Starts as true, so an effect whose data leaves it out asks for the gate.
    bool m_UseAgeGate = true;
    std::map<std::string, std::string> m_TelemetryParameters;
};

/// The rating board's logo in the notice.
class ESRBButtonEffect final : public OpenLinkButtonEffect {
public:
    static constexpr std::string_view LOGO = "Logo";
    static constexpr std::string_view ESRB = "ESRB";

protected:
    void OnButtonPressed(TavixStudios::TavixUI::ITXUIButton& button) override;
    void LogTelemetry() override;
};

/// Reports the confirmation.
class TelemetryEventButtonEffect final : public TavixStudios::TavixUI::TXUIButtonEffect {
protected:
    void OnButtonReleased(TavixStudios::TavixUI::ITXUIButton& button) override;
};

/// One link under the notice's message.
class LegalLink final : public Engine::Component, public ILegalPopupUIElement {
public:
    LegalLink() : Component(Passive{}) {}
    static void Describe(Engine::Fields<LegalLink>& fields);
    void Setup(const PopupItem& item) override;

private:
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
    Engine::Ref<OpenLinkButtonEffect> m_ButtonEffect;
};

/// The legal notice's dialog, with its links and logo.
class LegalPromptView final : public TavixStudios::TavixUI::Views::Dialogs::DialogPromptView {
public:
    static constexpr std::string_view LEGAL_CONFIG = "LEGAL_CONFIG";
    static void Describe(Engine::Fields<LegalPromptView>& fields);

    template <class T>
    static void SetupElements(const std::vector<PopupItem>& items, const Engine::Ref<Engine::GameObject>& parent,
                              const Engine::Ref<Engine::Transform>& anchor,
                              const Engine::Ref<Engine::GameObject>& original);

private:
    void OnViewLoaded(const Engine::Table& parameters) override;
    void CloseView(const Engine::Table& parameters) override;
    void OnCloseButtonReleased(TavixStudios::TavixUI::ITXUIButton& button) override;

    // Hidden as a whole when there are no links; the copies themselves are created under
    // m_LinkAnchor.
    Engine::Ref<Engine::GameObject> m_LinkParent;
    Engine::Ref<Engine::Transform> m_LinkAnchor;
    Engine::Ref<Engine::GameObject> m_LinkPrefab;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_ESRBLogo;
    // Holds the multi-touch setting between OnViewLoaded and CloseView. Closing before a load
    // would turn multi-touch on, because of the starting value.
    bool m_HandleMultiTouchCachedValue = true;
};

}  // namespace Tavix::LegalRequirements::Popup
