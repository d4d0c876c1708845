/*
 * The class entry for camera extensions; their callback is pure virtual.
 */
#include "engine/animation/cameras/CameraExtension.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(CameraExtension, Component);

}  // namespace Engine
