#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Asset.h"
#include "persistence/config/Metadata.h"
#include "persistence/dataserver/DataServerRequest.h"
#include "persistence/json/JSONFile.h"

namespace TavixStudios::Configurations {

using JsonUtilities::JSONFile;

/// The base of every configuration record: one named JSON document, turned into typed fields. It comes first from the
/// data server's cached reply or else from Configs/<key>, and later from the server's fresh reply.
class DynamicConfiguration : public Engine::Asset {
public:
    /// Where the content came from.
    enum class eLocation { None = 0, Local = 1, DataServer = 2, Swrve = 4, SwrveAndDataServer = 6, ABTest = 8 };
    friend ENGINE_ENUM(eLocation, None, Local, DataServer, Swrve, SwrveAndDataServer, ABTest);

    template <std::derived_from<DynamicConfiguration> T>
    static Engine::Owned<T> Create() {
        return Engine::Create<T>();
    }

    static bool ContainsContent(const JSONFile& document) { return !document.Values().empty(); }
    static bool IsInternalDevice();
    /// No device is authenticated for authoring on this platform.
    static bool IsDeviceAuthenticated() { return false; }
    /// The location's text in telemetry.
    static std::string LocationText(eLocation location);

    virtual std::string Key() const = 0;
    /// When false, the record reads neither a cached nor a default document, only the server's replies.
    virtual bool IsCacheEnabled() const { return true; }

    void Load() { Load(Key()); }
    virtual void Load(std::string_view key);
    /// Offers a document, which is accepted when it has content and differs from the current one. What the reading
    /// step throws reaches the caller.
    virtual void Reload(JSONFile document);
    /// A document that the record cannot read is logged, and the last good values stay.
    void LoadFromJsonString(std::string_view json);
    virtual void OnDataServerResponse(const DataServerRequest& request);

    /// For a record that bundles others, to pass their updates on.
    void InvokeUpdatedEvent(DynamicConfiguration& configuration) { Updated(configuration); }
    virtual void OnFieldsModified() { InvokeUpdatedEvent(*this); }

    bool DidReceiveServerResponse() const { return m_DidReceiveServerResponse; }
    std::string Location() const { return Engine::EnumName(m_Location); }

    /// After new content has been read.
    Engine::Event<DynamicConfiguration&> Updated;
    /// After each successful reply, whether or not it changed anything.
    Engine::Event<DynamicConfiguration&> ServerResponseReceived;

protected:
    /// Reads the fields, each with a default. It must be repeatable: a record may read its document again.
    virtual void LoadFromJsonFile(const JSONFile& document) = 0;
    virtual void Preprocess(JSONFile& document) {}
    virtual void OnVersionChanged(Engine::Version previous, Engine::Version current) {}
    virtual void OnServerResponseError(const DataServerRequest& request) {}

    void OnEnable() override;
    void OnDisable() override;

    void SetLocation(eLocation location);
    /// The last document that was read without a fault, as it was before Preprocess.
    const JSONFile& SourceDocument() const { return m_SourceDocument; }
    /// While Reload prepares a document, which it reads itself once it has taken it.
    bool IsReloading() const { return m_IsReloading; }

    JSONFile m_Configuration;
    Metadata m_Metadata;
    bool m_IsGdprComplianceRequired = true;
    /// For a record whose reading depends on more than its document: a document equal to the one held is read again,
    /// quietly, rather than left as it was read.
    bool m_ReadsEqualDocuments = false;

private:
    void RequestFromDataServer();
    void LoadLocalDocument(std::string_view key);
    bool TryReload(const JSONFile& document);
    void ReportLocation();
    void WriteDebugFile() const;

    JSONFile m_SourceDocument;
    eLocation m_Location = eLocation::Local;
    eLocation m_PreviousLocation = eLocation::None;
    bool m_DidReceiveServerResponse = false;
    bool m_IsReloading = false;
};

}  // namespace TavixStudios::Configurations
