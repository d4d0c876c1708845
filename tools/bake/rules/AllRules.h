#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Every rule that the game's content needs, in the order in which they may claim a source.
Rules AllRules();

}  // namespace Bake
