/*
 * Computes digests, random bytes, RC2 encryption and RSA signature checks with OpenSSL. Check and
 * Own turn a failed call or a null object into a CryptographicException, and Own also ties each
 * object to the function that frees it. The public functions are thin: the digests share Digest,
 * both directions of RC2 share Rc2, and VerifySha256 builds its key with ToNativeKey. Malformed
 * key XML, bad padding and a signature that does not match are reported by the return value
 * instead of an exception.
 */
#include "engine/base/Crypto.h"

#include <memory>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Base64.h"
#include "engine/base/formats/Xml.h"

namespace Engine::Crypto {
namespace {

constexpr std::size_t kRc2BlockSize = 8;

const unsigned char* Data(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The string must already have its full size, as OpenSSL writes through this pointer and cannot
// grow it.
unsigned char* Buffer(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// A negative number converts to true, so the result of an OpenSSL function that can return one is
// compared with 1 before it comes here.
void Check(bool succeeded) {
    if (!succeeded) throw CryptographicException();
}

template <class T>
auto Own(T* object, void (*free)(T*)) {
    Check(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    // Sized for the raw digest, not for hex text: 16 bytes for MD5, 32 for SHA-256.
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, kind, nullptr));
    return digest;
}

/// The legacy provider gets a context of its own, so that its weak ciphers are not on offer to TLS.
const EVP_CIPHER* Rc2Cipher() {
    // These statics are set up once, in this order, as each needs the one before. A failed load is
    // remembered too: cipher stays null and every later call throws.
    static OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
    static OSSL_PROVIDER* provider = OSSL_PROVIDER_load(context, "legacy");
    static const EVP_CIPHER* cipher = provider ? EVP_CIPHER_fetch(context, "RC2-CBC", nullptr) : nullptr;
    if (!cipher) throw CryptographicException("RC2 needs OpenSSL's legacy provider, which is not installed.");
    return cipher;
}

std::optional<std::string> Rc2(std::string_view input, std::string_view key, std::string_view vector, bool encrypts) {
    if (vector.size() != kRc2BlockSize) throw ArgumentException("An RC2 vector has 8 bytes.", "vector");
    std::size_t keyBytes = key.size();
    // RC2 has an effective key strength apart from the key's length. Setting it to the full length
    // makes a 16-byte key count as 128 bits.
    std::size_t keyBits = key.size() * 8;
    // The parameters point at keyBytes and keyBits, so both must stay in scope until the first
    // init call has read them.
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_KEYLEN, &keyBytes),
                                     OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_RC2_KEYBITS, &keyBits),
                                     OSSL_PARAM_construct_end()};
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Initialised in two steps: the first sets the cipher and key length, the second hands over
    // the key and vector. The length has to be in place before the key is read; the null cipher in
    // the second call keeps the one already chosen.
    Check(EVP_CipherInit_ex2(context.get(), Rc2Cipher(), nullptr, nullptr, encrypts, parameters));
    Check(EVP_CipherInit_ex2(context.get(), nullptr, Data(key), Data(vector), encrypts, nullptr));

    // Padding adds 1 to 8 bytes, so there is room for one more block: 5 bytes encrypt to 8, and 16
    // to 24.
    std::string output(input.size() + kRc2BlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    Check(EVP_CipherUpdate(context.get(), Buffer(output), &size, Data(input), static_cast<int>(input.size())));
    // When decrypting, this fails on a wrong length or padding. A wrong key usually ends here as
    // well, but can by chance leave valid padding, so a result does not prove that the key was
    // right.
    if (!EVP_CipherFinal_ex(context.get(), Buffer(output) + size, &lastSize)) return std::nullopt;
    output.resize(size + lastSize);
    return output;
}

auto ToNativeKey(const RsaPublicKey& key) {
    const auto number = [](std::string_view bytes) {
        return Own(BN_bin2bn(Data(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
    };
    const auto modulus = number(key.modulus);
    const auto exponent = number(key.exponent);
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    Check(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()));
    Check(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()));
    // The builder refers to the two numbers without copying them, so they must live until this
    // call.
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    // Must start as null, so that OpenSSL allocates the key; Own then takes it over.
    EVP_PKEY* native = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) == 1);
    Check(EVP_PKEY_fromdata(context.get(), &native, EVP_PKEY_PUBLIC_KEY, parameters.get()) == 1);
    return Own(native, EVP_PKEY_free);
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha1(std::string_view bytes) {
    return Digest(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Sha512(std::string_view bytes) {
    return Digest(bytes, EVP_sha512());
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Reading each byte as unsigned keeps those above 0x7F from becoming negative numbers.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToUpperHex(std::string_view bytes) {
    return Strings::ToUpper(ToHex(bytes));
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Buffer(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string Rc2Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Rc2(plain, key, vector, true).value();
}

std::optional<std::string> Rc2Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Rc2(cipher, key, vector, false);
}

std::optional<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
    const auto root = XmlNode::TryParse(xml);
    if (!root || root->name != "RSAKeyValue") return std::nullopt;
    const auto number = [&](std::string_view name) {
        const XmlNode* element = root->Element(name);
        // A missing element and invalid Base64 both become an empty string, which the test below
        // rejects.
        return element ? Base64::TryDecode(element->InnerText()).value_or("") : "";
    };
    RsaPublicKey key{number("Modulus"), number("Exponent")};
    return key.modulus.empty() || key.exponent.empty() ? std::nullopt : std::optional(key);
}

bool RsaPublicKey::VerifySha256(std::string_view message, std::string_view signature) const {
    const auto key = ToNativeKey(*this);
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A mismatch gives 0 and other errors may give a negative number, so only exactly 1 counts as
    // verified. A key that cannot be built throws before this.
    return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), Data(signature), signature.size(), Data(message), message.size()) == 1;
}

}  // namespace Engine::Crypto
