#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

/// Hashes what a bundle holds, by name. The record "Settings/BundleHash" gives the salt.
class BundleHashGenerator final : public Engine::Asset {
public:
    /// The file of a bundle's hash, and its key there.
    static constexpr std::string_view HASH_FILE_EXTENSION = ".json";
    static constexpr std::string_view HASH_KEY_NAME = "Hash";

    static void Describe(Engine::Fields<BundleHashGenerator>& fields);

    /// 32 hexadecimal digits, whatever the order and case of the names. It leaves them sorted.
    static std::string GenerateBundleHash(std::string_view bundleName, std::vector<std::string>& bundleAssetNames);

private:
    std::string m_HashSecret;
};
