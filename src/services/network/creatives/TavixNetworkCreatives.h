#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "persistence/config/FilterableConfiguration.h"
#include "services/network/core/NetworkUtilities.h"

namespace Engine {
class WebRequest;
}

namespace TavixStudios::TavixNetwork {

/// One version of one creative: its asset name on the content server and its weight in the choice.
struct CreativeInfo {
    std::string URI;
    float Weight = 100.0f;
};

/// The versions of one kind of creative of one app, and the one chosen last.
class ConfigURIs {
public:
    static ConfigURIs FromArrayList(const Engine::List& list);
    static ConfigURIs FromHashtable(const Engine::Table& table);

    /// Stores the chosen version's name; without a choice the previous one stays.
    void CalculateWeightedCreative();
    /// The version that a uniform draw in [0, 1] falls on; none for an empty list or a zero sum.
    std::optional<std::size_t> GetRandomWeightedIndex() const;

    std::vector<CreativeInfo> Creatives;
    std::optional<std::string> WeightSelectedURI;
};

/// A quality tier of videos: the resolution word that replaces the one in a video's name, by country.
struct Tier {
    std::string Resolution;
    std::vector<std::string> Countries;

    static void ApplyQualityTier(ConfigURIs& videos);
};

/// One promoted app of the maker and its creatives.
struct AppMetadata {
    std::optional<ConfigURIs> ImageURIInfo;
    std::optional<ConfigURIs> BannerURIInfo;
    std::optional<ConfigURIs> ScreenshotURIInfo;
    std::optional<ConfigURIs> VideoURIInfo;
    std::optional<ConfigURIs> LogoURIInfo;
    std::optional<ConfigURIs> IconURIInfo;
    std::string Brand;
    std::string LegacyVideoURI;
    std::string StoreKey;
    std::string Name;
    std::string EndCardText;
    std::string AppNameLine1;
    std::string AppNameLine2;
    bool CheckUserInterest = false;
    bool HideTavixBranding = false;
    std::string Url;

    /// A new weighted choice in the kind; a kind that the app does not list gives an empty name.
    static std::string SetWeightSelectedURI(std::optional<ConfigURIs>& kind);
    std::string ImageURI() const { return Selected(ImageURIInfo); }
    std::string BannerURI() const { return Selected(BannerURIInfo); }
    std::string IconURI() const { return Selected(IconURIInfo); }
    std::string LogoURI() const { return Selected(LogoURIInfo); }
    std::string ScreenshotURI() const { return Selected(ScreenshotURIInfo); }
    std::string VideoURI() const { return Selected(VideoURIInfo); }

private:
    static std::string Selected(const std::optional<ConfigURIs>& kind) {
        return kind && kind->WeightSelectedURI ? *kind->WeightSelectedURI : std::string();
    }
};

/// The document "TavixNetworkCreatives": the promoted apps, the video tiers and the hub's picture base.
class TavixNetworkCreativesConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkCreatives";
    static constexpr std::string_view DEFAULT_HUB_UI_ASSET_PATH = "https://content.tavixstudios.com/TavixNetworkHub/";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// Null before a document or for an app that is not listed.
    static std::shared_ptr<AppMetadata> GetAppMetadata(const std::string& appName);
    static std::vector<std::shared_ptr<AppMetadata>> AppNames();
    static const std::string& HubUIAssetPath();

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

/// Addresses of creatives on the content server.
class URIExtensions {
public:
    /// The network's "BaseURI" pattern formatted with the name; a pattern without a scheme is a path on the
    /// platform's content server. Empty without a network service.
    static std::string BuildAssetURI(const std::string& assetName);
    /// Appends the address of every version.
    static void BuildAssetURI(const std::optional<ConfigURIs>& uris, std::vector<std::string>& into);
    /// An address as it stands, or one without a scheme as a path on the platform's content server; empty when
    /// there is no such server.
    static std::string OnContentServer(const std::string& address);
};

/// The parts of an absolute address that the cache needs.
struct ParsedUri {
    std::string scheme;
    std::string host;
    std::string path;  // percent-decoded, starts with "/"
    std::string text;  // the canonical absolute form

    /// Throws ArgumentException for a text that is not an absolute http(s) address.
    static ParsedUri Parse(const std::string& uri);
};

/// One download of one address into the cache, or its answer from the cache.
class CachedDownloadRequest final : public Engine::Tracked, public std::enable_shared_from_this<CachedDownloadRequest> {
public:
    /// Null cachePath: the persistent data path. Throws ArgumentException "uriInfo" for an empty address, and for
    /// an address whose file would lie outside the cache's own folders.
    CachedDownloadRequest(const std::string& uri, const std::string* cachePath = nullptr);
    ~CachedDownloadRequest() override;

    void Send();

    ParsedUri RemoteUri;
    std::string LocalUri;  // a file path
    std::string DownloadedBytes;
    std::string Error;
    std::int64_t ResponseCode = -1;
    bool IsHttpError = false;
    bool IsNetworkError = false;
    bool LoadedFromCache = false;
    std::uint64_t KBsDownloaded = 0;
    double DownloadTime = 0.0;       // whole milliseconds
    double ResponseTime = 0.0;       // whole milliseconds
    double DataTransferSpeed = 0.0;  // whole KiB per second
    std::string SeverInfo = "NA";

    Engine::Event<std::shared_ptr<CachedDownloadRequest>> Completed;
    Engine::Event<std::shared_ptr<CachedDownloadRequest>> Failed;

    /// The cache's one folder under its root; nothing of the cache lies elsewhere.
    static constexpr const char* CREATIVES_FOLDER = "creatives";
    /// A creative is a picture or a short video of some hundred kilobytes: a larger reply is broken off.
    static constexpr std::size_t MAX_CREATIVE_BYTES = std::size_t{4} << 20;

    /// Whether a local file lies where the cache may read, write and delete: below the creatives folder of the root.
    static bool IsInsideCacheFolders(const std::string& localPath, const std::string& root);

private:
    void OnFrame();
    void OnDone();

    std::shared_ptr<Engine::WebRequest> m_Request;
    DurationTracker m_DownloadTracker;
    DurationTracker m_ResponseTracker;
    bool m_HasResponded = false;
};

/// Downloads creatives in batches, one batch at a time, into files under the data folder, and serves them from there.
class TavixNetworkContentProvider {
public:
    static constexpr std::int64_t MIN_REQUIRED_SPACE = 1000000;  // bytes
    /// Of a batch, the downloads under way at once; the others wait their turn.
    static constexpr std::size_t MAX_DOWNLOADS_UNDER_WAY = 3;
    using Request = std::shared_ptr<CachedDownloadRequest>;

    /// Throws ArgumentException "uris" for null. The callback runs once, when every request of the batch ended.
    static void Download(const std::vector<std::string>* uris, Engine::Action<> callback, bool queueCleanup);
    static void RequiresCachedAssetCleanup();
    static void QueueCachedAssetsCleanup(const std::vector<std::string>* uris);
    /// Null when nothing was recorded, or the file is missing or no picture.
    static Engine::Owned<Engine::Texture> GetTextureForUri(const std::string& assetName);
    static Engine::Owned<Engine::Texture> GetTextureForRemoteURI(const std::string& uri);
    /// A texture, empty when the file is missing or no picture.
    static Engine::Owned<Engine::Texture> LoadTexture(const std::string* filePath);

    static Engine::Event<Request>& DownloadCompleted();
    static Engine::Event<Request>& DownloadFailed();
    /// Addresses recorded whose file is on disk.
    static int TextureCount();
    static int ActiveRequestsCount();
    /// The file recorded for an address, or empty.
    static std::string LocalPathFor(const std::string& uri);
    /// Forgets every batch, request and recorded address; for a new process and for tests.
    static void Reset();

private:
    static Engine::Owned<Engine::Texture> LoadPicture(const std::string& path);
    static void StartNextBatch();
    static void SendQueued();
    static void OnRequestCompleted(const Request& request);
    static void OnRequestFailed(const Request& request);
    static void CheckBatch(const Request& last);
    static bool IsSavingAllowed(const Request& last);
    static void ProcessCleanupQueue();
    static void CleanUp();
};

}  // namespace TavixStudios::TavixNetwork
