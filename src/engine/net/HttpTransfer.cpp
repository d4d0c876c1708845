#include "engine/net/HttpTransfer.h"

#include <openssl/ssl.h>

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

namespace {

constexpr long MAX_REDIRECTS = 16;
constexpr long CONNECT_SECONDS = 30;
/// A server that falls silent for this long ends even a request without a time-out.
constexpr long STALL_SECONDS = 60;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

float Share(curl_off_t done, curl_off_t total) {
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f;
}

int AskHandler(X509_STORE_CTX* store, void* handler) {
    unsigned char* data = nullptr;
    const int size = i2d_X509(X509_STORE_CTX_get0_cert(store), &data);
    bool isTrusted = false;
    if (size > 0) {
        const std::span certificate(data, static_cast<std::size_t>(size));
        Guarded([&] { isTrusted = static_cast<CertificateHandler*>(handler)->ValidateCertificate(certificate); });
    }
    OPENSSL_free(data);
    X509_STORE_CTX_set_error(store, isTrusted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
    return isTrusted ? 1 : 0;
}

}  // namespace

/// The open connections. Shared, since a request may outlive the application that sent it.
struct HttpTransfer::Connections {
    CURLM* multi = curl_multi_init();

    ~Connections() { curl_multi_cleanup(multi); }
};

HttpTransfer::HttpTransfer(const HttpQuestion& question, HttpAnswer& answer)
    : m_Question(question),
      m_Answer(answer),
      m_BodyLimit(question.bodyLimit > 0 ? question.bodyLimit : WebRequest::DEFAULT_BODY_LIMIT) {
    m_Easy = curl_easy_init();
    std::shared_ptr<Connections>& connections = AppState<std::shared_ptr<Connections>>();
    if (!connections) connections = std::make_shared<Connections>();
    m_Connections = connections;

    curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
    SetUpRoute();
    SetUpMessage();
    SetUpTrust();
    curl_multi_add_handle(m_Connections->multi, m_Easy);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(m_Connections->multi, m_Easy);
    curl_easy_cleanup(m_Easy);
    curl_slist_free_all(m_Headers);
}

void HttpTransfer::SetUpRoute() {
    const bool isSecure = m_Question.url.starts_with("https:");
    curl_easy_setopt(m_Easy, CURLOPT_URL, m_Question.url.c_str());
    // Addresses come from downloaded documents, which must not be able to name a local file.
    curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    if (const char* exceptions = std::getenv("no_proxy"); !exceptions || !*exceptions) {
        curl_easy_setopt(m_Easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise breaking off waits for a name look-up that is under way.
    curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
    const float timeout = m_Question.timeout > 0.0f ? m_Question.timeout : WebRequest::DEFAULT_TIMEOUT;
    curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, std::lround(timeout * 1000.0f));
    curl_easy_setopt(m_Easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    curl_easy_setopt(m_Easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
}

void HttpTransfer::SetUpMessage() {
    if (m_Question.method != "GET") {
        curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Question.body.size()));
        curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDS, m_Question.body.data());
        if (m_Question.method != "POST") curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, m_Question.method.c_str());
    }
    m_Headers = curl_slist_append(m_Headers, "Expect:");
    for (const auto& [name, value] : m_Question.headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        m_Headers = curl_slist_append(m_Headers, line.c_str());
    }
    curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
    curl_easy_setopt(m_Easy, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses at once a reply whose announced length is already too long; OnBody counts the decoded bytes.
    curl_easy_setopt(m_Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_BodyLimit));
    curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(m_Easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_Easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(m_Easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_Easy, CURLOPT_NOPROGRESS, 0L);
}

void HttpTransfer::SetUpTrust() {
    // The system's folder of authorities is read on demand; parsing their bundle would stall the frame.
    curl_easy_setopt(m_Easy, CURLOPT_CAINFO, nullptr);
    if (!m_Question.certificateHandler) return;

    curl_easy_setopt(m_Easy, CURLOPT_SSL_CTX_FUNCTION, &HttpTransfer::OnSecureContext);
    curl_easy_setopt(m_Easy, CURLOPT_SSL_CTX_DATA, m_Question.certificateHandler.get());
    curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYHOST, 0L);
    // Trust given by one handler must not pass to or from another request.
    curl_easy_setopt(m_Easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

bool HttpTransfer::Poll() {
    if (m_HasEnded) return true;

    int count = 0;
    curl_multi_perform(m_Connections->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Connections->multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
    return m_HasEnded;
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    m_Answer.status = static_cast<int>(status);
    if (result == CURLE_FILESIZE_EXCEEDED) RefuseBody();
    if (result != CURLE_OK && m_Answer.networkError.empty()) m_Answer.networkError = curl_easy_strerror(result);
    m_HasEnded = true;
}

void HttpTransfer::RefuseBody() {
    if (!m_Answer.networkError.empty()) return;
    m_Answer.networkError = fmt::format("The reply is larger than {} bytes", m_BodyLimit);
    m_Answer.body.clear();
    m_Answer.body.shrink_to_fit();
    Log::Error("{} from {}: it is broken off.", m_Answer.networkError, m_Question.url);
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t, std::size_t size, HttpTransfer* self) {
    // Bodies are held in memory, so a server must not be able to send one without end, nor a small one that
    // unpacks without end.
    if (size > self->m_BodyLimit - self->m_Answer.body.size()) {
        self->RefuseBody();
        return CURL_WRITEFUNC_ERROR;
    }
    self->m_Answer.body.append(data, size);
    return size;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t, std::size_t size, HttpTransfer* self) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        self->m_Answer.headers.clear();  // those were a redirect's
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        self->m_Answer.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return size;
}

int HttpTransfer::OnProgress(HttpTransfer* self, curl_off_t toGet, curl_off_t got, curl_off_t toSend, curl_off_t sent) {
    self->m_Answer.downloadProgress = Share(got, toGet);
    self->m_Answer.uploadProgress = Share(sent, toSend);
    return 0;
}

CURLcode HttpTransfer::OnSecureContext(CURL*, SSL_CTX* context, CertificateHandler* handler) {
    SSL_CTX_set_cert_verify_callback(context, AskHandler, handler);
    return CURLE_OK;
}

}  // namespace Engine
