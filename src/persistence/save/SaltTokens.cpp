/*
 * Provides the salts for hashing saved data, which other code should fetch through Get.
 */
#include "persistence/save/SaltTokens.h"

#include "engine/assets/Fields.h"

namespace TavixStudios::SaveManagerModule {

ENGINE_CLASS(SaltTokens, Engine::Asset);

void SaltTokens::Describe(Engine::Fields<SaltTokens>& fields) {
    fields.Optional("saveFilePrefix", &SaltTokens::saveFilePrefix);
    fields.Optional("saveFileSuffix", &SaltTokens::saveFileSuffix);
    fields.Optional("preferencePrefix", &SaltTokens::preferencePrefix);
    fields.Optional("preferenceSuffix", &SaltTokens::preferenceSuffix);
}

const SaltTokens& SaltTokens::Get() {
    // Instance() can be empty, so calling it directly would need this same test. The fallback is
    // one shared object holding the header's defaults.
    const Engine::Ref<SaltTokens> authored = Instance();
    return authored ? *authored : Engine::AppState<SaltTokens>();
}

}  // namespace TavixStudios::SaveManagerModule
