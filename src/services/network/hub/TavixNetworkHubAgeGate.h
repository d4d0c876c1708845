#pragma once

#include <memory>
#include <string>

#include "services/network/core/NetworkUtilities.h"
#include "services/network/hub/TavixNetworkHub.h"
#include "services/settings/agegate/AgeGate.h"
#include "ui/flow/toolkit/TXUIView.h"

namespace TavixStudios::TavixUI {
class TXUIButton;
}
namespace TavixStudios::TavixUI {
class TXUIImage;
}
namespace TavixStudios::TavixUI {
class TXUIText;
}
namespace TavixStudios::TavixUI {
class ITXUIButton;
}

namespace Engine {
class ParticleSystem;
}

namespace TavixStudios::TavixNetwork {

/// The parental gate before the hub sends the player out of the game: the tapped app's picture and name.
class TavixNetworkHubAgeGate final : public Engine::Tracked {
public:
    static constexpr const char* IMAGE_SHAPE_GATE = "IMAGE_SHAPE_GATE";
    static constexpr const char* APP_NAME = "APP_NAME";
    static constexpr const char* EXTERNAL_URL = "EXTERNAL_URL";
    static constexpr const char* SHOULD_CHANGE_LAYER = "ShouldChangeLayer";

    /// The callback hears the result first; the gate then restores what it changed. False when the flow refused it.
    bool Show(const std::shared_ptr<CachedAd>& record, Engine::Action<AgeGate::eResult> resultCallback,
              const Engine::Ref<Engine::Texture>& iconTexture, const std::string& appTitle);
    void OnOpened();
    void OnClosed(AgeGate::eResult result);
    static void SetHubCameraEnabled(bool enabled);

private:
    DurationTracker m_DurationTracker;
    Engine::Action<> m_SavedAndroidBackButtonPressed;
    bool m_HasSavedBackButton = false;
};

/// Opens the vote on an app that the maker tests for interest.
class TavixNetworkHubUserInterestService {
public:
    enum class eLocation { Hub = 0, Drawer = 1 };
    friend ENGINE_ENUM(eLocation, Hub, Drawer);
    static constexpr const char* FLOW_ACTION = "GO_TO_USER_INTEREST_POPUP";

    static void PresentPopup(const Engine::Ref<Engine::Texture>& appImage, eLocation location,
                             TappableHubAsset::eType assetType);
    static Engine::Table& Parameters();
};

/// The vote's screen: like or dislike, a thank-you, and back after a moment.
class TavixNetworkHubUserInterestView final : public TavixStudios::TavixUI::Views::TXUIView {
public:
    static constexpr const char* APP_ICON_IMAGE = "APP_ICON_IMAGE";
    static constexpr const char* APP_MASK_IMAGE = "APP_MASK_IMAGE";
    static constexpr const char* LOCATION = "Location";
    static constexpr const char* ASSET_TYPE = "AssetType";
    static constexpr float WAIT_TIME_TO_CLOSE = 2.5f;
    static constexpr const char* LIKE_TEXT = "You're awesome, thanks for the feedback!";
    static constexpr const char* DISLIKE_TEXT = "Your feedback is much appreciated!";
    // The thanks in the player's language; the texts above where a string table lacks them.
    static constexpr const char* LIKE_TEXT_KEY = "USER_INTEREST_LIKED";
    static constexpr const char* DISLIKE_TEXT_KEY = "USER_INTEREST_DISLIKED";

    struct PopUpAsset {
        Engine::Ref<Engine::Texture> Image;
        Engine::Ref<Engine::Texture> Mask;
        TappableHubAsset::eType Type = TappableHubAsset::eType::None;
    };

    static void Describe(Engine::Fields<TavixNetworkHubUserInterestView>& fields);

    void OnYesButtonReleased(TavixStudios::TavixUI::ITXUIButton& button);
    void OnNoButtonReleased(TavixStudios::TavixUI::ITXUIButton& button);
    void OnPromptClosed();
    void LogTelemetry(const std::string& response) const;
    TavixNetworkHubUserInterestService::eLocation Location() const { return m_Location; }

    Engine::Event<const PopUpAsset&> PopupImageReceived;

protected:
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnDestroy() override;

private:
    Engine::Routine ShowUpVotePopup();
    Engine::Routine ShowDownVotePopup();
    Engine::Routine Vote(const char* key, const char* text, const char* response, bool celebrate);

    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_YesButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_NoButton;
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    Engine::Ref<Engine::GameObject> m_Payoff;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_PayOffText;
    TavixNetworkHubUserInterestService::eLocation m_Location = TavixNetworkHubUserInterestService::eLocation::Hub;
    Engine::RoutineHandle m_Routine;
    bool m_IsClosing = false;
};

/// One picture of the vote: shown only for the kind of creative that it was made for.
class UIUserInterestAsset final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIUserInterestAsset>& fields);
    void SetImage(const TavixNetworkHubUserInterestView::PopUpAsset& asset);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<TavixNetworkHubUserInterestView> m_UserInterestView;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_TargetImage;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::Ico;
};

}  // namespace TavixStudios::TavixNetwork
