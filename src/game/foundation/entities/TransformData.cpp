/*
 * Copies a transform's local position, angles and scale into a plain struct and back, and
 * describes the three as optional data fields.
 */
#include "game/foundation/entities/TransformData.h"

#include "engine/scene/Transform.h"

using namespace Engine;

void TransformData::Describe(Fields<TransformData>& fields) {
    fields.Optional("localPosition", &TransformData::localPosition);
    fields.Optional("localEulerAngles", &TransformData::localEulerAngles);
    fields.Optional("localScale", &TransformData::localScale);
}

TransformData::TransformData(const Transform& transform)
    : localPosition(transform.LocalPosition()),
      localEulerAngles(transform.LocalEulerAngles()),
      localScale(transform.LocalScale()) {}

// The values are relative to the parent, so set the parent first: the same snapshot under another
// parent gives another place in the world.
void TransformData::SetTransform(Transform& transform) const {
    transform.SetLocalScale(localScale);
    transform.SetLocalEulerAngles(localEulerAngles);
    transform.SetLocalPosition(localPosition);
}
