#pragma once

#include <string>

#include "core/initialization/ScriptableSingleton.h"

namespace TavixStudios::SaveManagerModule {

/// The salts of saved data. A deployment may give its own in the record, before its first release: changing them
/// afterwards invalidates every player's save.
class SaltTokens final : public Tavix::Initialization::ScriptableSingleton<SaltTokens> {
public:
    static constexpr std::string_view kResourcePath = "Settings/SaltTokens";

    static void Describe(Engine::Fields<SaltTokens>& fields);
    /// The record, or the defaults when there is none.
    static const SaltTokens& Get();

    std::string saveFilePrefix = "q7Lm2VxT9cRk4HwZ";
    std::string saveFileSuffix = "B3nYs8KdP1gJe6Uf";
    std::string preferencePrefix = "Xa5Wt0NhC7zQo2Mr";
    std::string preferenceSuffix = "e9GvD4iSy1FbL8pK";
};

}  // namespace TavixStudios::SaveManagerModule
