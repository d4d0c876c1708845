#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <openssl/evp.h>

namespace Services {

/// Signs documents with RSA (PKCS #1 v1.5, SHA-256), the form that the data server's clients verify.
class Signer {
public:
    /// Makes a 2048-bit key at the path unless a key is there already. Throws when neither can be done.
    static void MakeKey(const std::string& path);

    /// Throws when the file holds no private key.
    explicit Signer(const std::string& keyPath);

    /// The Base64 signature of the bytes.
    std::string Sign(std::string_view bytes) const;
    /// The public key as the clients' settings hold it: modulus and exponent in Base64, in an XML key-value text.
    std::string PublicKeyText() const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_Key;
};

std::string ToBase64(std::string_view bytes);
/// Lower-case hexadecimal SHA-256.
std::string Sha256Hex(std::string_view bytes);

}  // namespace Services
