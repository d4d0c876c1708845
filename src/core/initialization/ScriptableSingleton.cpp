/*
 * Drops one leading slash from a resource path, so "/UI/Style" becomes "UI/Style", and logs an
 * empty path without throwing.
 */
#include "core/initialization/ScriptableSingleton.h"

#include "engine/base/Log.h"

namespace Tavix::Initialization {

ResourcePathAttribute::ResourcePathAttribute(std::string_view path)
    : m_Path(path.substr(path.starts_with('/') ? 1 : 0)) {
    if (path.empty()) Engine::Log::Error("Invalid path (empty/null).");
}

}  // namespace Tavix::Initialization
