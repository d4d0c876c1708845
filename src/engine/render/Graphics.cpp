/*
 * Forwards blits and the overlay event to the current RenderSystem, and screen clears to the
 * current Gpu if there is one.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Gpu.h"

namespace Engine::Graphics {

void Blit(Texture& source, RenderTexture* destination, const Material* material) {
    RenderSystem::Current().Blit(source, destination, material);
}

void Blit(Texture& source, RenderTexture* destination, const Material* material, const Rect& area) {
    RenderSystem::Current().Blit(source, destination, material, area);
}

void ClearScreen(Color color) {
    if (Gpu* gpu = Gpu::Current()) gpu->ClearScreen(color);
}

// The reference is to the current render system's own event, so handlers are added to that system.
Event<Batch&>& Overlay() {
    return RenderSystem::Current().Overlay;
}

}  // namespace Engine::Graphics
