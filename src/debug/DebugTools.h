#pragma once

/// Whether this build keeps the developer tools: the dashboard stays alive and the debug overlays may draw. A shipped
/// build answers false; the build option VELKAR_DEBUG_TOOLS turns it on.
namespace DebugTools {
bool Enabled();
}
