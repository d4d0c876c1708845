/*
 * Takes a configuration document from the server, the cache or the defaults to a record's typed
 * fields. Load picks the sources, and documents from each of them pass through TryReload, which
 * restores the last good state when a reading fails. Reload does the work: it filters a copy,
 * compares it with the held document, reads it if it changed, and tells the listeners last. Server
 * replies enter through OnDataServerResponse, either after a direct request or after one made when
 * the data server reports that it is initialized.
 */
#include "persistence/config/DynamicConfiguration.h"

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "engine/base/QuietLog.h"
#include "engine/base/Strings.h"
#include "persistence/PersistenceReports.h"
#include "persistence/config/IConfigurationDevice.h"
#include "persistence/config/IConfigurationSource.h"
#include "persistence/json/JSONFileExtensions.h"

namespace TavixStudios::Configurations {
namespace {

constexpr std::string_view kTag = "DynamicConfiguration";

Engine::Ref<IConfigurationSource> Source() {
    return Tavix::Core::CoreServices::Get<IConfigurationSource>();
}

JSONFile DefaultDocument(std::string_view key) {
    JSONFile document;
    document.Initialize(JSONFile::DefaultPathWithKey(key, true));
    return document;
}

}  // namespace

// Without a registered device service the answer is false, so no debug file is written.
bool DynamicConfiguration::IsInternalDevice() {
    const auto device = Tavix::Core::CoreServices::Get<IConfigurationDevice>();
    return device && device->IsInternalDevice();
}

std::string DynamicConfiguration::LocationText(eLocation location) {
    switch (location) {
        case eLocation::None: break;
        case eLocation::Local: return "local";
        case eLocation::DataServer: return "dataServer";
        case eLocation::Swrve: return "swrveOnly";
        case eLocation::SwrveAndDataServer: return "dataServerAndSwrve";
        case eLocation::ABTest: return "abTest";
    }
    return "";
}

void DynamicConfiguration::OnEnable() {
    IConfigurationSource::OnDataServerInitialized().Add(this, &DynamicConfiguration::RequestFromDataServer);
    m_Metadata.VersionChanged.Add(this, &DynamicConfiguration::OnVersionChanged);
}

// Must mirror OnEnable, or a disabled record would go on receiving these events.
void DynamicConfiguration::OnDisable() {
    m_Metadata.VersionChanged.Remove(this, &DynamicConfiguration::OnVersionChanged);
    IConfigurationSource::OnDataServerInitialized().Remove(this, &DynamicConfiguration::RequestFromDataServer);
}

// With the cache on, the local document is read in any case, and a request is added if the source
// is running. With the cache off, the stored reply is deleted and a request is made even if the
// source is not running yet; with no source either, nothing is loaded.
void DynamicConfiguration::Load(std::string_view key) {
    const Engine::Ref<IConfigurationSource> source = Source();
    if (source && !IsCacheEnabled()) source->DeleteFromCache(key);

    // A client that is not running yet will call back when it is.
    if (source && (source->IsRunning() || !IsCacheEnabled())) {
        RequestFromDataServer();
    } else if (IsCacheEnabled()) {
        LoadLocalDocument(key);
    }
}

// Needs a registered source: Load checks for one before calling, and the other call comes from the
// data server's own event.
void DynamicConfiguration::RequestFromDataServer() {
    const Engine::Ref<IConfigurationSource> source = Source();
    m_IsGdprComplianceRequired = source->IsGdprComplianceRequired(Key());
    source->Request(Key(), {this, &DynamicConfiguration::OnDataServerResponse});
    if (IsCacheEnabled()) LoadLocalDocument(Key());
}

void DynamicConfiguration::LoadLocalDocument(std::string_view key) {
    const Engine::Ref<IConfigurationSource> source = Source();
    // The default document is used when there is no source, or when the cached reply is empty or
    // cannot be read. A cached reply equal to the held document still counts as success.
    if (!source || !TryReload(source->ReadVerifiedCache(key))) TryReload(DefaultDocument(key));
}

void DynamicConfiguration::LoadFromJsonString(std::string_view json) {
    JSONFile document;
    document.SetFileKey(Key());
    document.ParseFromString(json);
    TryReload(document);
}

bool DynamicConfiguration::TryReload(const JSONFile& document) {
    if (!ContainsContent(document)) return false;
    // Reload replaces m_Configuration before it reads the fields, so the old document has to be
    // copied here to be restorable.
    const JSONFile lastRead = m_Configuration;
    try {
        Reload(document);
        return true;
    } catch (const std::exception& error) {
        // The document was accepted, and the fault is that of a listener.
        if (JsonUtilities::JSONFileExtensions::IsEqualByValue(m_SourceDocument, document)) throw;
        Detavix::LogErrorFormat(kTag, "The configuration \"{0}\" cannot be read: {1}", Key(), error.what());
    }

    // The failed reading may have set some of the fields. The old document sets them back; what was wrong with it was
    // told when it came.
    m_Configuration = lastRead;
    if (ContainsContent(lastRead)) {
        const Engine::Log::QuietScope quiet;
        m_Metadata.Load(m_Configuration.Values());
        LoadFromJsonFile(m_Configuration);
    }
    return false;
}

void DynamicConfiguration::Reload(JSONFile document) {
    if (!ContainsContent(document)) return;
    // The filters work on a copy, which leaves the unfiltered original for m_SourceDocument.
    JSONFile processed = document;
    // The filters leave the reading to the step below, so that a document is read, and its faults told, once.
    const bool wasReloading = std::exchange(m_IsReloading, true);
    try {
        Preprocess(processed);
    } catch (...) {
        // The earlier value is put back rather than false, so that a nested Reload does not clear
        // the flag of the outer one.
        m_IsReloading = wasReloading;
        throw;
    }
    m_IsReloading = wasReloading;
    ReportLocation();

    // The comparison uses the filtered result. The same server document counts as changed if the
    // filters now give something else, and a different one counts as unchanged if they give the
    // same.
    const bool isChanged = !JsonUtilities::JSONFileExtensions::IsEqualByValue(processed, m_Configuration);
    if (isChanged) {
        m_Configuration = std::move(processed);
        // The metadata comes first, so that LoadFromJsonFile finds m_Metadata already matching the
        // new document.
        m_Metadata.Load(m_Configuration.Values());
        LoadFromJsonFile(m_Configuration);
    } else if (m_ReadsEqualDocuments) {
        // What was wrong with the document was told when it came.
        try {
            const Engine::Log::QuietScope quiet;
            LoadFromJsonFile(m_Configuration);
        } catch (const std::exception& error) {
            Detavix::LogErrorFormat(kTag, "The configuration \"{0}\" cannot be read: {1}", Key(), error.what());
        }
    }
    // Set before the listeners run, because TryReload compares it with the offered document to
    // tell a listener's exception from a failed reading. It is also set when the filtered result
    // is unchanged, as the source may still differ.
    m_SourceDocument = std::move(document);
    if (!isChanged) return;

    Detavix::LogFormat(kTag, "Updated configuration: \"{0}\".", Key());
    if (IsInternalDevice()) WriteDebugFile();
    // Comes last, so that listeners see the fields, metadata and source document of the same
    // content.
    InvokeUpdatedEvent(*this);
}

void DynamicConfiguration::OnDataServerResponse(const DataServerRequest& request) {
    // Set for failed replies too. Only a successful one goes on to change the location and raise
    // ServerResponseReceived.
    m_DidReceiveServerResponse = true;
    m_IsGdprComplianceRequired = request.IsGdprComplianceRequired();
    if (request.DidError()) {
        OnServerResponseError(request);
        return;
    }
    // Set before the document is loaded, because Reload reports the location on its way.
    SetLocation(eLocation::DataServer);
    LoadFromJsonString(request.Data());
    ServerResponseReceived(*this);
}

void DynamicConfiguration::SetLocation(eLocation location) {
    // The two single remote locations, 2 and 4, merge into 6 when one directly follows the other.
    // Any other step simply replaces the old location.
    const bool isBoth = (location == eLocation::DataServer && m_Location == eLocation::Swrve) ||
                        (location == eLocation::Swrve && m_Location == eLocation::DataServer);
    m_Location = isBoth ? eLocation::SwrveAndDataServer : location;
}

void DynamicConfiguration::ReportLocation() {
    // Stores the new location and compares the old one in a single step, so that a property is
    // sent only on a change. The first report of a Local record goes from None to Local and sends
    // "local"; the next one with the same location stops here.
    if (std::exchange(m_PreviousLocation, m_Location) == m_Location) return;
    PersistenceReports::Get().UserPropertySet(Engine::Format("CONFIG_{0}", Engine::Strings::ToUpper(Key())),
                                              LocationText(m_Location));
}

void DynamicConfiguration::WriteDebugFile() const {
    const Engine::Ref<IConfigurationSource> source = Source();
    try {
        if (source) JsonUtilities::JSONFileExtensions::WriteFile(m_Configuration, source->GetDebugFilePath(Key()));
    } catch (const Engine::IOException& error) {
        // A file error is only logged, so a failed debug copy does not keep Reload from telling
        // its listeners.
        Detavix::LogException(kTag, error);
    }
}

}  // namespace TavixStudios::Configurations
