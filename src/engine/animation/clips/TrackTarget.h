#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace Engine {

class Transform;

/// The object that a track acts on, as a path from the animated object: "Arm/Hand", "../Shadow", or "" for itself.
/// A path that ends in "?" may lead nowhere, so that one clip can serve rigs that differ.
class TrackTarget {
public:
    TrackTarget() = default;
    explicit TrackTarget(std::string_view path);

    /// Logs an error, naming `place` as the source, when a required object is missing.
    Ref<Transform> Resolve(Ref<Transform> root, const std::string& place) const;

private:
    std::string m_Path;
    bool m_IsOptional = false;
};

}  // namespace Engine
