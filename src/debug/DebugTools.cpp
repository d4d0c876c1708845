/*
 * Turns the build option VELKAR_DEBUG_TOOLS into an answer fixed at compile time.
 */
#include "debug/DebugTools.h"

namespace DebugTools {

bool Enabled() {
#ifdef VELKAR_DEBUG_TOOLS
    return true;
#else
    return false;
#endif
}

}  // namespace DebugTools
