#include "engine/net/CertificateHandler.h"

#include <openssl/x509.h>

namespace Engine {

std::string CertificateHandler::PublicKeyText(std::span<const std::uint8_t> certificateData) {
    const unsigned char* cursor = certificateData.data();
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        d2i_X509(nullptr, &cursor, static_cast<long>(certificateData.size())), X509_free);
    const ASN1_BIT_STRING* key = certificate ? X509_get0_pubkey_bitstr(certificate.get()) : nullptr;
    if (!key) return {};

    std::string text;
    for (const unsigned char byte : std::span(key->data, static_cast<std::size_t>(key->length))) {
        text += fmt::format("{:02X}", byte);
    }
    return text;
}

}  // namespace Engine
