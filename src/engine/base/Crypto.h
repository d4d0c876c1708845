#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes come and go as strings. Failures throw CryptographicException.
namespace Engine::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Sha512(std::string_view bytes);

std::string ToHex(std::string_view bytes);
std::string ToUpperHex(std::string_view bytes);

/// Fit for secrets.
std::string RandomBytes(std::size_t count);

/// RC2 in CBC mode with PKCS #7 padding, every bit of the key effective. The vector is 8 bytes.
std::string Rc2Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> Rc2Decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// Both numbers are big-endian.
struct RsaPublicKey {
    std::string modulus;
    std::string exponent;

    /// Reads <RSAKeyValue> with <Modulus> and <Exponent> in Base64; nothing for any other text.
    static std::optional<RsaPublicKey> FromXml(std::string_view xml);

    /// Checks a PKCS #1 v1.5 signature over the SHA-256 digest of the message.
    bool VerifySha256(std::string_view message, std::string_view signature) const;
};

}  // namespace Engine::Crypto
