#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

/// Decides alone whether a server is trusted: a request that has one skips the checks of issuer and host name.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;

    /// Gets the server's certificate in DER form, on the main thread. Throwing refuses it.
    virtual bool ValidateCertificate(std::span<const std::uint8_t> certificateData) = 0;

    /// The DER encoding of a certificate's public key as upper-case hexadecimal; empty when the data is no certificate.
    static std::string PublicKeyText(std::span<const std::uint8_t> certificateData);
};

}  // namespace Engine
