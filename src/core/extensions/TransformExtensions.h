#pragma once

#include "engine/scene/Transform.h"

namespace TavixStudios::Extensions::TransformExtensions {

/// Sets the world scale through the local one.
void SetLossyScale(Engine::Transform& self, Engine::Vector3 lossyScale);
void ResetLocalValues(Engine::Transform& self);
/// Appends each transform of the tree, its root too, whose name contains the text. Depth first.
void FindChildrenByName(Engine::Transform& self, std::vector<Engine::Ref<Engine::Transform>>& children,
                        std::string_view name, bool ignoreCase);

}  // namespace TavixStudios::Extensions::TransformExtensions
