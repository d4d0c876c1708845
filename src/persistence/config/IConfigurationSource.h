#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "persistence/dataserver/DataServerRequest.h"
#include "persistence/json/JSONFile.h"

namespace TavixStudios::Configurations {

/// The data server and its cache, as configuration records see them. Records load before the client's module starts,
/// so it is registered in CoreServices from a load hook. Without one, they have only their default documents.
class IConfigurationSource {
public:
    static constexpr std::string_view kUnknownCode = "XX";

    virtual ~IConfigurationSource() = default;

    /// Raised by the client once it has started, which makes every record ask for its document.
    static Engine::Event<>& OnDataServerInitialized();

    virtual bool IsRunning() const = 0;
    /// The key's cached reply if its signature holds, and else an empty document. It works before the client runs.
    virtual JsonUtilities::JSONFile ReadVerifiedCache(std::string_view key) = 0;
    virtual void Request(std::string_view key, DataServerRequestCallback callback) = 0;
    virtual void DeleteFromCache(std::string_view key) = 0;
    virtual std::string GetDebugFilePath(std::string_view key) = 0;
    virtual bool IsGdprComplianceRequired(std::string_view key) = 0;

    /// kUnknownCode until the server has reported them.
    virtual std::string ClientCountryCode() = 0;
    virtual std::string ClientRegionCode() = 0;
};

}  // namespace TavixStudios::Configurations
