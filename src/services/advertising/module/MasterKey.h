#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tavix::Advertisements {

/// The key file of one advertisement service: its ids and the digest that signs them.
class MasterKey {
public:
    struct KeyInfo {
        std::vector<std::string> m_IDs;  // "ids"
        std::string m_Hash;              // "hash"
    };

    /// Reads the text resource at the path, when there is one.
    explicit MasterKey(const std::string& path);

    /// The salt that the wrappers use: built from the key file's path, so that no copy of it is stored anywhere.
    static std::string SaltFor(const std::string& path);

    void Load(const std::string& salt);
    bool SecuritySignMatch() const;
    const std::vector<std::string>& AppKeys() const;
    bool IsSupported() const { return m_LiveKeysInfo.has_value(); }
    const std::string& ComputedHash() const { return m_ComputedHash; }

private:
    std::optional<KeyInfo> m_LiveKeysInfo;
    std::string m_ComputedHash;
};

class AdKeyEncryption {
public:
    /// The SHA-512 digest of the data followed by the salt, as 128 lower-case hexadecimal digits. The name is the
    /// one that the key files were made with.
    static std::string SHA1HashStringForUTF8String(const std::string& salt, const std::string& data);
};

}  // namespace Tavix::Advertisements
