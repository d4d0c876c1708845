/*
 * Fetches signed JSON documents by key from a server, in batches, and keeps a cached copy of them.
 * Request and GetJSONFileForKey queue a request, with the hash of a verified cached copy if there
 * is one. After a short wait Dispatch marks a batch as sent and starts Get, and ProcessReply
 * matches the answers to the queue by key, verifies them and runs the callbacks. Errors of the
 * connection reach the whole queue through FailAll. Requests may be queued before Initialize, but
 * none is sent until it has run. Cache and locale are shared state outside the client object.
 */
#include "services/dataserver/DataServerClient.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "core/project/UniqueProjectIdentifier.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Files.h"
#include "engine/assets/Preferences.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Base64.h"
#include "engine/base/formats/Uri.h"
#include "engine/device/Application.h"
#include "engine/device/Platform.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"
#include "persistence/PersistenceReports.h"
#include "persistence/json/TavixJson.h"
#include "platform/device/HardwareManager.h"
#include "services/abtest/ABTest.h"
#include "services/dataserver/CountryCodes.h"

using namespace TavixStudios::DataServerClientModule;
using TavixStudios::JsonUtilities::JSONFile;
namespace TavixJson = TavixStudios::JsonUtilities::TavixJson;

ENGINE_CLASS(DataServerClientSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(DataServerClientInitializer, Tavix::Initialization::ModuleInitializer<DataServerClientSettings>);
ENGINE_CLASS(DataServerClient, SingletonComponentBase);
ENGINE_CLASS(TavixStudios::DataServerClientModule::DataServerClientConfiguration,
             TavixStudios::Configurations::SwrveDynamicConfiguration);

void DataServerClientSettings::Describe(Engine::Fields<DataServerClientSettings>& fields) {
    fields.Optional("m_BrandName", &DataServerClientSettings::m_BrandName);
    fields.Optional("m_AppName", &DataServerClientSettings::m_AppName);
    fields.Optional("m_PublicKey", &DataServerClientSettings::m_PublicKey);
}

// A field absent from the document takes the built-in address, so a partial document still gives
// both URLs.
void DataServerClientConfiguration::LoadFromJsonFile(const JSONFile& document) {
    m_ProductionURL = document.GetValue("ProductionURL", std::string(kDefaultProductionUrl));
    m_DevelopmentURL = document.GetValue("DevelopmentURL", std::string(kDefaultDevelopmentUrl));
}

// Turns the received text into the JSON file and then runs the callbacks. After an error, or
// without data, the parsing is skipped and the callbacks still run, so they have to look at the
// error first.
void DataServerRequest::RequestComplete() {
    if (!DidError() && !m_Data.empty()) {
        // Starts from an empty file, so that no value of an earlier answer remains in the new one.
        m_JSONFile = {};
        m_JSONFile.SetFileKey(m_Key);
        m_JSONFile.ParseFromString(m_Data);
    }
    // With nobody to tell, the request cancels itself, and RemoveCanceled later takes it out of
    // the queue.
    if (m_Callbacks.empty()) {
        Cancel();
        return;
    }
    // A callback may queue again, and so change the list.
    const std::vector<DataServerRequestCallback> callbacks = m_Callbacks;
    for (const DataServerRequestCallback& callback : callbacks) callback(*this);
}

namespace {

// The preference under this name holds the application version that the cache belongs to.
constexpr std::string_view kConfigVersionKey = "CONFIG_VERSION";
// The server's answer in place of a document when the hash sent with the key still holds.
constexpr std::string_view kHashSame = ":hash:same";

// The cache keeps a pointer to the locale. Members are destroyed in reverse order, so the locale
// must stay declared first in order to outlive the cache.
struct ClientState {
    DataServerClientLocale locale;
    std::unique_ptr<DataServerClientCache> cache;
};

ClientState& Shared() {
    return Engine::AppState<ClientState>();
}

/// Each character as a 7-bit byte; any other character counts as "?".
std::string AsciiBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "é" is the two bytes C3 A9: C3 gives one "?" and A9, a continuation byte, gives nothing,
        // so "aéb" becomes "a?b".
        if (byte < 0x80) {
            bytes += c;
        } else if ((byte & 0xC0) != 0x80) {
            bytes += '?';  // the lead byte of one character
        }
    }
    return bytes;
}

// Blanks inside quoted strings go as well: ["a b"] becomes ["ab"].
std::string NoBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    return text;
}

}  // namespace

// Creates the cache on first use, so the static methods that read it work before Initialize has
// run.
DataServerClientCache& DataServerClient::Cache() {
    ClientState& state = Shared();
    if (!state.cache) {
        state.cache = std::make_unique<DataServerClientCache>(
            std::filesystem::path(Engine::Application::PersistentDataPath()) / "DataServerClient", &state.locale,
            Engine::Application::Version());
    }
    return *state.cache;
}

DataServerClientLocale& DataServerClient::Locale() {
    return Shared().locale;
}

void DataServerClient::RegisterAsConfigurationSource() {
    const Engine::Ref<DataServerClient> client = Instance();
    Tavix::Core::CoreServices::Set<TavixStudios::Configurations::IConfigurationSource>(
        Engine::Ref<IConfigurationSource>(client.Get()));
}

void DataServerClient::Initialize() {
    SingletonComponent::Initialize();
    const std::string& key = Engine::Platform::Current().services.dataServerPublicKey;
    // This key comes first: the other Initialize takes the one from the settings only while no
    // verifier is set.
    if (!key.empty()) m_RSAVerifier = Engine::Crypto::RsaPublicKey::FromXml(key);
}

// Sets up address, verifier, query parameters and reachability before it raises m_IsInitialized,
// because from then on a request can be sent and needs all of them.
void DataServerClient::Initialize(Engine::Ref<DataServerClientSettings> settings, std::string_view url,
                                  eDataServerCallbackMode callbackMode) {
    // A second call keeps the existing configuration, so the update handler is not added twice.
    if (!m_Configuration) {
        m_Configuration = TavixStudios::Configurations::DynamicConfiguration::Create<DataServerClientConfiguration>();
        m_Configuration->Updated.Add(this, [this](TavixStudios::Configurations::DynamicConfiguration&) {
            // An update without a production address leaves the current one in use.
            if (!m_Configuration->ProductionURL().empty()) m_ServerUrl = m_Configuration->ProductionURL();
        });
        m_Configuration->Load();
        m_ServerUrl = m_Configuration->ProductionURL();
    }
    // An address passed in replaces the configured one, until a configuration update brings
    // another.
    if (!url.empty()) m_ServerUrl = url;
    if (!m_RSAVerifier && settings && !settings->PublicKey().empty()) {
        m_RSAVerifier = Engine::Crypto::RsaPublicKey::FromXml(settings->PublicKey());
    }
    // The client still starts. Verify then refuses each text, so new documents end in
    // VERIFICATION_ERROR and GetJSONFileForKey falls back on default files.
    if (!m_RSAVerifier) Detavix::Log(kTag, "No public key is set, so no document can be verified.");

    const std::string version = Engine::Application::Version();
    // The whole list is assigned anew, so a repeated call does not add parameters twice. Values
    // are kept plain here, and BuildQuery escapes them.
    m_Parameters = {{"v", version},
                    {"b", settings ? settings->BrandName() : ""},
                    {"a", settings ? settings->AppName() : ""},
                    {"p", std::string(kPlatformName) + UniqueProjectIdentifier::GlobalIdentifier()}};

    // Registering comes before reading the state, so a change between the two steps is not missed.
    // OnDestroy must pass the same object and method to remove the callback.
    TavixInternetReachability::Instance()->RegisterCallback({this, &DataServerClient::OnReachabilityChanged});
    m_IsInternetReachable = TavixInternetReachability::Instance()->IsInternetReachable();

    // Cached documents are kept for one application version only. On a first start the stored
    // version is empty, which counts as a change too; an unknown current version leaves the cache
    // alone.
    if (!version.empty() && Engine::Preferences::GetString(kConfigVersionKey, "") != version) {
        // Deleting comes before storing the version: if the application ends in between, the next
        // start deletes again instead of keeping old documents.
        Cache().Delete();
        Engine::Preferences::SetString(kConfigVersionKey, version);
        Engine::Preferences::Save();
    }

    m_CallbackMode = callbackMode;
    // Must be set before the listeners run and batching starts, because StartBatching returns at
    // once while it is false.
    m_IsInitialized = true;
    OnDataServerInitialized()();
    // Picks up the requests that were queued before the client was ready.
    StartBatching();
}

// Stops the routines first, as they work on this object. Requests still waiting are dropped
// without a callback.
void DataServerClient::OnDestroy() {
    StopNetwork();
    m_Batching.Stop();
    m_Requests.clear();
    // At shutdown the reachability singleton may already be gone, so it is asked for only if it
    // still exists.
    if (!TavixInternetReachability::IsInstanceNull()) {
        TavixInternetReachability::Instance()->UnRegisterCallback({this, &DataServerClient::OnReachabilityChanged});
    }
    m_RSAVerifier.reset();
    SingletonComponent::OnDestroy();
}

// Coming back online sends at once instead of waiting for the next batch. Going offline is only
// recorded here, and the next Dispatch with unsent requests fails the queue.
void DataServerClient::OnReachabilityChanged(bool isReachable) {
    m_IsInternetReachable = isReachable;
    if (isReachable && m_IsInitialized) Dispatch();
}

// QueueRequest holds at most one request for each key, so the first match is the only one. Null
// means that none is waiting.
std::shared_ptr<DataServerRequest> DataServerClient::Find(std::string_view key) const {
    const auto found = std::ranges::find_if(m_Requests, [key](const auto& request) { return request->Key() == key; });
    return found == m_Requests.end() ? nullptr : *found;
}

// Admits one request per key. The callback mode decides what becomes of a second one: its
// callbacks join the waiting request, or it fails on its own.
void DataServerClient::QueueRequest(std::shared_ptr<DataServerRequest> request) {
    if (const std::shared_ptr<DataServerRequest> queued = Find(request->Key()); !queued) {
        m_Requests.push_back(request);
    } else if (m_CallbackMode == eDataServerCallbackMode::Additive) {
        // Only the callbacks are taken over; the hash and the disk setting of the new request are
        // dropped with it.
        queued->AddCallback(request->Callbacks());
    } else {
        // The waiting request is untouched. The callback of the new one runs before QueueRequest
        // returns, so callers must be ready for an answer during the call.
        request->SetError(eRequestError::DUPLICATE,
                          "DataServerClient: Duplicate Request Already in Queue: " + request->Key());
        request->RequestComplete();
    }
    StartBatching();
}

void DataServerClient::StartBatching() {
    // For an empty list all_of is true, so this also covers a queue with nothing in it.
    if (!m_IsInitialized || std::ranges::all_of(m_Requests, [](const auto& request) { return request->IsSent(); })) {
        return;
    }
    // Each new request starts the wait afresh, so a burst of calls is gathered and leaves
    // together, kBatchSeconds after the last of them.
    m_Batching.Stop();
    m_Batching = Engine::StartRoutine(this, BatchingWait());
}

// Waits before the first send as well, then repeats while unsent requests remain. With one request
// more than kBatchSize, the last one goes in the second round.
Engine::Routine DataServerClient::BatchingWait() {
    // An earlier StopNetwork may have left the flag set, which would end this run after one round.
    m_StopsBatching = false;
    do {
        co_await Engine::WaitForSeconds(kBatchSeconds);
        Dispatch();
    } while (!m_StopsBatching &&
             std::ranges::any_of(m_Requests, [](const auto& request) { return !request->IsSent(); }));
}

// Sends the next batch if it can. Requests that must wait stay unsent in the queue, so a later
// round finds them again.
void DataServerClient::Dispatch() {
    if (std::ranges::all_of(m_Requests, [](const auto& request) { return request->IsSent(); })) return;
    // The callbacks hear of the failure first; then the running gets are stopped and the batching
    // loop is told to end.
    if (!m_IsInternetReachable) {
        FailAll(eRequestError::NO_INTERNET, "DataServerClient: No Internet");
        StopNetwork();
        return;
    }
    // The query carries the test parameters, so it waits until ABTest is ready. While a reply is
    // being processed, a callback that leads here starts no new batch.
    if (!Tavix::ABTest::ABTest::IsInitialized() || m_IsProcessingQueue) return;

    // Canceled requests go first, so that they take no place in the batch.
    RemoveCanceled();
    std::vector<std::string> keys;
    for (const std::shared_ptr<DataServerRequest>& request : m_Requests) {
        if (static_cast<int>(keys.size()) >= kBatchSize) break;
        if (request->IsSent()) continue;
        // Marked before the get starts, so that another Dispatch does not send the same request
        // again.
        request->MarkSent();
        // A key "shop" with the hash "abc" goes out as "shop:abc", and without a hash as "shop".
        keys.push_back(request->Hash() ? request->Key() + ":" + *request->Hash() : request->Key());
    }
    // Reached when the only unsent requests were canceled ones that have just been removed.
    if (keys.empty()) {
        Detavix::LogWarning(kTag, "RequestDataForKeys: Keys list is null or empty");
        return;
    }
    // Finished handles are cleared out so the list does not grow with each batch. The running ones
    // are kept for StopNetwork.
    std::erase_if(m_Gets, [](const Engine::RoutineHandle& get) { return !get.IsRunning(); });
    m_Gets.push_back(Engine::StartRoutine(this, Get(BuildQuery(keys))));
}

// The server address is joined directly to "query?", so it has to end with its slash. The
// parameters follow in their stored order, then the keys, the test parameters and the device
// identifier.
std::string DataServerClient::BuildQuery(const std::vector<std::string>& keys) const {
    std::string url = m_ServerUrl + "query?";
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        url += (i ? "&" : "") + m_Parameters[i].first + "=" + Engine::Uri::EscapeDataString(m_Parameters[i].second);
    }
    Engine::List list;
    for (const std::string& key : keys) list.push_back(key);
    // The keys travel as one escaped JSON list: ["shop:abc"] becomes %5B%22shop%3Aabc%22%5D. If
    // encoding fails, an empty list is sent.
    url += "&s=" + Engine::Uri::EscapeDataString(NoBlanks(TavixJson::jsonEncode(list).value_or("[]")));
    // Added without escaping, so the text has to be ready for a URL already.
    url += "&ab=" + Tavix::ABTest::ABTest::ParameterURIContent(false, false);
    // The device's identifier, never the cloud account's private id, which is that account's secret.
    url += "&uuid=" + HardwareManager::Instance()->UUID();
    return url;
}

Engine::Routine DataServerClient::Get(std::string url) {
    ++m_WaitingForRequests;
    // FailAll and StopNetwork set the counter to 0 and raise the generation. A get from before
    // must then not count down: the counter would fall to -1, the next get would bring it only to
    // 0, and Update would not notice its timeout.
    const int generation = m_GetGeneration;
    // One deadline serves all running gets, so a new get also extends the time of the earlier
    // ones.
    m_TimeoutTime = Engine::Time::GameTime() + kTimeoutSeconds;
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(std::move(url));
    request->SetBodyLimit(kMaxDocumentBytes);
    const std::shared_ptr<Engine::AsyncOperation> sent = request->Send();
    co_await sent;

    if (generation == m_GetGeneration) --m_WaitingForRequests;
    if (!request->IsSuccess()) {
        // Reaches the whole queue and not just the keys of this get.
        FailAll(eRequestError::SERVER_ERROR,
                "DataServerClient: Received error response from Data Server: " + request->Error());
        co_return;
    }
    // A reply that arrives after the timeout is still used, for the requests that have stayed in
    // the queue.
    ProcessReply(request->Body());
}

// Watches for the timeout. FailAll sets the counter to 0, so one timeout is reported once.
void DataServerClient::Update() {
    if (m_WaitingForRequests >= 1 && Engine::Time::GameTime() > m_TimeoutTime) {
        FailAll(eRequestError::UNKNOWN,
                Engine::Format("DataServerClient: Request timeout:{0}", static_cast<int>(kTimeoutSeconds)));
    }
}

// Gives each waiting request the error and runs its callbacks. Requests without a callback cancel
// themselves and are removed at the end; the others stay queued.
void DataServerClient::FailAll(eRequestError type, const std::string& message) {
    // A callback may queue anew.
    const std::vector<std::shared_ptr<DataServerRequest>> requests = m_Requests;
    for (const std::shared_ptr<DataServerRequest>& request : requests) {
        // Tested inside the loop because an earlier callback may have canceled a request further
        // on in the copy.
        if (request->IsCanceled()) continue;
        // The reset comes before the error is set, so that the callbacks find the new error in
        // place.
        request->Reset();
        request->SetError(type, message);
        request->RequestComplete();
    }
    m_WaitingForRequests = 0;
    ++m_GetGeneration;
    RemoveCanceled();
}

void DataServerClient::RemoveCanceled() {
    std::erase_if(m_Requests, [](const auto& request) { return request->IsCanceled(); });
}

void DataServerClient::StopNetwork() {
    // Ends the batching loop through a flag instead of stopping the routine, since Dispatch calls
    // this from within that routine.
    m_StopsBatching = true;
    for (Engine::RoutineHandle& get : m_Gets) get.Stop();
    m_Gets.clear();
    // A stopped get no longer reaches its own countdown, so the counter is cleared for all of them
    // here.
    m_WaitingForRequests = 0;
    ++m_GetGeneration;
}

// Expects a table such as {"query": {"s": ["shop"]}, "shop": "..."}: the list names the answered
// keys, and each answer stands at the top level under its key.
void DataServerClient::ProcessReply(std::string_view text) {
    m_IsProcessingQueue = true;
    // Lowers the flag on each way out, an exception included; left raised, it would keep Dispatch
    // from sending again.
    struct EndOfProcessing {
        bool& flag;
        ~EndOfProcessing() { flag = false; }
    } ending{m_IsProcessingQueue};

    // The table pointers below point into this value, so it has to live until the end of the
    // method.
    const Engine::Value decoded = TavixJson::jsonDecode(text);
    const Engine::Table* reply = decoded.TryAs<Engine::Table>();
    if (!reply) {
        // Lowered before FailAll, so that the callbacks it runs do not find the client still
        // processing.
        m_IsProcessingQueue = false;
        FailAll(eRequestError::SERVER_ERROR, "DataServerClient: Invalid data received from server");
        return;
    }

    std::string country;
    std::string region;
    if (const Engine::Table* location = reply->Get("IPLocationInfo").TryAs<Engine::Table>()) {
        country = location->Get<std::string>("country_iso_code", "");
        region = location->Get<std::string>("subdivision_1_name", "");
    } else {
        // This field gives the country alone, so the region is then stored as empty.
        country = reply->Get<std::string>("ClientCountryCode", "");
    }
    // A reply without a country keeps the codes known so far. They are set before the answers are
    // handled, because the data-protection check below reads them.
    if (!country.empty()) {
        Locale().SetCountryCode(country);
        Locale().SetRegionCode(region);
    }
    PersistenceReports::Get().UserPropertySet("DATA_SERVER_COUNTRY", Locale().CountryCode());
    PersistenceReports::Get().UserPropertySet("DATA_SERVER_REGION", Locale().RegionCode());

    const Engine::Table* query = reply->Get("query").TryAs<Engine::Table>();
    const Engine::List* answered = query ? query->Get("s").TryAs<Engine::List>() : nullptr;
    if (!answered) return;
    for (const Engine::Value& entry : *answered) {
        const std::string* key = entry.TryAs<std::string>();
        const std::shared_ptr<DataServerRequest> request = key ? Find(*key) : nullptr;
        // Skips an entry that is not text and a key for which no request is waiting, such as one
        // already answered.
        if (!request) continue;

        // An answer stands on its own: an earlier batch's error no longer holds.
        request->SetError(eRequestError::OK, "");
        const Engine::Value& answer = reply->Get(*key);
        if (const std::string* document = answer.TryAs<std::string>()) {
            if (*document == kHashSame) {
                // The cached text is still current, so it is handed over and nothing is written.
                request->SetData(Cache().Read(*key));
            } else if (Verify(*document)) {
                // The text is stored together with its signature, which lets ReadVerifiedText
                // check it again.
                if (request->WriteToDisk()) Cache().Write(*key, *document);
                // Without a callback nobody reads the data, and leaving it out spares the parsing.
                if (request->HasCallback()) request->SetData(*document);
            } else {
                request->SetError(eRequestError::VERIFICATION_ERROR,
                                  "DataServerClient: Could not verify data for Key: " + *key);
            }
        } else if (const Engine::Table* error = answer.TryAs<Engine::Table>()) {
            // An answer such as {"error": "no such key"} ends as INVALID with that message.
            if (std::string message = error->Get<std::string>("error", ""); !message.empty()) {
                request->SetError(eRequestError::INVALID, std::move(message));
            }
        }
        // Asked after the write, so that the country codes of the key come from the new document,
        // and before the callbacks, which may read the result.
        request->SetIsGdprComplianceRequired(IsGdprComplianceRequired(*key));
        // Removed before the callbacks run, so a callback can ask for the same key again without
        // being refused as a duplicate. The local pointer keeps the request alive meanwhile.
        std::erase(m_Requests, request);
        Complete(*request);
    }
}

void DataServerClient::Complete(DataServerRequest& request) {
    request.RequestComplete();
}

// Expects the document, a zero character and the signature in Base64. Any other number of parts,
// bad Base64 or a missing key gives false.
bool DataServerClient::Verify(std::string_view signedText) const {
    if (!m_RSAVerifier) return false;
    const std::vector<std::string> parts = Engine::Strings::Split(signedText, '\0');
    if (parts.size() != 2) return false;
    const std::optional<std::string> signature = Engine::Base64::TryDecode(parts[1]);
    if (!signature) return false;
    try {
        // The signature is checked against the ASCII form of the document, in which each character
        // beyond ASCII counts as "?".
        return m_RSAVerifier->VerifySha256(AsciiBytes(parts[0]), *signature);
    } catch (const std::exception&) {
        return false;
    }
}

// A missing copy and one that fails the check both give empty text, so callers treat them alike
// and ask the server for the whole document.
std::string DataServerClient::ReadVerifiedText(std::string_view key) {
    std::string text = Cache().Read(key);
    if (text.empty()) return "";
    if (Verify(text)) return text;
    Detavix::LogWarningFormat(kTag, "The cached copy of \"{0}\" does not verify, so it is not read.", key);
    return "";
}

// Returns at once what is at hand, the cached copy or the default file, and queues a request whose
// callback brings the server's answer later.
JSONFile DataServerClient::GetJSONFileForKey(std::string_view key, DataServerRequestCallback callback) {
    auto request = std::make_shared<DataServerRequest>(std::string(key), std::move(callback));
    request->SetWriteToDisk(true);
    const std::string cached = ReadVerifiedText(key);
    const std::string defaultPath = JSONFile::DefaultPathWithKey(key, true);

    JSONFile document;
    document.SetFileKey(std::string(key));
    if (!cached.empty()) {
        JSONFile parsed;
        parsed.ParseFromString(cached);
        // With the hash the server can answer that nothing has changed instead of sending the
        // document again.
        if (const std::string hash = parsed.GetValue<std::string>(JSONFile::HASH_KEY, ""); !hash.empty()) {
            request->SetHash(hash);
        }
        QueueRequest(request);
        // The cached content is returned only for a key that also has a default file. For other
        // keys the document holds just its file key, and the content comes through the callback.
        if (!defaultPath.empty()) document.ParseFromString(cached);
        return document;
    }
    QueueRequest(request);
    if (!defaultPath.empty()) document.Initialize(defaultPath);
    return document;
}

// Looks in the cache and then for a default file, without queuing a request. No value means that
// neither exists, which differs from an empty document.
std::optional<JSONFile> DataServerClient::CachedJSONFileForKey(std::string_view key) {
    const std::string cached = Cache().Read(key);
    JSONFile document;
    document.SetFileKey(std::string(key));
    if (!cached.empty()) {
        document.ParseFromString(cached);
        return document;
    }
    const std::string defaultPath = JSONFile::DefaultPathWithKey(key, true);
    if (defaultPath.empty()) return std::nullopt;
    document.Initialize(defaultPath);
    return document;
}

std::string DataServerClient::GetCacheFilePath(const DataServerClientCache* cache, std::string_view key) {
    return cache ? cache->GetFilePath(key) : "";
}

// Looks at a hash field in the table itself, whereas ProcessReply compares the answer of a single
// key with ":hash:same".
bool DataServerClient::DoesRequestHashMatch(const Engine::Table& reply) {
    return reply.Get<std::string>(std::string(JSONFile::HASH_KEY), "") == "same";
}

// Gives no value if the query part is missing or its "rid" is not text.
std::optional<std::string> DataServerClient::RequestIdFromJSONData(const Engine::Table& reply) {
    const Engine::Table* query = reply.Get("query").TryAs<Engine::Table>();
    const std::string* id = query ? query->Get("rid").TryAs<std::string>() : nullptr;
    return id ? std::optional(*id) : std::nullopt;
}

// Prefers the cache file if it exists on disk. The default path may be empty, so the result can be
// too.
std::string DataServerClient::GetLocalFilePath(std::string_view key) {
    if (key.empty()) return "";
    const std::string path = Cache().GetFilePath(key);
    return Engine::Files::Exists(path) ? path : JSONFile::DefaultPathWithKey(key, true);
}

// Neither queues a request nor falls back on a default file. Without a verified copy the document
// holds only its file key.
JSONFile DataServerClient::ReadVerifiedCache(std::string_view key) {
    JSONFile document;
    document.SetFileKey(std::string(key));
    if (const std::string text = ReadVerifiedText(key); !text.empty()) document.ParseFromString(text);
    return document;
}

void DataServerClient::Request(std::string_view key, DataServerRequestCallback callback) {
    auto request = std::make_shared<DataServerRequest>(std::string(key), std::move(callback));
    request->SetWriteToDisk(true);
    // Only a verified copy may lend its hash. With the hash of a damaged copy the server could
    // answer "same", and that copy would stay in use.
    const std::string cached = ReadVerifiedText(key);
    if (!cached.empty()) {
        JSONFile parsed;
        parsed.ParseFromString(cached);
        if (const std::string hash = parsed.GetValue<std::string>(JSONFile::HASH_KEY, ""); !hash.empty()) {
            request->SetHash(hash);
        }
    }
    QueueRequest(request);
}

void DataServerClient::DeleteFromCache(std::string_view key) {
    Cache().Delete(key);
}

// A cache path ending in "shop.json" gives "shop.debug.json" beside it.
std::string DataServerClient::GetDebugFilePath(std::string_view key) {
    const std::string path = Cache().GetFilePath(key);
    return path.empty() ? "" : Engine::Path::ChangeExtension(path, ".debug.json");
}

// Considers the country codes used by the cached document as well as the client's own. An unknown
// country counts as requiring compliance.
bool DataServerClient::IsGdprComplianceRequired(std::string_view key) {
    std::vector<std::string> codes = Cache().GetUsedCountryCodes(key);
    const std::string country = Locale().CountryCode();
    codes.push_back(country);
    return Locale().IsGdprComplianceRequired(codes) || DataServerClientLocale::IsUnknownCountryCode(country);
}

std::string DataServerClient::ClientCountryCode() {
    return Locale().CountryCode();
}

std::string DataServerClient::ClientRegionCode() {
    return Locale().RegionCode();
}

// Reports either failure or success, exactly once. Without settings or app keys the client is not
// initialized.
void DataServerClientInitializer::InitializeModule() {
    if (!m_Settings || !m_Settings->HasAppKeys()) {
        Detavix::LogError(DataServerClient::kTag,
                          "DataServerClient: No app keys for the current platform exist. Give the brand and the app "
                          "names of this platform in the client's settings record.");
        OnFailure();
        return;
    }
    // An empty platform address leaves the configured one in use. In Single mode a second request
    // for a waiting key fails as a duplicate.
    DataServerClient::Instance()->Initialize(m_Settings, Engine::Platform::Current().services.dataServer,
                                             eDataServerCallbackMode::Single);
    OnSuccess();
}
