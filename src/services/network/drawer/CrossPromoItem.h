/*
 * Declares the icon item of the drawer's row, the row's scroll data and a record for one picture
 * being fetched. The item is given its store key and textures from outside, announces taps through
 * ButtonFired, and holds what must survive while a gate is open: the start time and the back
 * button handler. The picture record just stores what it is told.
 */
#pragma once

#include <map>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "services/network/core/NetworkUtilities.h"
#include "services/network/core/TextureProcessors.h"
#include "ui/widgets/scrolling/ScrollData.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"

class UIButton;

namespace Engine {
class Renderer;
}

namespace Tavix::CrossPromo {

/// One app of the drawer's row: its masked icon, and the tap that leads to its store page.
class CrossPromoItem final : public Engine::Component {
public:
    // Dots per inch that make up one step of ScreenScale.
    static constexpr int SCREEN_DENSITY = 132;
    // Only PRELOAD_STORE is told apart in OpenProductPage: it fills the parameters without opening
    // a page.
    enum class eStoreLoading { PRELOAD_STORE = 0, OPEN_PRELOADED_STORE = 1, OPEN_STORE = 2 };
    friend ENGINE_ENUM(eStoreLoading, PRELOAD_STORE, OPEN_PRELOADED_STORE, OPEN_STORE);

    static void Describe(Engine::Fields<CrossPromoItem>& fields);

    // Needed before a page can open, as OpenProductPage returns early on an empty key.
    void SetStore(const std::string& storeKey) { m_StoreKey = storeKey; }
    /// The item keeps the pictures; an absent one leaves that part as it was.
    void SetTextures(Engine::Owned<Engine::Texture> icon, Engine::Owned<Engine::Texture> mask,
                     Engine::Owned<Engine::Texture> highlight);
    void OpenProductPage(eStoreLoading loadType);
    void OnButtonFired();

    static int ScreenScale();
    static Engine::Vector3 GetButtonResolution();
    static std::string GetStoreRegionCode();

    Engine::Ref<UIButton> Button() const { return m_Button; }
    Engine::Ref<ScrollDataItem> ParentScrollDataItem() const { return m_ParentScrollDataItem; }
    const std::string& StoreKey() const { return m_StoreKey; }
    const std::map<std::string, std::string>& StoreParameters() const { return m_StoreParameters; }
    bool HasIcon() const { return static_cast<bool>(m_AgeGateImage); }

    // Carries the app's id, or an empty string when the item found no scroll entry. It fires
    // before the gate or the store, and OnDestroy clears its listeners.
    Engine::Event<const std::string&> ButtonFired;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnAgeGateSucceeded();
    // The value is an AgeGate::eResult passed as int, which keeps the gate's headers out of this
    // one.
    void OnAgeGateClosed(int result);
    void HoldBackButton();
    void RestoreBackButton();

    Engine::Ref<UIButton> m_Button;
    Engine::Ref<Engine::Renderer> m_Image;
    Engine::Ref<Engine::Renderer> m_Highlight;
    std::map<std::string, std::string> m_StoreParameters;
    Engine::Ref<ScrollDataItem> m_ParentScrollDataItem;
    // Also the test behind HasIcon, and the picture handed to the gate and the vote.
    Engine::Owned<Engine::Texture> m_AgeGateImage;
    Engine::Owned<Engine::Texture> m_AgeGateMask;
    Engine::Owned<Engine::Texture> m_HighlightImage;
    std::string m_StoreKey;
    TavixStudios::TavixNetwork::DurationTracker m_AgeGateDurationTracker;
    double m_AgeGateStart = 0.0;
    // Meaningful just while m_HasSavedBackButton is true; an empty handler is never saved.
    Engine::Action<> m_SavedAndroidBackButtonPressed;
    bool m_HasSavedBackButton = false;
};

/// The drawer's row: the entries of listed apps, in the order of their objects.
class CrossPromoScrollData final : public ScrollData {
public:
    static void Describe(Engine::Fields<CrossPromoScrollData>& fields);
    void RefreshComponentList() override;
    // Does nothing, so the base class's handling of a highlight that ends is not run for this row.
    void UnhighlightData(Item) override {}
};

/// One picture being downloaded for the drawer.
class CrossPromoImageData {
public:
    enum class eDownloadResult { NONE = 0, SUCCESS = 1, ERROR = 2 };

    CrossPromoImageData(eDownloadResult result, std::string url, std::string filename);

    const Engine::Image& Image() const { return m_Image; }
    void SetImage(Engine::Image image) { m_Image = std::move(image); }
    eDownloadResult Result() const { return m_Result; }
    // The result and the two flags below are independent: setting one changes none of the others,
    // so the code that downloads has to keep them in step.
    void SetResult(eDownloadResult result) { m_Result = result; }
    const std::string& Url() const { return m_Url; }
    void SetUrl(std::string url) { m_Url = std::move(url); }
    const std::string& Filename() const { return m_Filename; }
    void SetFilename(std::string filename) { m_Filename = std::move(filename); }
    bool IsDownloading() const { return m_IsDownloading; }
    void SetIsDownloading(bool downloading) { m_IsDownloading = downloading; }
    bool IsQueued() const { return m_IsQueued; }
    void SetIsQueued(bool queued) { m_IsQueued = queued; }

private:
    Engine::Image m_Image;
    eDownloadResult m_Result = eDownloadResult::NONE;
    std::string m_Url;
    std::string m_Filename;
    bool m_IsDownloading = false;
    bool m_IsQueued = false;
};

// The drawer resizes its icons as the hub button does.
namespace Textures {
using TavixStudios::TavixNetwork::Textures::BicubicTexture2DProcessor;
using TavixStudios::TavixNetwork::Textures::ITexture2DProcessor;
}  // namespace Textures

}  // namespace Tavix::CrossPromo
