#pragma once

/// Adds the initialization scene when the application was started in another one.
namespace Tavix::Initialization::InitializationSceneLoader {

/// A stored preference; on unless it was switched off.
bool IsEnabled();
void SetIsEnabled(bool isEnabled);

/// A load hook.
void InitializeOnLoad();

}  // namespace Tavix::Initialization::InitializationSceneLoader
