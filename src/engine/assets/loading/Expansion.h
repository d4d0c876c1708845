#pragma once

#include "engine/assets/Node.h"

namespace Engine {

/// Added to each object that is the root of a file: a list with one node from each file that it is the root of.
inline constexpr std::string_view kSourcesKey = "$sources";

/// The file with its `params` filled in and every `extends` merged away.
Node ExpandFile(std::string_view path);
/// The same for an asset that is written inline.
Node ExpandRecord(const Node& node);

}  // namespace Engine
