#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class CertificateHandler;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpQuestion {
    std::string method;
    std::string url;
    HttpHeaders headers;
    std::string body;
    float timeout = 0.0f;       ///< Real seconds for the whole exchange; 0 for the default.
    std::size_t bodyLimit = 0;  ///< Bytes of the body once decoded; 0 for the default.
    std::shared_ptr<CertificateHandler> certificateHandler;
};

/// Fills up while the transfer runs.
struct HttpAnswer {
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string networkError;
    float downloadProgress = 0.0f;
    float uploadProgress = 0.0f;
};

}  // namespace Engine
