/*
 * Loads the scene at build index 0 beside the active scene when the active one is another, unless
 * a stored preference turns this off.
 */
#include "core/initialization/InitializationSceneLoader.h"

#include "engine/assets/Preferences.h"
#include "engine/scene/SceneManager.h"

namespace Tavix::Initialization::InitializationSceneLoader {
namespace {

constexpr int kBuildIndex = 0;
constexpr std::string_view kIsEnabledKey = "Initialization.SceneLoader.IsEnabled";

}  // namespace

bool IsEnabled() {
    // With nothing stored, the default of 1 means on. A stored number other than 1 means off.
    return Engine::Preferences::GetInt(kIsEnabledKey, 1) == 1;
}

void SetIsEnabled(bool isEnabled) {
    Engine::Preferences::SetInt(kIsEnabledKey, isEnabled ? 1 : 0);
}

void InitializeOnLoad() {
    if (IsEnabled() && Engine::SceneManager::ActiveScene()->BuildIndex() != kBuildIndex) {
        Engine::SceneManager::LoadScene(kBuildIndex, Engine::LoadSceneMode::Additive);
    }
}

}  // namespace Tavix::Initialization::InitializationSceneLoader
