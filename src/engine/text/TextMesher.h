#pragma once

#include <span>

#include "engine/text/TextLayout.h"

namespace Engine {

class Batch;
class Material;

/// Adds laid-out characters to a batch: their glow and outline, where the material has them, and then the letters.
/// `box` is where the layout lies in local space (see TextLayout::Place). A colour tag keeps `color`'s alpha.
void AddText(Batch& batch, const Material& material, const Matrix4& localToWorld, const Rect& box,
             std::span<const TextLayout::Character> characters, Color color);

}  // namespace Engine
