#pragma once

namespace Engine::Resources {

/// The screens shown were all replaced by others. What only they used is not kept for long after: from the next
/// unload on, an asset not used since is given back once it has been idle for a moment.
void ReplaceScreens();
/// How many times the screens were replaced so far.
int ScreenGeneration();

}  // namespace Engine::Resources
