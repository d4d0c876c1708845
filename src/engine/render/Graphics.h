#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"

namespace Engine {

class Batch;
class Material;
class RenderTexture;
class Texture;

namespace Graphics {

/// Replaces the whole of `destination` (null for the screen) with `source`, drawn as the material's main texture, or
/// plainly without one. The two may be the same texture. Does nothing when there is no display.
void Blit(Texture& source, RenderTexture* destination, const Material* material = nullptr);
/// The same over that rectangle of `destination` alone, in its pixels; the rest of it stays as it was.
void Blit(Texture& source, RenderTexture* destination, const Material* material, const Rect& area);

/// Clears the screen at once, between frames; the next frame that is drawn covers it. Does nothing when there is no
/// display.
void ClearScreen(Color color);

/// Raised after the last camera whenever the screen is really drawn. The batch's world is the screen, in pixels.
Event<Batch&>& Overlay();

}  // namespace Graphics
}  // namespace Engine
