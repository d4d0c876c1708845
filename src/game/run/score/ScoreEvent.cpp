#include "game/run/score/ScoreEvent.h"

#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ScoreEvent::ScoreEvent(eScoreType type, float modifier, Vector3 worldPosition, std::string objectID)
    : Type(type),
      Modifier(modifier),
      ScreenPosition(ConvertWorldToUIPosition(worldPosition)),
      ObjectID(std::move(objectID)) {}

Vector2 ScoreEvent::ConvertWorldToUIPosition(Vector3 worldPosition) {
    const Ref<Camera> world = CameraManager::Instance()->MainCamera();
    const Ref<Camera> interface = CameraManager::Instance()->GUICamera();
    if (!world || !interface) return {};
    return Vectors::XY(interface->ScreenToWorldPoint(world->WorldToScreenPoint(worldPosition)));
}
