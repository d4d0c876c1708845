#include "engine/render/Graphics.h"

#include "engine/render/RenderSystem.h"

namespace Engine::Graphics {

void Blit(Texture& source, RenderTexture* destination, const Material* material) {
    RenderSystem::Current().Blit(source, destination, material);
}

Event<Batch&>& Overlay() {
    return RenderSystem::Current().Overlay;
}

}  // namespace Engine::Graphics
