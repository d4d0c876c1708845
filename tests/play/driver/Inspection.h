#pragma once

#include <optional>

#include "engine/scene/GameObject.h"

namespace Play {

/// The active objects whose path ends in "Name" or "Parent/Name", or has those names in order as in "Popup//Close".
/// Those of the newest scene come first.
std::vector<Engine::Ref<Engine::GameObject>> FindObjects(std::string_view name);
/// The first of them; fails when there is none.
Engine::Ref<Engine::GameObject> RequireObject(std::string_view name);

/// The middle of what is touchable in the object, or else its position, as a fraction of the screen. None when no
/// camera shows that point.
std::optional<Engine::Vector2> PlaceOnScreen(Engine::GameObject& object);
/// The texts that a camera can see.
std::vector<std::string> VisibleTexts();

/// One line for each object from there down, with its components.
std::string DescribeTree(Engine::GameObject& object, int depth);
std::string HashOfState();

}  // namespace Play
