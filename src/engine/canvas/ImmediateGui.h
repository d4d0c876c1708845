#pragma once

#include "engine/base/Event.h"

/// The immediate-mode overlay for debug tools. Once a frame, whether or not anything is drawn, it runs a pass in
/// which the handlers of Frame() call the immediate-mode library (windows, buttons, labels, scroll views); what they
/// built is drawn over every camera through the engine's renderer. It reads the pointer from Input.
namespace Engine::ImmediateGui {

/// Handlers run inside the pass, and may call the library.
Event<>& Frame();
bool IsEnabled();
/// Off, no pass runs and nothing is drawn.
void SetEnabled(bool enabled);
/// Whether the last pass had the pointer over one of its windows, so that the game below should ignore it.
bool WantsPointer();
/// Runs the pass; the frame loop calls it after the updates.
void RunPass();

}  // namespace Engine::ImmediateGui
