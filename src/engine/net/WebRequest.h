#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpMessages.h"
#include "engine/net/Network.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

class HttpTransfer;

/// One HTTP or HTTPS exchange. Set it up, Send it, then `co_await` it, poll IsDone or use WhenDone. It always ends, on
/// the main thread and in a later frame, even when nobody holds it any longer. Redirects are followed and certificates
/// verified. Bodies are bytes, held in strings.
class WebRequest final : public AsyncOperation, private NetworkJob, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    ~WebRequest() override;

    const std::string& GetUrl() const { return m_Question.url; }
    const std::string& Method() const { return m_Question.method; }

    /// What a reply may hold unless its request says otherwise: the game's documents and answers are kilobytes.
    static constexpr std::size_t DEFAULT_BODY_LIMIT = std::size_t{1} << 20;
    /// A whole exchange that has not ended in this many real seconds fails, so that a trickle cannot hold it.
    static constexpr float DEFAULT_TIMEOUT = 120.0f;

    // These five throw InvalidOperation once the request has been sent.
    /// Replaces a header of that name. Throws ArgumentException for a line break in either text.
    void SetHeader(std::string name, std::string value);
    /// Real seconds for the whole exchange; DEFAULT_TIMEOUT without one. A server that stays silent for a minute
    /// ends it sooner.
    void SetTimeout(float seconds);
    /// Bytes of the body once decoded. A reply that would pass it ends as a network error, as soon as it does.
    void SetBodyLimit(std::size_t bytes);
    void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler);
    /// Returns this request, to be awaited.
    std::shared_ptr<WebRequest> Send();

    /// Ends a request that is under way with the network error "Request aborted", in the next frame.
    void Abort();

    /// Of the download; 0 while its size is unknown.
    float Progress() const override { return IsDone() ? 1.0f : m_Answer.downloadProgress; }
    float UploadProgress() const { return IsDone() ? 1.0f : m_Answer.uploadProgress; }
    std::size_t DownloadedBytes() const { return m_Answer.body.size(); }

    /// No whole answer came: no connection, a refused certificate, a time-out, an abort.
    bool IsNetworkError() const { return IsDone() && !m_Answer.networkError.empty(); }
    /// The answer's status is 400 or more.
    bool IsHttpError() const { return IsDone() && !IsNetworkError() && m_Answer.status >= 400; }
    bool IsSuccess() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }
    /// Empty unless one of the two errors holds.
    std::string Error() const;

    /// 0 without an answer.
    int ResponseCode() const { return m_Answer.status; }
    const std::string& Body() const { return m_Answer.body; }
    const HttpHeaders& ResponseHeaders() const { return m_Answer.headers; }
    /// The name's case does not matter.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

private:
    WebRequest(std::string method, std::string url, std::string body);

    void RequireUnsent() const;
    bool Poll() override;
    void Deliver() override;

    HttpQuestion m_Question;
    HttpAnswer m_Answer;
    std::unique_ptr<HttpTransfer> m_Transfer;
    bool m_IsSent = false;
    bool m_IsAborted = false;
};

}  // namespace Engine
