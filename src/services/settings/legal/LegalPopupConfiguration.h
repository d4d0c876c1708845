#pragma once

#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/settings/configurations/ExternalLogo.h"
#include "services/settings/configurations/UrlMap.h"

namespace Tavix::LegalRequirements::Popup {

/// One link under the notice's message.
class PopupItem {
public:
    explicit PopupItem(const Engine::Table& item);

    /// The label's localization key.
    const std::string& Text() const { return m_Text; }
    const TavixStudios::Configurations::JSON::LocalizedUrl& UrlMap() const { return m_UrlMap; }
    bool UseAgeGate() const { return m_UseAgeGate; }

private:
    std::string m_Text;
    TavixStudios::Configurations::JSON::LocalizedUrl m_UrlMap;
    bool m_UseAgeGate = true;
};

/// The document "LegalPopup": the notice that is shown once per version of the game and of its message.
class LegalPopupConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    using ExternalLogo = TavixStudios::Settings::Configurations::ExternalLogo;
    static constexpr std::string_view CONFIG_FILENAME = "LegalPopup";

    struct Defaults {
        /// Shown and tappable, behind a gate. The rating board's page is the document's to give.
        static const ExternalLogo& ESRB();
    };

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    bool DidUpdateFromServer() const { return true; }

    bool Enabled() const { return m_Enabled; }
    const std::string& TitleKey() const { return m_TitleKey; }
    const std::string& MessageKey() const { return m_MessageKey; }
    const std::vector<PopupItem>& Links() const { return m_Links; }
    bool ShowESRB() const { return m_ShowESRB; }
    bool ShowCloseButton() const { return m_ShowCloseButton; }
    bool InternalForceShow() const { return m_InternalForceShow; }
    const ExternalLogo& ESRBLogo() const { return m_ESRBLogo; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    bool m_Enabled = false;
    std::string m_TitleKey;
    std::string m_MessageKey;
    std::vector<PopupItem> m_Links;
    bool m_ShowESRB = true;
    bool m_ShowCloseButton = false;
    bool m_InternalForceShow = false;
    ExternalLogo m_ESRBLogo = Defaults::ESRB();
};

}  // namespace Tavix::LegalRequirements::Popup
