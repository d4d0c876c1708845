/*
 * Keeps an RSA key in a PEM file, signs bytes with it and offers the Base64 and SHA-256 text
 * helpers. MakeKey writes the file once; the constructor loads it and throws if that fails, so
 * Sign and PublicKeyText can use m_Key unchecked. Both send their raw bytes through ToBase64.
 */
#include "Signer.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/stat.h>

namespace Services {
namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what);
}

// OpenSSL allocates the number because the pointer starts null, so it is freed here. The bytes
// come out big-endian without leading zeros: 65537 becomes 01 00 01 and then "AQAB".
std::string BigNumberBase64(const EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &number)) throw Failure("The signing key has no " + std::string(name) + ".");
    std::string bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(number);
    return ToBase64(bytes);
}

}  // namespace

// Each started group of three bytes takes four characters: 5 bytes need 4 * (7 / 3) = 8. The
// encoder also writes a closing zero, which falls on the string's own terminator.
std::string ToBase64(std::string_view bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(written);
    return text;
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        static constexpr char kDigits[] = "0123456789abcdef";
        // The high half goes first: 0xAF gives 10 and 15, so "af".
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 15];
    }
    return text;
}

void Signer::MakeKey(const std::string& path) {
    if (std::filesystem::exists(path)) return;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    if (!key) throw Failure("No RSA key could be made.");

    const std::string temporary = path + ".new";
    // The mask lets only the owner read the newly created file. It belongs to the whole process,
    // so it is put back right after the open.
    const mode_t previous = umask(077);
    File file(std::fopen(temporary.c_str(), "w"), &std::fclose);
    umask(previous);
    if (!file || !PEM_write_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        throw Failure("The signing key could not be written to " + temporary + ".");
    }
    // Closing writes out what is still buffered, so it has to come before the rename to the final
    // name.
    file.reset();
    std::filesystem::rename(temporary, path);
}

Signer::Signer(const std::string& keyPath) : m_Key(nullptr, &EVP_PKEY_free) {
    File file(std::fopen(keyPath.c_str(), "r"), &std::fclose);
    if (!file) throw Failure("There is no signing key at " + keyPath + ". Build the services first.");
    m_Key.reset(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr));
    if (!m_Key) throw Failure("The file " + keyPath + " holds no private key.");
}

std::string Signer::Sign(std::string_view bytes) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::size_t length = 0;
    // A null buffer only asks for the largest possible size; the second call signs and sets the
    // true length. A 2048-bit key gives 256 bytes, which are 344 characters in Base64.
    if (!EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_Key.get()) ||
        !EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(bytes.data()),
                        bytes.size())) {
        throw Failure("The document could not be signed.");
    }
    std::string signature(length, '\0');
    if (!EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        throw Failure("The document could not be signed.");
    }
    signature.resize(length);
    return ToBase64(signature);
}

std::string Signer::PublicKeyText() const {
    return "<RSAKeyValue><Modulus>" + BigNumberBase64(m_Key.get(), OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
           BigNumberBase64(m_Key.get(), OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
}

}  // namespace Services
