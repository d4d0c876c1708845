/*
 * Carries one HTTP request from its setup to its outcome. The setters fill the question until Send
 * hands the request to Network as a job; polling then drives an HttpTransfer that reads the
 * question and fills the answer, and delivery finishes the operation. The accessors for errors
 * read that answer and report nothing before the operation is done.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Exceptions.h"
#include "engine/net/HttpTransfer.h"

namespace Engine {

namespace {

bool IsSameName(std::string_view a, std::string_view b) {
    // The sizes must match first, since curl_strnequal compares no more than the given count:
    // "Accept" would otherwise equal the start of "Accept-Encoding".
    return a.size() == b.size() && curl_strnequal(a.data(), b.data(), a.size()) != 0;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("PUT", std::move(url), std::move(body)));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : m_Question{.method = std::move(method), .url = std::move(url), .body = std::move(body)} {
    // Set before the caller can act, so a later SetHeader("content-type", ...) replaces this
    // default.
    if (m_Question.method != "GET") SetHeader("Content-Type", "application/octet-stream");
}

WebRequest::~WebRequest() = default;

void WebRequest::SetHeader(std::string name, std::string value) {
    RequireUnsent();
    if (name.empty() || name.find_first_of(": \r\n") != std::string::npos) {
        throw ArgumentException("That is no header name.", "name");
    }
    // A line break would end this header and let the rest of the value pass as further headers.
    if (value.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentException("A header cannot hold a line break.", "value");
    }
    // Must come before the move below, which empties the name being compared.
    std::erase_if(m_Question.headers, [&name](const auto& header) { return IsSameName(header.first, name); });
    m_Question.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(float seconds) {
    RequireUnsent();
    m_Question.timeout = seconds;
}

void WebRequest::SetBodyLimit(std::size_t bytes) {
    RequireUnsent();
    m_Question.bodyLimit = bytes;
}

void WebRequest::SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
    RequireUnsent();
    m_Question.certificateHandler = std::move(handler);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    RequireUnsent();
    m_IsSent = true;
    // Shares ownership with this request, which keeps it alive until delivery even if the caller
    // drops it. The cast is made here because NetworkJob is a private base, out of reach of
    // shared_ptr's own conversion.
    Network::Start(std::shared_ptr<NetworkJob>(shared_from_this(), static_cast<NetworkJob*>(this)));
    return shared_from_this();
}

void WebRequest::Abort() {
    m_IsAborted = true;
}

std::string WebRequest::Error() const {
    if (IsNetworkError()) return m_Answer.networkError;
    return IsHttpError() ? fmt::format("HTTP error {}", m_Answer.status) : std::string();
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    for (const auto& header : m_Answer.headers) {
        if (IsSameName(header.first, name)) return header.second;
    }
    return std::nullopt;
}

void WebRequest::RequireUnsent() const {
    if (m_IsSent) throw InvalidOperation("The request has been sent already.");
}

bool WebRequest::Poll() {
    if (m_IsAborted) return true;
    // Made at the first poll, so a request aborted before then never opens a transfer.
    if (!m_Transfer) m_Transfer = std::make_unique<HttpTransfer>(m_Question, m_Answer);
    return m_Transfer->Poll();
}

void WebRequest::Deliver() {
    // The transfer goes before Finish tells anyone, which also breaks off an aborted exchange. An
    // abort that comes before delivery wins even over an answer that is already complete.
    m_Transfer.reset();
    if (m_IsAborted) m_Answer.networkError = "Request aborted";
    Finish();
}

}  // namespace Engine
