/*
 * Blends two camera states part by part, with slerp for the orientations. The values must follow
 * the order of the members in CameraState, as the braces fill it by position.
 */
#include "engine/animation/cameras/CameraState.h"

#include <cmath>

namespace Engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float ratio) {
    return {glm::mix(from.rawPosition, to.rawPosition, ratio),
            glm::slerp(from.rawOrientation, to.rawOrientation, ratio),
            glm::mix(from.positionCorrection, to.positionCorrection, ratio),
            glm::slerp(from.orientationCorrection, to.orientationCorrection, ratio),
            std::lerp(from.orthographicSize, to.orthographicSize, ratio)};
}

}  // namespace Engine
