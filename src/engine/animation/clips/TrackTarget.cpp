/*
 * Finds the object that a track or cue acts on by walking a path of names from a root. A trailing
 * '?' is cut off when the path is stored and keeps Resolve from logging a missing object.
 */
#include "engine/animation/clips/TrackTarget.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Transform.h"

namespace Engine {

TrackTarget::TrackTarget(std::string_view path) : m_IsOptional(path.ends_with('?')) {
    m_Path = path.substr(0, path.size() - (m_IsOptional ? 1 : 0));
}

Ref<Transform> TrackTarget::Resolve(Ref<Transform> root, const std::string& place) const {
    Ref<Transform> found = root;
    for (const std::string& step : Strings::Split(m_Path, '/')) {
        // Once a step finds nothing, the rest are passed over and the result stays null.
        if (!found || step.empty() || step == ".") continue;
        found = step == ".." ? found->Parent() : found->Find(step);
    }
    if (!found && root && !m_IsOptional) Log::Error("{}: {} has no \"{}\" to animate.", place, root->Path(), m_Path);
    return found;
}

}  // namespace Engine
