#pragma once

namespace Engine {
struct Version;
}

/// Brings saved progress up to the running version.
namespace AppVersionUpdater {

void TriggerVersionUpdate();
/// The tutorial came with 1.3. Those who had played before are spared it.
void UpdateToVersion1_3(const Engine::Version& currentVersion, const Engine::Version& applicationVersion);

}  // namespace AppVersionUpdater
