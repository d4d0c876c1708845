#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "persistence/cloud/TableKey.h"

namespace com::tavix::saving::cloud {

/// Why a request to the account server failed.
class CloudRequestError {
public:
    CloudRequestError(std::string message, bool isNetworkError, bool isHttpError, std::int64_t responseCode,
                      std::optional<TableKey> tableKeyUsed)
        : m_ErrorMessage(std::move(message)),
          m_IsNetworkError(isNetworkError),
          m_IsHttpError(isHttpError),
          m_ResponseCode(responseCode),
          m_TableKeyUsed(std::move(tableKeyUsed)) {}

    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    bool IsNetworkError() const { return m_IsNetworkError; }
    bool IsHttpError() const { return m_IsHttpError; }
    std::int64_t ResponseCode() const { return m_ResponseCode; }
    /// None for a validation.
    const std::optional<TableKey>& TableKeyUsed() const { return m_TableKeyUsed; }

private:
    std::string m_ErrorMessage;
    bool m_IsNetworkError;
    bool m_IsHttpError;
    std::int64_t m_ResponseCode = -1;
    std::optional<TableKey> m_TableKeyUsed;
};

/// The three requests of cloud saving. Every callback comes on the main thread, in a later frame.
namespace CloudRequest {

using ErrorCallback = std::function<void(const CloudRequestError&)>;
using TableCallback = std::function<void(const TableKey&)>;

/// Confirms the public id, or has the server assign one. With neither an id nor the right to a new one, completes at
/// once with the empty text.
void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
              const std::string& accountTableName, bool canAssignNewID,
              const std::function<void(const std::string&)>& completed, const ErrorCallback& error);
/// The table as the server holds it; a record without entries asks for all of them.
void Read(const std::string& url, const std::string& userId, const std::string& privateId,
          const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
          const ErrorCallback& error);
void Update(const std::string& url, const std::string& userId, const std::string& privateId,
            const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
            const ErrorCallback& error);
/// Base64 of UTF-8; nothing for a text that is not Base64.
std::optional<std::string> DeserializeByteString(std::string_view text);

}  // namespace CloudRequest
}  // namespace com::tavix::saving::cloud
