/*
 * Builds a bundle's hash by joining the secret, the bundle name and the sorted asset names, and
 * taking the MD5 of the lowercase text.
 */
#include "game/foundation/loading/BundleHashGenerator.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"

using namespace Engine;

ENGINE_CLASS(BundleHashGenerator, Asset);

void BundleHashGenerator::Describe(Fields<BundleHashGenerator>& fields) {
    fields.Required("m_HashSecret", &BundleHashGenerator::m_HashSecret);
}

std::string BundleHashGenerator::GenerateBundleHash(std::string_view bundleName,
                                                    std::vector<std::string>& bundleAssetNames) {
    std::ranges::stable_sort(bundleAssetNames, [](const auto& a, const auto& b) { return Strings::Compare(a, b) < 0; });

    std::string text = Resources::Load<BundleHashGenerator>("Settings/BundleHash")->m_HashSecret;
    text += bundleName;
    for (const std::string& name : bundleAssetNames) text += name;
    // Lowering comes after the join, so the case of the secret and of the bundle name counts for
    // nothing either.
    return Crypto::ToHex(Crypto::Md5(Strings::ToLower(text)));
}
