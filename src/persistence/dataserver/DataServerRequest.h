#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"

enum class eRequestError { UNKNOWN = -1, OK, NO_INTERNET, DUPLICATE, INVALID, SERVER_ERROR, VERIFICATION_ERROR };
ENGINE_ENUM(eRequestError, UNKNOWN, OK, NO_INTERNET, DUPLICATE, INVALID, SERVER_ERROR, VERIFICATION_ERROR);

/// The request for one configuration document, and its outcome.
class DataServerRequest {
public:
    explicit DataServerRequest(std::string key) : m_Key(std::move(key)) {}

    const std::string& Key() const { return m_Key; }

    /// The signed text: the document, a NUL and the signature.
    const std::string& Data() const { return m_Data; }
    void SetData(std::string data) { m_Data = std::move(data); }

    bool DidError() const { return m_ErrorType != eRequestError::OK; }
    eRequestError ErrorType() const { return m_ErrorType; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void SetError(eRequestError type, std::string message) {
        m_ErrorType = type;
        m_ErrorMessage = std::move(message);
    }

    bool IsGdprComplianceRequired() const { return m_IsGdprComplianceRequired; }
    void SetIsGdprComplianceRequired(bool isRequired) { m_IsGdprComplianceRequired = isRequired; }

private:
    std::string m_Key;
    std::string m_Data;
    std::string m_ErrorMessage;
    eRequestError m_ErrorType = eRequestError::OK;
    bool m_IsGdprComplianceRequired = true;
};

using DataServerRequestCallback = Engine::Action<const DataServerRequest&>;
