/*
 * Stores texts in the preference store under hashed names and in encrypted form. A value is
 * wrapped between the length of its key and the device identifier, encrypted with RC2 and written
 * as Base64; reading undoes these steps in reverse and cuts the wrapping off. Entry names and
 * cipher key both depend on the identifier, so entries can't be found again once it changes.
 */
#include "persistence/save/EncryptedPlayerPrefs.h"

#include "engine/assets/Preferences.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Base64.h"
#include "engine/device/DeviceIdentity.h"
#include "persistence/save/SaltTokens.h"

namespace EncryptedPlayerPrefs {
namespace {

using Engine::DeviceIdentity::UniqueIdentifier;

constexpr std::size_t kKeySize = 10;
constexpr std::size_t kVectorSize = 8;

std::string CipherKey() {
    return UniqueIdentifier().substr(0, kKeySize);
}

std::string CipherVector() {
    // With 32 characters this takes positions 22 to 29. The identifier needs at least kKeySize
    // characters, or the subtraction wraps and substr throws.
    return UniqueIdentifier().substr(UniqueIdentifier().size() - kKeySize, kVectorSize);
}

std::string LengthPrefix(std::string_view key) {
    return std::to_string(Engine::Strings::Utf16Length(key));
}

}  // namespace

void SetValue(std::string_view key, std::string_view value) {
    Engine::Preferences::SetString(GetHashString(key), Encrypt(LengthPrefix(key).append(value) + UniqueIdentifier()));
}

std::optional<std::string> GetValue(std::string_view key) {
    const std::string stored = Engine::Preferences::GetString(GetHashString(key));
    const auto plain = stored.empty() ? std::nullopt : Decrypt(stored);
    const std::size_t prefixSize = LengthPrefix(key).size();
    const std::size_t paddingSize = prefixSize + UniqueIdentifier().size();
    if (!plain || plain->size() < paddingSize) return std::nullopt;
    // For the key "coins" and the value "120" the plain text is "5120" and the identifier;
    // dropping one character in front and the identifier behind leaves "120".
    return plain->substr(prefixSize, plain->size() - paddingSize);
}

void RemoveKey(std::string_view key) {
    Engine::Preferences::DeleteKey(GetHashString(key));
}

std::string GetHashString(std::string_view key) {
    return Engine::Crypto::ToUpperHex(GetHash(key));
}

std::string GetHash(std::string_view key) {
    const auto& salts = TavixStudios::SaveManagerModule::SaltTokens::Get();
    // The order of the parts is fixed by the entries already stored: any change gives every key
    // another name.
    return Engine::Crypto::Sha1((salts.preferencePrefix + UniqueIdentifier()).append(key) + salts.preferenceSuffix);
}

std::string Encrypt(std::string_view text) {
    return Engine::Base64::Encode(EncryptToByteArray(text));
}

std::optional<std::string> Decrypt(std::string_view text) {
    const auto cipher = Engine::Base64::TryDecode(text);
    return cipher ? DecryptByteArray(*cipher) : std::nullopt;
}

std::string EncryptToByteArray(std::string_view text) {
    return Engine::Crypto::Rc2Encrypt(text, CipherKey(), CipherVector());
}

std::optional<std::string> DecryptByteArray(std::string_view bytes) {
    return Engine::Crypto::Rc2Decrypt(bytes, CipherKey(), CipherVector());
}

}  // namespace EncryptedPlayerPrefs
