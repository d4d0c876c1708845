#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "persistence/json/JSONFile.h"

enum class eRequestError { UNKNOWN = -1, OK, NO_INTERNET, DUPLICATE, INVALID, SERVER_ERROR, VERIFICATION_ERROR };
ENGINE_ENUM(eRequestError, UNKNOWN, OK, NO_INTERNET, DUPLICATE, INVALID, SERVER_ERROR, VERIFICATION_ERROR);

class DataServerRequest;
using DataServerRequestCallback = Engine::Action<const DataServerRequest&>;

/// The request for one configuration document, and its outcome. Each completion calls every callback, so one request
/// may be answered several times: once for each failed batch, and once for its reply.
class DataServerRequest {
public:
    explicit DataServerRequest(std::string key, DataServerRequestCallback callback = {}) : m_Key(std::move(key)) {
        if (callback) m_Callbacks.push_back(std::move(callback));
    }

    const std::string& Key() const { return m_Key; }
    /// The ":hash" of the verified cached copy, sent so that the server can answer that it is current.
    const std::optional<std::string>& Hash() const { return m_Hash; }
    void SetHash(std::string hash) { m_Hash = std::move(hash); }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// The signed text: the document, a NUL and the signature.
    const std::string& Data() const { return m_Data; }
    void SetData(std::string data) { m_Data = std::move(data); }
    /// The document of Data, read at completion.
    const TavixStudios::JsonUtilities::JSONFile& ProcessedJSONFile() const { return m_JSONFile; }

    bool DidError() const { return m_ErrorType != eRequestError::OK; }
    eRequestError ErrorType() const { return m_ErrorType; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void SetError(eRequestError type, std::string message) {
        m_ErrorType = type;
        m_ErrorMessage = std::move(message);
    }

    bool IsGdprComplianceRequired() const { return m_IsGdprComplianceRequired; }
    void SetIsGdprComplianceRequired(bool isRequired) { m_IsGdprComplianceRequired = isRequired; }
    bool WriteToDisk() const { return m_WriteToDisk; }
    void SetWriteToDisk(bool writes) { m_WriteToDisk = writes; }

    bool IsSent() const { return m_Sent; }
    void MarkSent() { m_Sent = true; }
    bool IsCanceled() const { return m_IsCanceled; }
    /// It leaves the queue before the next batch, and its callbacks are not called again.
    void Cancel() { m_IsCanceled = true; }
    /// Not sent, not canceled, no error.
    void Reset() {
        m_Sent = false;
        m_IsCanceled = false;
        SetError(eRequestError::OK, "");
    }

    bool HasCallback() const { return !m_Callbacks.empty(); }
    void AddCallback(const std::vector<DataServerRequestCallback>& callbacks) {
        m_Callbacks.insert(m_Callbacks.end(), callbacks.begin(), callbacks.end());
    }
    const std::vector<DataServerRequestCallback>& Callbacks() const { return m_Callbacks; }

    /// Reads the data when there is no error, then calls the callbacks; without any, the request is canceled.
    void RequestComplete();

private:
    std::string m_Key;
    std::optional<std::string> m_Hash;
    std::string m_Name;
    std::string m_Data;
    std::string m_ErrorMessage;
    eRequestError m_ErrorType = eRequestError::OK;
    bool m_Sent = false;
    bool m_IsCanceled = false;
    bool m_IsGdprComplianceRequired = true;
    bool m_WriteToDisk = false;
    std::vector<DataServerRequestCallback> m_Callbacks;
    TavixStudios::JsonUtilities::JSONFile m_JSONFile;
};
