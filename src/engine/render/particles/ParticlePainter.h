#pragma once

#include <span>
#include <vector>

#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ParticleSettings.h"
#include "engine/render/particles/SpriteSource.h"

namespace Engine {

class Batch;
class Material;

/// Turns particles into quads.
class ParticlePainter {
public:
    explicit ParticlePainter(const ParticleSettings& settings) : m_Settings(settings) {}

    /// Looks the pictures up, logging an error for each name that leads nowhere. Drawing does this when it must.
    void FindPictures();

    /// In the particles' space; `particles` must not be empty.
    Bounds Measure(std::span<const Particle> particles) const;
    void Draw(Batch& batch, const Material& material, std::span<const Particle> particles, const Matrix4& spaceToWorld);

private:
    /// Width and length.
    Vector2 SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    const SpriteQuad& PictureOf(const Particle& particle) const;

    const ParticleSettings& m_Settings;
    std::vector<SpriteQuad> m_Pictures;
};

/// The material of effects that name none.
Ref<Material> EffectMaterial(bool isAdditive);

}  // namespace Engine
