#pragma once

/// Brings saved progress up to the running version.
namespace AppVersionUpdater {

void TriggerVersionUpdate();

}  // namespace AppVersionUpdater
