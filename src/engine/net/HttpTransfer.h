#pragma once

#include <curl/curl.h>
#include <openssl/types.h>

#include "engine/net/HttpMessages.h"

namespace Engine {

/// One exchange through libcurl, for WebRequest alone. Destroying it breaks the exchange off.
class HttpTransfer {
public:
    /// Both messages must outlive the transfer.
    HttpTransfer(const HttpQuestion& question, HttpAnswer& answer);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Moves all transfers on without blocking. True once this one has ended.
    bool Poll();

private:
    struct Connections;

    void SetUpRoute();
    void SetUpMessage();
    void SetUpTrust();
    void Finish(CURLcode result);
    /// Ends the exchange as too large, logged once, and lets go of what came.
    void RefuseBody();

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, HttpTransfer* self);
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, HttpTransfer* self);
    static int OnProgress(HttpTransfer* self, curl_off_t toGet, curl_off_t got, curl_off_t toSend, curl_off_t sent);
    static CURLcode OnSecureContext(CURL*, SSL_CTX* context, CertificateHandler* handler);

    const HttpQuestion& m_Question;
    HttpAnswer& m_Answer;
    const std::size_t m_BodyLimit;
    std::shared_ptr<Connections> m_Connections;
    CURL* m_Easy = nullptr;
    curl_slist* m_Headers = nullptr;
    bool m_HasEnded = false;
};

}  // namespace Engine
