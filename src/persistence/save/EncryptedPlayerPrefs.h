#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Texts in the preference store that show neither their key nor their value, and that only this device can read.
/// They hold the secure keys while no save file is open.
namespace EncryptedPlayerPrefs {

void SetValue(std::string_view key, std::string_view value);
/// Nothing for a missing or damaged entry.
std::optional<std::string> GetValue(std::string_view key);
void RemoveKey(std::string_view key);

/// The name of a key's entry in the preference store: the digest below in upper-case hexadecimal.
std::string GetHashString(std::string_view key);
std::string GetHash(std::string_view key);

/// To and from Base64 of the cipher text.
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view text);
/// The cipher step alone.
std::string EncryptToByteArray(std::string_view text);
std::optional<std::string> DecryptByteArray(std::string_view bytes);

}  // namespace EncryptedPlayerPrefs
