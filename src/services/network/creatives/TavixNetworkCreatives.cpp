/*
 * Chooses, downloads, caches and loads the pictures and videos that promote the maker's apps. A
 * document fills the list of apps and the country tiers; asset names become addresses through the
 * network's BaseURI, and Download takes those in batches. One batch runs at a time: its replies
 * stay in memory until the last request has ended, then they are written to the cache and the
 * batch's callback runs. Textures are found through a map from address to file that finished
 * requests fill, so an address must have completed in this run, even if only from the cache,
 * before its texture can be loaded. Clean-up deletes cached files that no queued list has named.
 */
#include "services/network/creatives/TavixNetworkCreatives.h"

#include <filesystem>
#include <fstream>

#include "core/patterns/ServiceLocator.h"
#include "core/time/UpdateRunner.h"
#include "engine/assets/Files.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Platform.h"
#include "engine/net/WebRequest.h"
#include "persistence/config/IConfigurationSource.h"
#include "platform/native/Utils.h"
#include "services/network/core/TavixNetwork.h"
#include "telemetry/front/TavixTelemetry.h"

namespace TavixStudios::TavixNetwork {
namespace fs = std::filesystem;
namespace {

// Apps are replaced by each document that is read, while tiers are merged by name and so outlive
// the document that brought them.
struct Creatives {
    bool hasDocument = false;
    std::vector<std::shared_ptr<AppMetadata>> apps;  // in the document's order
    // A list of pairs rather than a map because order counts: the first tier that names the
    // player's country is used.
    std::vector<std::pair<std::string, Tier>> tiers;
    std::string hubUIAssetPath{TavixNetworkCreativesConfiguration::DEFAULT_HUB_UI_ASSET_PATH};
};

Creatives& CreativesState() {
    return Engine::AppState<Creatives>();
}

struct CleanupRequestInfo {
    std::vector<std::string> Uris;
};

// One call of Download: its addresses and the action to run once when they have all ended, whether
// well or badly.
struct RequestInfo {
    std::vector<std::string> Uris;
    Engine::Action<> DownloadCompleted;
};

// currentRequest being set means that a batch is running, and new batches then wait in
// queuedRequests. The batch ends when requestCompleteCount reaches requestCount.
struct Provider : Engine::Tracked {
    std::deque<RequestInfo> queuedRequests;
    std::optional<RequestInfo> currentRequest;
    int requestCount = 0;
    int requestCompleteCount = 0;
    // Holds the batch's requests that have not ended, including those still in unsentRequests; the
    // difference of the two sizes is the number under way.
    std::vector<TavixNetworkContentProvider::Request> activeRequests;
    /// Of the current batch, those not sent yet: only a few are under way at once.
    std::deque<TavixNetworkContentProvider::Request> unsentRequests;
    bool isSending = false;
    // Replies whose bytes wait in memory for the end of the batch. Files found in the cache are
    // not added, as they need no writing.
    std::vector<TavixNetworkContentProvider::Request> completedDownloads;
    // Normalised address to cache file, filled when a request completes, which can be before its
    // file is written.
    std::map<std::string, std::string> uriRequest;
    std::deque<CleanupRequestInfo> queuedCleanups;
    bool isCleaning = false;
    // Cache files to keep. The set grows with each clean-up list and is emptied by Reset, so files
    // named by an earlier list also survive.
    std::set<std::string> cachedAssets;
    int cleanupRequestsCount = 0;
    int cleanupRequestsRequired = 0;
    // Turns false when space runs short and stays so until Reset.
    bool canSaveToDevice = true;
    Engine::Event<TavixNetworkContentProvider::Request> completed;
    Engine::Event<TavixNetworkContentProvider::Request> failed;
};

Provider& ProviderState() {
    return Engine::AppState<Provider>();
}

/// Folders of the data path that the cache never writes into nor cleans.
std::string DataRoot() {
    return Engine::Application::PersistentDataPath();
}

// Gives -1 for a character that is no hex digit, which lets PercentDecode tell a malformed escape
// from the value 0.
int FromHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "a%20b" becomes "a b", as 2 * 16 + 0 is 32, the space. An incomplete or malformed escape such as
// "%4" at the end or "%zz" is kept as it stands. Text is decoded once, so "%2525" gives "%25".
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            const int high = i + 1 < text.size() ? FromHex(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? FromHex(text[i + 2]) : -1;
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                // Skips the two digits; the loop's own step passes the percent sign.
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

/// The cache file of an address's path under the root, normalised; empty when it would leave the root.
/// Every creative lives in the one folder "creatives" of the cache root, whatever the address's path: a path that
/// begins with that folder's name keeps the rest, any other path is taken whole below it.
std::string LocalPathUnder(const std::string& root, const std::string& remotePath) {
    const fs::path folder = fs::path(root).lexically_normal() / CachedDownloadRequest::CREATIVES_FOLDER;
    // The leading slash has to go: appending an absolute path to the folder would replace the
    // folder instead of extending it.
    fs::path relative = fs::path(remotePath).relative_path();
    if (!relative.empty() && *relative.begin() == CachedDownloadRequest::CREATIVES_FOLDER)
        relative = relative.lexically_relative(CachedDownloadRequest::CREATIVES_FOLDER);
    // With the root "/data", both "/creatives/a.png" and "/a.png" give "/data/creatives/a.png",
    // and "/img/a.png" keeps its subfolder. Normalising resolves "..", so the result can lie
    // outside the folder; a caller that reads, writes or deletes there checks it with
    // IsInsideCacheFolders.
    return (folder / relative).lexically_normal().string();
}

}  // namespace

// ---- Choosing versions

ConfigURIs ConfigURIs::FromArrayList(const Engine::List& list) {
    ConfigURIs uris;
    for (const Engine::Value& item : list) {
        const auto* table = item.TryAs<Engine::Table>();
        // Items that are not objects are skipped, so the indexes of Creatives can differ from
        // those of the document's list.
        if (!table) continue;
        CreativeInfo info;
        info.URI = table->Get("URI").ToString();
        const Engine::Value& weight = table->Get("Weight");
        // A missing weight, or one that is not a number, counts as 100, so creatives without
        // weights are equally likely.
        info.Weight = weight.IsNumber() ? weight.ToFloat() : 100.0f;
        uris.Creatives.push_back(std::move(info));
    }
    return uris;
}

// Lets the document give a single object where a list is expected; it becomes a list of one.
ConfigURIs ConfigURIs::FromHashtable(const Engine::Table& table) {
    ConfigURIs uris;
    CreativeInfo info;
    info.URI = table.Get("URI").ToString();
    const Engine::Value& weight = table.Get("Weight");
    info.Weight = weight.IsNumber() ? weight.ToFloat() : 100.0f;
    uris.Creatives.push_back(std::move(info));
    return uris;
}

// Walks the weights as shares of their sum until the running total reaches the draw. Weights 100
// and 300 give shares 0.25 and 0.75: a draw of 0.2 picks index 0, and 0.5 picks index 1 at the
// total of 1.0. An empty list or a sum of 0 gives no index, which also avoids dividing by 0.
std::optional<std::size_t> ConfigURIs::GetRandomWeightedIndex() const {
    float sum = 0.0f;
    for (const CreativeInfo& creative : Creatives) sum += creative.Weight;
    if (Creatives.empty() || sum <= 0.0f) return std::nullopt;
    const float draw = Engine::Random::Value01();
    float running = 0.0f;
    for (std::size_t i = 0; i < Creatives.size(); ++i) {
        running += Creatives[i].Weight / sum;
        if (draw <= running) return i;
    }
    // Reached when rounding leaves the total just below a draw close to 1.
    return std::nullopt;
}

void ConfigURIs::CalculateWeightedCreative() {
    // Without an index the previous choice stays.
    if (const auto index = GetRandomWeightedIndex()) WeightSelectedURI = Creatives[*index].URI;
}

// Draws anew at each call, so two calls can return different creatives. A kind that the app lacks,
// or one with nothing chosen, gives an empty text.
std::string AppMetadata::SetWeightSelectedURI(std::optional<ConfigURIs>& kind) {
    if (!kind) return {};
    kind->CalculateWeightedCreative();
    return kind->WeightSelectedURI.value_or("");
}

// Rewrites video names to the resolution for the player's country. Addresses are split at "_" and
// ".", and the part before the last one is exchanged: for the word "low", "clip_high.mp4" becomes
// "clip_low.mp4".
void Tier::ApplyQualityTier(ConfigURIs& videos) {
    const auto source = Tavix::Core::CoreServices::Get<Configurations::IConfigurationSource>();
    const std::string country = source ? source->ClientCountryCode() : std::string();
    std::string word;
    for (const auto& [name, tier] : CreativesState().tiers) {
        if (std::find(tier.Countries.begin(), tier.Countries.end(), country) != tier.Countries.end()) {
            word = tier.Resolution;
            break;
        }
    }
    // No tier names the country, or its tier has no resolution: the names stay as the document
    // gives them.
    if (word.empty()) return;
    for (CreativeInfo& creative : videos.Creatives) {
        const auto parts = Engine::Strings::SplitAny(creative.URI, "_.");
        if (parts.size() < 2 || parts[parts.size() - 2].empty()) continue;
        creative.URI = Engine::Strings::Replace(creative.URI, parts[parts.size() - 2], word);
    }
}

// ---- The document

void TavixNetworkCreativesConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    if (!document.HasValues() || document.Values().empty()) return;
    Creatives& state = CreativesState();
    const Engine::Table& root = document.Values();
    const Engine::Value& hub = root.Get("HubUIAssetPath");
    state.hubUIAssetPath = hub.Is<std::string>() ? hub.ToString() : std::string(DEFAULT_HUB_UI_ASSET_PATH);
    const Engine::Value& creatives = root.Get("Creatives");
    const Engine::Value& tiers = root.Get("Tiers");
    // Both types are checked before the apps are cleared, so a document refused here leaves the
    // earlier apps and tiers in place.
    if (!creatives.IsNull() && !creatives.Is<Engine::Table>())
        throw Engine::InvalidCast("\"Creatives\" is " + creatives.TypeName() + ", not an object.");
    if (!tiers.IsNull() && !tiers.Is<Engine::Table>())
        throw Engine::InvalidCast("\"Tiers\" is " + tiers.TypeName() + ", not an object.");
    state.apps.clear();
    state.hasDocument = true;
    // Tiers are read before the apps because ApplyQualityTier uses them while each app's videos
    // are read below.
    if (const auto* tierTable = tiers.TryAs<Engine::Table>()) {
        for (const auto& [name, value] : *tierTable) {
            Tier tier;
            if (const auto* object = value.TryAs<Engine::Table>()) {
                tier.Resolution = object->Get("Resolution").IsNull() ? "" : object->Get("Resolution").ToString();
                if (const auto* countries = object->Get("Countries").TryAs<Engine::List>())
                    for (const Engine::Value& country : *countries) tier.Countries.push_back(country.ToString());
            }
            // A tier already known is changed in place and keeps its position, and with it its
            // precedence over later tiers for the same country.
            const auto existing = std::find_if(state.tiers.begin(), state.tiers.end(),
                                               [&name](const auto& entry) { return entry.first == name; });
            if (existing != state.tiers.end())
                existing->second = tier;
            else
                state.tiers.emplace_back(name, tier);
        }
    }
    const auto* apps = creatives.TryAs<Engine::Table>();
    // Without "Creatives" the document leaves an empty list of apps, as the earlier ones are
    // already cleared.
    if (!apps) return;
    for (const auto& [code, value] : *apps) {
        const auto* object = value.TryAs<Engine::Table>();
        if (!object) continue;
        // Each load makes new objects. Code still holding an app from an earlier document keeps
        // that one, unchanged.
        auto app = std::make_shared<AppMetadata>();
        // An absent kind stays nullopt, which differs from an empty list, though BuildAssetURI
        // adds nothing for either.
        const auto list = [object](std::string_view key) -> std::optional<ConfigURIs> {
            const Engine::Value& member = object->Get(key);
            if (const auto* items = member.TryAs<Engine::List>()) return ConfigURIs::FromArrayList(*items);
            if (const auto* single = member.TryAs<Engine::Table>()) return ConfigURIs::FromHashtable(*single);
            return std::nullopt;
        };
        const auto text = [object](std::string_view key, const std::string& fallback) {
            const Engine::Value& member = object->Get(key);
            return member.IsNull() ? fallback : member.ToString();
        };
        app->ImageURIInfo = list("ImageURI");
        app->BannerURIInfo = list("BannerURI");
        app->ScreenshotURIInfo = list("ScreenshotURI");
        app->VideoURIInfo = list("VideoURI");
        if (app->VideoURIInfo) Tier::ApplyQualityTier(*app->VideoURIInfo);
        app->LogoURIInfo = list("LogoURI");
        app->IconURIInfo = list("IconURI");
        app->Brand = text("Brand", "");
        app->StoreKey = text("StoreKey", "");
        // The app is named by its key in the document, and this is the name that GetAppMetadata
        // looks for.
        app->Name = code;
        app->EndCardText = text("EndCardText", "");
        app->AppNameLine1 = text("AppNameLine1", "");
        app->AppNameLine2 = text("AppNameLine2", "");
        app->CheckUserInterest = object->Get("CheckUserInterest").AsOr<bool>(false);
        app->HideTavixBranding = object->Get("HideTavixBranding").AsOr<bool>(false);
        app->Url = text("Url", "");
        state.apps.push_back(std::move(app));
    }
}

// The comparison is exact, including letter case; an unknown name gives null.
std::shared_ptr<AppMetadata> TavixNetworkCreativesConfiguration::GetAppMetadata(const std::string& appName) {
    for (const auto& app : CreativesState().apps)
        if (app->Name == appName) return app;
    return nullptr;
}

// Returns a copy of the list, but the metadata objects in it are shared with the state.
std::vector<std::shared_ptr<AppMetadata>> TavixNetworkCreativesConfiguration::AppNames() {
    return CreativesState().hasDocument ? CreativesState().apps : std::vector<std::shared_ptr<AppMetadata>>();
}

const std::string& TavixNetworkCreativesConfiguration::HubUIAssetPath() {
    return CreativesState().hubUIAssetPath;
}

// ---- Addresses

std::string URIExtensions::BuildAssetURI(const std::string& assetName) {
    // Empty results mean "no address yet": the service is not registered, there is no document, or
    // it gives no pattern. The pattern "prod/{0}" with "a.png" gives "prod/a.png", which then gets
    // the content server in front.
    if (!Tavix::Core::CoreServices::Get<ITavixNetworkService>()) return {};
    const auto configuration = TavixNetworkService::Configuration();
    const std::string pattern = configuration ? configuration->BaseURI : std::string();
    if (pattern.empty()) return {};
    return OnContentServer(Engine::Format(Engine::Culture::Invariant(), pattern, assetName));
}

std::string URIExtensions::OnContentServer(const std::string& address) {
    if (address.find("://") != std::string::npos) return address;
    const std::string& server = Engine::Platform::Current().services.contentServer;
    if (server.empty()) return {};
    // Trimming both sides leaves exactly one slash between them, whether or not the server or the
    // address brings its own.
    return Engine::Strings::TrimEnd(server, "/") + "/" + Engine::Strings::TrimStart(address, "/");
}

void URIExtensions::BuildAssetURI(const std::optional<ConfigURIs>& uris, std::vector<std::string>& into) {
    if (!uris || uris->Creatives.empty() || !Tavix::Core::CoreServices::Get<ITavixNetworkService>()) return;
    // Adds one entry per creative, possibly an empty one; StartNextBatch passes over those.
    for (const CreativeInfo& creative : uris->Creatives) into.push_back(BuildAssetURI(creative.URI));
}

// Splits an address into the text to request and the path that names its cache file. For
// "/a%20b.png?v=2" the path is "/a b.png", while the text keeps escapes and query. Addresses that
// differ just in their query therefore share one cache file. Scheme and host are lowercased so
// that letter case there does not make two map keys of one address.
ParsedUri ParsedUri::Parse(const std::string& uri) {
    ParsedUri parsed;
    const std::size_t schemeEnd = uri.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        throw Engine::ArgumentException("'" + uri + "' is not an absolute address.", "uriInfo");
    parsed.scheme = Engine::Strings::ToLower(uri.substr(0, schemeEnd));
    // A file address would copy any file of the device into the cache.
    if (parsed.scheme != "http" && parsed.scheme != "https")
        throw Engine::ArgumentException("'" + uri + "' is not an http or https address.", "uriInfo");
    const std::size_t hostStart = schemeEnd + 3;
    // The host also ends at "?" or "#", since an address may go straight from host to query
    // without a path.
    std::size_t pathStart = uri.find_first_of("/?#", hostStart);
    if (pathStart == std::string::npos) pathStart = uri.size();
    parsed.host = Engine::Strings::ToLower(uri.substr(hostStart, pathStart - hostStart));
    std::size_t pathEnd = uri.find_first_of("?#", pathStart);
    if (pathEnd == std::string::npos) pathEnd = uri.size();
    const std::string rawPath = uri.substr(pathStart, pathEnd - pathStart);
    parsed.path = PercentDecode(rawPath.empty() ? "/" : rawPath);
    parsed.text = parsed.scheme + "://" + parsed.host + (rawPath.empty() ? "/" : rawPath) + uri.substr(pathEnd);
    return parsed;
}

// ---- One download

bool CachedDownloadRequest::IsInsideCacheFolders(const std::string& localPath, const std::string& root) {
    // Compares paths piece by piece without touching the disk, so the file need not exist. Under
    // "/data", "/data/creatives/a.png" is "a.png" and passes; "/data/saves/x" is "../saves/x" and
    // "/data/creatives2/x" is "../creatives2/x", and both fail. The folder itself is "." and fails
    // too, as it is not a file in the cache.
    const fs::path base = (fs::path(root) / CREATIVES_FOLDER).lexically_normal();
    const fs::path relative = fs::path(localPath).lexically_normal().lexically_relative(base);
    if (relative.empty() || relative.is_absolute() || relative == ".") return false;
    for (const fs::path& piece : relative)
        if (piece == ".." || piece == ".") return false;
    return true;
}

// Throws rather than making a request that has no cache file; StartNextBatch catches the
// ArgumentException, logs it and goes on with the other addresses. A null cachePath means the
// game's data folder.
CachedDownloadRequest::CachedDownloadRequest(const std::string& uri, const std::string* cachePath) {
    if (uri.empty()) throw Engine::ArgumentNull("uriInfo");
    RemoteUri = ParsedUri::Parse(uri);
    const std::string root = cachePath ? *cachePath : DataRoot();
    LocalUri = LocalPathUnder(root, RemoteUri.path);
    if (!IsInsideCacheFolders(LocalUri, root))
        throw Engine::ArgumentException("'" + uri + "' names no file of the creatives' cache.", "uriInfo");
}

CachedDownloadRequest::~CachedDownloadRequest() {
    // A request can be dropped before its reply, for example by Reset, and its frame callback
    // captures a bare this.
    UpdateRunner::UpdateCallback().RemoveAll(this);
}

// Must be called on an object held by a shared_ptr, as it hands itself to its listeners.
void CachedDownloadRequest::Send() {
    std::error_code error;
    // A cached file completes the request before Send returns, so handlers have to be attached
    // beforehand. DownloadedBytes stays unfilled in this case.
    if (fs::is_regular_file(LocalUri, error)) {
        LoadedFromCache = true;
        Completed(shared_from_this());
        return;
    }
    m_Request = Engine::WebRequest::Get(RemoteUri.text);
    m_Request->SetTimeout(30.0f);
    // A batch keeps its replies in memory until it ends, so the size of a single one is limited.
    m_Request->SetBodyLimit(MAX_CREATIVE_BYTES);
    m_Request->Send();
    m_DownloadTracker.Begin(true);
    m_ResponseTracker.Begin(true);
    UpdateRunner::UpdateCallback().Add(this, [this] { OnFrame(); });
    // Held weakly so that the request and the web request it owns do not keep each other alive
    // through the handler.
    const std::weak_ptr<CachedDownloadRequest> weak = weak_from_this();
    m_Request->WhenDone(Engine::Action<>(this, [weak] {
        if (const auto self = weak.lock()) self->OnDone();
    }));
}

// Polls for the first received bytes to measure the response time, then stops polling. If the
// reply ends before a frame has seen bytes, no response time is taken.
void CachedDownloadRequest::OnFrame() {
    if (m_HasResponded || !m_Request || m_Request->DownloadedBytes() == 0) return;
    m_HasResponded = true;
    ResponseTime = std::floor(m_ResponseTracker.End(true) * 1000.0);
    UpdateRunner::UpdateCallback().RemoveAll(this);
}

void CachedDownloadRequest::OnDone() {
    UpdateRunner::UpdateCallback().RemoveAll(this);
    // Keeps the request alive to the end of this method, because the handlers remove it from the
    // provider's lists.
    const auto self = shared_from_this();
    Error = m_Request->Error();
    IsHttpError = m_Request->IsHttpError();
    IsNetworkError = m_Request->IsNetworkError();
    ResponseCode = m_Request->ResponseCode();
    if (IsHttpError || IsNetworkError) {
        Failed(self);
        return;
    }
    const double seconds = m_DownloadTracker.End(true);
    DownloadedBytes = m_Request->Body();
    // Whole kilobytes, rounded down: 2560 bytes are 2, and in 0.5 seconds that gives a speed of 4.
    // The test for 0 seconds below avoids a division by zero.
    KBsDownloaded = DownloadedBytes.size() / 1024;
    DownloadTime = std::floor(seconds * 1000.0);
    DataTransferSpeed = seconds > 0.0 ? std::floor(static_cast<double>(KBsDownloaded) / seconds) : 0.0;
    SeverInfo = m_Request->ResponseHeader("Server").value_or("NA");
    // Everything needed from the reply has been copied out above; m_Request is null from here on.
    m_Request.reset();
    if (DownloadedBytes.empty()) {
        // A reply without data cannot fill the cache: it ends its request as a failure, so that its batch ends.
        Error = "Empty reply";
        Failed(self);
        return;
    }
    Completed(self);
}

// ---- The provider

Engine::Event<TavixNetworkContentProvider::Request>& TavixNetworkContentProvider::DownloadCompleted() {
    return ProviderState().completed;
}

Engine::Event<TavixNetworkContentProvider::Request>& TavixNetworkContentProvider::DownloadFailed() {
    return ProviderState().failed;
}

// Includes requests of the current batch that are still waiting to be sent.
int TavixNetworkContentProvider::ActiveRequestsCount() {
    return static_cast<int>(ProviderState().activeRequests.size());
}

// Counts addresses rather than files: two addresses with the same cache file count twice, and a
// download not written yet does not count.
int TavixNetworkContentProvider::TextureCount() {
    int count = 0;
    std::error_code error;
    for (const auto& [uri, path] : ProviderState().uriRequest)
        if (fs::is_regular_file(path, error)) ++count;
    return count;
}

void TavixNetworkContentProvider::Reset() {
    Provider& state = ProviderState();
    // Requests may outlive the lists, so their handlers are removed first; a late reply would
    // otherwise be counted in a later batch.
    for (const Request& request : state.activeRequests) {
        request->Completed.Clear();
        request->Failed.Clear();
    }
    state.queuedRequests.clear();
    state.unsentRequests.clear();
    state.isSending = false;
    state.currentRequest.reset();
    state.requestCount = state.requestCompleteCount = 0;
    state.activeRequests.clear();
    state.completedDownloads.clear();
    state.uriRequest.clear();
    state.queuedCleanups.clear();
    state.isCleaning = false;
    state.cachedAssets.clear();
    state.cleanupRequestsCount = state.cleanupRequestsRequired = 0;
    // Files on disk and the subscribers of the two provider events are left alone, and the
    // callbacks of dropped batches are not run.
    state.canSaveToDevice = true;
}

// Copies the addresses, so the caller's list need not outlive the call. When everything is cached
// or unusable and no other batch is running, the callback can run before Download returns.
void TavixNetworkContentProvider::Download(const std::vector<std::string>* uris, Engine::Action<> callback,
                                           bool queueCleanup) {
    if (!uris) throw Engine::ArgumentNull("uris");
    // The clean-up list is handled before the batch starts, so files it names are kept and can
    // then be found in the cache.
    if (queueCleanup) QueueCachedAssetsCleanup(uris);
    Provider& state = ProviderState();
    state.queuedRequests.push_back({*uris, std::move(callback)});
    if (!state.currentRequest) StartNextBatch();
}

void TavixNetworkContentProvider::StartNextBatch() {
    Provider& state = ProviderState();
    // Loops because a batch can end while it is being started, either with nothing to request or
    // with every file in the cache.
    while (!state.currentRequest && !state.queuedRequests.empty()) {
        state.currentRequest = std::move(state.queuedRequests.front());
        state.queuedRequests.pop_front();
        // Only the addresses that can be requested count, so that a batch of nothing, or of addresses that no
        // cache file can hold, ends at once rather than holding the queue.
        std::vector<Request> requests;
        for (const std::string& uri : state.currentRequest->Uris) {
            if (uri.empty()) continue;
            try {
                requests.push_back(std::make_shared<CachedDownloadRequest>(uri));
            } catch (const Engine::ArgumentException& refused) {
                Engine::Log::Error("The creative '{}' is not downloaded: {}", uri, refused.what());
            }
        }
        // The counts must be set before anything is sent: cached requests end inside Send, and
        // CheckBatch compares the two numbers.
        state.requestCount = static_cast<int>(requests.size());
        state.requestCompleteCount = 0;
        if (requests.empty()) {
            // The action is moved out before reset destroys it, and the batch is cleared before
            // the action runs, so a Download called from it finds the queue idle and can start its
            // batch at once.
            const auto callback = std::move(state.currentRequest->DownloadCompleted);
            state.currentRequest.reset();
            if (callback) callback();
            continue;
        }
        for (const Request& request : requests) {
            // The handlers are registered under the provider's state, which is the key that
            // RemoveAll later uses.
            request->Completed.Add(&state, [](Request ended) { OnRequestCompleted(ended); });
            request->Failed.Add(&state, [](Request ended) { OnRequestFailed(ended); });
            state.activeRequests.push_back(request);
        }
        state.unsentRequests.assign(requests.begin(), requests.end());
        SendQueued();
    }
}

void TavixNetworkContentProvider::SendQueued() {
    Provider& state = ProviderState();
    // A request read from the cache ends inside Send: this loop, not one nested in it, sends the next, so that
    // requests end in the order of their batch.
    if (state.isSending) return;
    state.isSending = true;
    // Clears the flag on any way out, including an exception from Send; left set, it would stop
    // all later sending.
    const struct Sent {
        bool& isSending;
        ~Sent() { isSending = false; }
    } sent{state.isSending};
    // With 10 active and 7 unsent requests, 3 are under way. The subtraction relies on every
    // unsent request also being in activeRequests, as both sizes are unsigned.
    while (!state.unsentRequests.empty() &&
           state.activeRequests.size() - state.unsentRequests.size() < MAX_DOWNLOADS_UNDER_WAY) {
        const Request request = std::move(state.unsentRequests.front());
        // Taken off the queue before Send, so that it already counts as under way if sending leads
        // back into the provider.
        state.unsentRequests.pop_front();
        request->Send();
    }
}

// A cached request arrives here from within SendQueued; the nested SendQueued then returns at once
// and the outer loop goes on, even into a next batch that CheckBatch has started.
void TavixNetworkContentProvider::OnRequestCompleted(const Request& request) {
    Provider& state = ProviderState();
    std::erase(state.activeRequests, nullptr);
    if (!request) throw Engine::ArgumentNull("request");
    std::erase(state.activeRequests, request);
    request->Completed.RemoveAll(&state);
    request->Failed.RemoveAll(&state);
    // Recorded before CheckBatch, so that the batch's callback can already find this file by its
    // address.
    state.uriRequest[request->RemoteUri.text] = request->LocalUri;
    if (!request->LoadedFromCache) state.completedDownloads.push_back(request);
    ++state.requestCompleteCount;
    CheckBatch(request);
    SendQueued();
    // Raised last. For a download that did not end its batch the file is not written yet, so
    // listeners cannot count on finding it on disk.
    state.completed(request);
}

void TavixNetworkContentProvider::OnRequestFailed(const Request& request) {
    Provider& state = ProviderState();
    std::erase(state.activeRequests, nullptr);
    if (!request) throw Engine::ArgumentNull("request");
    std::erase(state.activeRequests, request);
    // A failure counts towards the batch like a success; otherwise one lost creative would keep
    // the callback and all waiting batches from ever running. It adds no entry to the address map.
    ++state.requestCompleteCount;
    CheckBatch(request);
    SendQueued();
    request->Completed.RemoveAll(&state);
    request->Failed.RemoveAll(&state);
    Engine::Table parameters;
    parameters["Error"] = request->Error;
    parameters["ErrorCode"] = std::to_string(request->ResponseCode);
    parameters["Filename"] = request->RemoteUri.text;
    TavixTelemetry::LogDebug("TavixNetworkHubImageDownloadFailed", parameters);
    state.failed(request);
}

bool TavixNetworkContentProvider::IsSavingAllowed(const Request& last) {
    Provider& state = ProviderState();
    // After a shortage this returns at once, so the telemetry below is sent one time until Reset,
    // and later batches stay unsaved.
    if (!state.canSaveToDevice) return false;
    if (Tavix::NativeUtilities::Utils::GetAvailableFreeSpace() > MIN_REQUIRED_SPACE) return true;
    state.canSaveToDevice = false;
    std::erase(state.activeRequests, last);
    last->Completed.RemoveAll(&state);
    last->Failed.RemoveAll(&state);
    Engine::Table parameters;
    parameters["Error"] = "DiskFull";
    parameters["Filename"] = last->RemoteUri.text;
    TavixTelemetry::LogDebug("TavixNetworkHubImageDiskWriteFail", parameters);
    return false;
}

// Ends the batch once its last request has: three requests of which one failed still give 3 of 3.
// Files are written before the callback runs, so the callback can load their textures.
void TavixNetworkContentProvider::CheckBatch(const Request& last) {
    Provider& state = ProviderState();
    if (state.requestCompleteCount != state.requestCount) return;
    if (IsSavingAllowed(last)) {
        for (const Request& request : state.completedDownloads) {
            // Skips one file without giving up the others, as does the handler around the write.
            if (request->DownloadedBytes.empty()) {
                Engine::Log::Error("Can't save {}", request->LocalUri);
                continue;
            }
            // In one step: a creative cut short by a game killed while writing would stay broken at every launch.
            try {
                Engine::Files::Write(request->LocalUri, request->DownloadedBytes);
            } catch (const std::exception& failure) {
                Engine::Log::Error("Can't save {}: {}", request->LocalUri, failure.what());
            }
        }
    }
    state.completedDownloads.clear();
    const auto callback = state.currentRequest ? state.currentRequest->DownloadCompleted : Engine::Action<>();
    // currentRequest is still set while the callback runs, so a Download called from it just
    // queues its batch; StartNextBatch below then starts it.
    if (callback) callback();
    state.requestCompleteCount = 0;
    state.currentRequest.reset();
    StartNextBatch();
}

// Parses the address to get the same normalised text that OnRequestCompleted used as the key.
// Unknown and malformed addresses both give an empty path.
std::string TavixNetworkContentProvider::LocalPathFor(const std::string& uri) {
    if (uri.empty()) return {};
    try {
        const auto found = ProviderState().uriRequest.find(ParsedUri::Parse(uri).text);
        return found == ProviderState().uriRequest.end() ? std::string() : found->second;
    } catch (const Engine::ArgumentException&) {
        return {};
    }
}

Engine::Owned<Engine::Texture> TavixNetworkContentProvider::GetTextureForUri(const std::string& assetName) {
    if (assetName.empty()) return {};
    const std::string path = LocalPathFor(URIExtensions::BuildAssetURI(assetName));
    std::error_code error;
    // The address may be known while its file is missing, for instance when the batch is still
    // running or could not be saved.
    if (path.empty() || !fs::is_regular_file(path, error)) return {};
    return LoadPicture(path);
}

// Takes a full address where GetTextureForUri takes an asset name, and logs an address that has
// not completed in this run.
Engine::Owned<Engine::Texture> TavixNetworkContentProvider::GetTextureForRemoteURI(const std::string& uri) {
    if (uri.empty()) return {};
    const std::string path = LocalPathFor(uri);
    if (path.empty()) {
        Engine::Log::Error("No creative was downloaded from {}", uri);
        return {};
    }
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    return LoadPicture(path);
}

Engine::Owned<Engine::Texture> TavixNetworkContentProvider::LoadPicture(const std::string& path) {
    // A file that does not decode is no picture: callers leave it out as they do a missing one.
    auto texture = LoadTexture(&path);
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {};
    return texture;
}

// Returns a texture even when the file is missing or does not decode, but without pixels;
// LoadPicture turns that into an empty result.
Engine::Owned<Engine::Texture> TavixNetworkContentProvider::LoadTexture(const std::string* filePath) {
    if (!filePath) throw Engine::ArgumentNull("filePath");
    auto texture = Engine::Create<Engine::Texture>();
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    std::error_code error;
    if (!fs::is_regular_file(*filePath, error)) return texture;
    std::ifstream file(*filePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (auto image = Engine::Image::Decode(bytes))
        texture->SetPixels(std::move(*image));
    else
        Engine::Log::Error("The creative '{}' is not a picture.", *filePath);
    return texture;
}

// ---- Clean-up

void TavixNetworkContentProvider::RequiresCachedAssetCleanup() {
    // To be called once for each list that will be queued, before the queuing. With two announced,
    // the first list brings the count to 1 and deletes nothing; the second brings it to 2 and
    // starts the clean-up. Cleaning after the first would delete files that the second still
    // names.
    ++ProviderState().cleanupRequestsRequired;
}

void TavixNetworkContentProvider::QueueCachedAssetsCleanup(const std::vector<std::string>* uris) {
    if (!uris) throw Engine::ArgumentNull("uris");
    Provider& state = ProviderState();
    state.queuedCleanups.push_back({*uris});
    if (!state.isCleaning) ProcessCleanupQueue();
}

void TavixNetworkContentProvider::ProcessCleanupQueue() {
    Provider& state = ProviderState();
    state.isCleaning = true;
    while (!state.queuedCleanups.empty()) {
        const CleanupRequestInfo next = std::move(state.queuedCleanups.front());
        state.queuedCleanups.pop_front();
        for (const std::string& uri : next.Uris) {
            try {
                // Built by the same function as a request's LocalUri, so the paths match those in
                // the cache. An address that cannot be parsed names no file and is passed over.
                state.cachedAssets.insert(LocalPathUnder(DataRoot(), ParsedUri::Parse(uri).path));
            } catch (const Engine::ArgumentException&) {
            }
        }
        if (++state.cleanupRequestsCount == state.cleanupRequestsRequired) {
            CleanUp();
            break;
        }
        // Lists beyond the announced number clean again, with the larger set of files to keep. If
        // none was announced, the required number is 0 and nothing is deleted.
        if (state.cleanupRequestsCount > state.cleanupRequestsRequired && state.cleanupRequestsRequired > 0) {
            CleanUp();
            break;
        }
    }
    state.isCleaning = false;
}

void TavixNetworkContentProvider::CleanUp() {
    const auto configuration = TavixNetworkService::Configuration();
    if (!configuration || configuration->BaseURI.empty()) return;
    std::string pattern = configuration->BaseURI;
    // A pattern that is a full address contributes its path alone, as a download's cache file
    // does.
    if (pattern.find("://") != std::string::npos) pattern = ParsedUri::Parse(pattern).path;
    // The pattern serves as a sample file: "prod/{0}" leads to "creatives/prod/{0}" under the data
    // path, whose parent "creatives/prod" is the folder to clean.
    const fs::path folder = fs::path(LocalPathUnder(DataRoot(), "/" + pattern)).parent_path();
    // Only a creatives folder of its own is cleaned: never the data folder itself, nor one of saves or caches.
    if (!CachedDownloadRequest::IsInsideCacheFolders((folder / "x").string(), DataRoot())) {
        Engine::Log::Warning("The creatives' cache in '{}' is not cleaned: it is not a folder of its own.",
                             folder.string());
        return;
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // Just the files directly in this folder are considered; subfolders and their content
        // stay.
        if (!entry.is_regular_file(error)) continue;
        // Normalised like the entries of cachedAssets, since the two are compared as plain text.
        if (ProviderState().cachedAssets.contains(entry.path().lexically_normal().string())) continue;
        // A file that cannot be removed is left without an error, and a later clean-up tries it
        // again if it is still not on the list.
        fs::remove(entry.path(), error);
    }
}

}  // namespace TavixStudios::TavixNetwork
