/*
 * Builds the validate, read and update requests of cloud saving and turns their answers into
 * callbacks. Validate is a GET whose answer body is the id itself; Read and Update share
 * PutWebRequest, which sends a JSON body and expects a table record back. Texts travel as Base64,
 * so what PutWebRequest encodes on the way out it decodes on the way in. Each finished request is
 * logged with its duration, and then either the completed or the error callback runs, if it was
 * given.
 */
#include "persistence/cloud/CloudRequest.h"

#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/formats/Base64.h"
#include "engine/base/formats/Uri.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"
#include "persistence/PersistenceReports.h"
#include "persistence/json/TavixJson.h"

namespace com::tavix::saving::cloud::CloudRequest {
namespace {

namespace TavixJson = TavixStudios::JsonUtilities::TavixJson;
using Engine::Uri;

constexpr std::string_view kTag = "CloudSaving";

void SendOperationTelemetry(double sentAt, const std::string& operation, bool isSuccess) {
    PersistenceReports::Get().EventLogged(
        "CloudSavingOperation",
        Engine::Table{
            {"duration", fmt::format("{}", static_cast<float>(Engine::Time::RealtimeSinceStartup() - sentAt))},
            {"operation", operation},
            {"success", isSuccess ? "True" : "False"}});
}

// A network error has no answer to take a status from, so its code is -1; callers must look at the
// two flags before they compare the code.
CloudRequestError ErrorOf(const Engine::WebRequest& request, std::optional<TableKey> table) {
    return {request.Error(), request.IsNetworkError(), request.IsHttpError(),
            request.IsNetworkError() ? -1 : request.ResponseCode(), std::move(table)};
}

/// Keeps the callbacks of the requests under way for as long as the application runs.
struct RequestsOwner : Engine::Tracked {};

/// Sends the request and hands it back once it is done, on the main thread.
void Send(const std::shared_ptr<Engine::WebRequest>& request, std::function<void(const Engine::WebRequest&)> done) {
    const std::shared_ptr<Engine::WebRequest> sent = request->Send();
    // The owner lives in the application's state and not in the caller, so the callback can
    // outlive whoever sent the request. Callers that can be destroyed must check for that
    // themselves, as CloudSaving does with its weak pointer.
    RequestsOwner* owner = &Engine::AppState<RequestsOwner>();
    sent->WhenDone({owner, [sent, done = std::move(done)] { done(*sent); }});
}

std::shared_ptr<Engine::WebRequest> GetWebRequest(const std::string& address) {
    const auto request = Engine::WebRequest::Get(address);
    // A record holds a save and what describes it; a save is refused on disk beyond its own limit.
    request->SetBodyLimit(std::size_t{4} << 20);
    return request;
}

void PutWebRequest(const std::string& operation, const std::string& url, const std::string& userId,
                   const std::string& privateId, const std::string& accountTableName, const TableKey& tableKey,
                   const TableCallback& completed, const ErrorCallback& error) {
    // The record is copied so that the caller's own, with its wildcards and plain texts, can go
    // into an error unchanged. Wildcards are left out, as a pattern is no key with a value.
    TableKey copy;
    copy.TableName = tableKey.TableName;
    for (const TableKey::KeyValue& entry : tableKey.SaveKeys) {
        if (entry.IsWildcard) continue;
        TableKey::KeyValue sent = entry;
        if (operation == "read") {
            // A read sends no local value, just an empty one that fits the type: "" for STRING,
            // 0.0 for FLOAT and 0 for the rest.
            sent.Value = sent.Type == "STRING"  ? Engine::Value("")
                         : sent.Type == "FLOAT" ? Engine::Value(0.0f)
                                                : Engine::Value(0);
        } else if (sent.Type == "STRING") {
            // The text "hi" goes out as "aGk="; the reply's STRING entries are decoded below by
            // DeserializeByteString.
            sent.Value = Engine::Base64::Encode(sent.Value.ToString());
        }
        copy.SaveKeys.push_back(std::move(sent));
    }

    Engine::Table body;
    body.Set("operation", operation);
    body.Set("userId", userId);
    body.Set("privateId", privateId);
    body.Set("accountTable", accountTableName);
    body.Set("tableName", tableKey.TableName);
    body.Set("content", copy.ToJson());
    const auto request = Engine::WebRequest::Put(url, TavixJson::jsonEncode(body, true).value_or("{}"));
    request->SetHeader("Content-Type", "application/json");

    const double sentAt = Engine::Time::RealtimeSinceStartup();
    // Captured by value, since the parameters are references that may be gone when the answer
    // comes in a later frame.
    Send(request, [=](const Engine::WebRequest& done) {
        SendOperationTelemetry(sentAt, operation, done.IsSuccess());
        if (!done.IsSuccess()) {
            if (error) error(ErrorOf(done, tableKey));
            return;
        }
        std::optional<TableKey> reply = TableKey::FromJson(done.Body());
        if (!reply) {
            Engine::Log::Error("Server received table key data is unable to be deserialized. Raw data is: " +
                               done.Body());
            // Both flags are false here although the status is one of success, so CloudSaving's
            // failure handlers, which test the flags, neither queue nor retry after such a reply.
            if (error)
                error(
                    CloudRequestError("The reply is not a table record.", false, false, done.ResponseCode(), tableKey));
            return;
        }
        // Entries without a value are dropped one by one and the rest is kept, but a single STRING
        // that is not Base64 fails the whole reply. Of three entries with one null, two reach
        // completed.
        std::vector<TableKey::KeyValue> kept;
        for (TableKey::KeyValue& entry : reply->SaveKeys) {
            if (entry.Value.IsNull()) {
                Detavix::LogWarning(kTag, "-CloudSaving- The operation '" + operation +
                                              "' was processed with an invalid type for key: " + entry.KeyName +
                                              " and its type: " + entry.Type);
                continue;
            }
            if (entry.Type == "STRING") {
                const std::optional<std::string> text = DeserializeByteString(entry.Value.ToString());
                if (!text) {
                    Detavix::LogError(kTag, "-CloudSaving- The value of the key " + entry.KeyName + " is not Base64.");
                    if (error) {
                        error(CloudRequestError("A text value is not Base64.", false, false, done.ResponseCode(),
                                                tableKey));
                    }
                    return;
                }
                entry.Value = *text;
            }
            kept.push_back(std::move(entry));
        }
        reply->SaveKeys = std::move(kept);
        if (completed) completed(*reply);
    });
}

}  // namespace

void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
              const std::string& accountTableName, bool canAssignNewID,
              const std::function<void(const std::string&)>& completed, const ErrorCallback& error) {
    if (userId.empty() && !canAssignNewID) {
        if (completed) completed("");
        return;
    }
    // The ids are escaped because they stand in the query, where an & or = inside them would end
    // or split a value.
    const std::string address =
        url + "?userId=" + Uri::EscapeDataString(userId) + "&operation=validate" + "&" +
        Engine::Format("&privateId={0}&accountTable={1}&canAssignNewID={2}", Uri::EscapeDataString(privateId),
                       Uri::EscapeDataString(accountTableName), canAssignNewID ? "True" : "False");
    const double sentAt = Engine::Time::RealtimeSinceStartup();
    Send(GetWebRequest(address), [=](const Engine::WebRequest& done) {
        SendOperationTelemetry(sentAt, "validate", done.IsSuccess());
        if (done.IsSuccess()) {
            if (completed) completed(done.Body());
        } else if (error) {
            error(ErrorOf(done, std::nullopt));
        }
    });
}

void Read(const std::string& url, const std::string& userId, const std::string& privateId,
          const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
          const ErrorCallback& error) {
    PutWebRequest("read", url, userId, privateId, accountTableName, tableKey, completed, error);
}

void Update(const std::string& url, const std::string& userId, const std::string& privateId,
            const std::string& accountTableName, const TableKey& tableKey, const TableCallback& completed,
            const ErrorCallback& error) {
    PutWebRequest("update", url, userId, privateId, accountTableName, tableKey, completed, error);
}

std::optional<std::string> DeserializeByteString(std::string_view text) {
    return Engine::Base64::TryDecode(text);
}

}  // namespace com::tavix::saving::cloud::CloudRequest
