#include "engine/render/particles/ParticlePainter.h"

#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

const SpriteQuad WHOLE_TEXTURE{nullptr, {-0.5f, -0.5f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f}};

struct AdditiveMaterial {
    Owned<Material> material = Create<Material>(Shader::Find("Engine/Additive"));
};

}  // namespace

Ref<Material> EffectMaterial(bool isAdditive) {
    if (isAdditive) return AppState<AdditiveMaterial>().material;
    return Material::Default();
}

void ParticlePainter::FindPictures() {
    m_Pictures.clear();
    if (!m_Settings.sprites.empty() || !m_Settings.frames.empty()) {
        const Ref<GameObject> atlas = Resources::Load<GameObject>("Atlases/" + m_Settings.atlas);
        const Ref<ISpriteSource> source = atlas ? atlas->GetComponent<ISpriteSource>() : nullptr;
        const auto add = [this, &source](const std::string& name, bool isRequired) {
            const std::optional<SpriteQuad> picture = source ? source->FindQuad(name) : std::nullopt;
            if (picture) m_Pictures.push_back(*picture);
            if (!picture && isRequired)
                Log::Error("There is no sprite '{}' in the atlas '{}'.", name, m_Settings.atlas);
            return picture.has_value();
        };
        for (const std::string& name : m_Settings.sprites) add(name, true);
        if (!m_Settings.frames.empty()) {
            int frame = 0;
            while (add(fmt::format("{}_{:02}", m_Settings.frames, frame), frame == 0)) ++frame;
        }
    }
    if (m_Pictures.empty()) m_Pictures.push_back(WHOLE_TEXTURE);
}

Bounds ParticlePainter::Measure(std::span<const Particle> particles) const {
    Vector3 min(Mathf::Infinity);
    Vector3 max(-Mathf::Infinity);
    for (const Particle& particle : particles) {
        const Vector3 reach(Vector2(std::abs(SizeOf(particle).y)), 0.0f);  // enough for any turn about any pivot
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    return Bounds::MinMax(min, max);
}

void ParticlePainter::Draw(Batch& batch, const Material& material, std::span<const Particle> particles,
                           const Matrix4& spaceToWorld) {
    const auto wasUnloaded = [](const SpriteQuad& picture) {
        return picture.texture.GetHandle().WasOpened() && !picture.texture;
    };
    if (m_Pictures.empty() || std::ranges::any_of(m_Pictures, wasUnloaded)) FindPictures();

    for (const Particle& particle : particles) {
        const SpriteQuad& picture = PictureOf(particle);
        Vector2 up = m_Settings.alignToVelocity ? Vectors::Normalized(Vectors::XY(particle.velocity)) : Vector2(0.0f);
        if (up == Vector2(0.0f)) up = {0.0f, 1.0f};
        up = Vectors::Rotate(up, particle.rotation);
        const Vector2 scale = SizeOf(particle) / std::max(picture.size.x, picture.size.y);

        Matrix4 placement(1.0f);
        placement[0] = Vector4(Vector2(up.y, -up.x) * scale.x, 0.0f, 0.0f);
        placement[1] = Vector4(up * scale.y, 0.0f, 0.0f);
        placement[3] = Vector4(particle.position, 1.0f);
        batch.Use(material, picture.texture.Get());
        batch.AddRect(spaceToWorld * placement, picture.area, picture.uv, ColorOf(particle));
    }
}

Vector2 ParticlePainter::SizeOf(const Particle& particle) const {
    const AnimationCurve& curve = m_Settings.sizeOverLife;
    const float size = particle.size * (curve.Length() > 0 ? curve.Evaluate(particle.Age()) : 1.0f);
    return {size, m_Settings.alignToVelocity ? size + glm::length(particle.velocity) * m_Settings.stretch : size};
}

Color ParticlePainter::ColorOf(const Particle& particle) const {
    const float age = particle.Age();
    Color color = particle.color * m_Settings.colorOverLife.Evaluate(age);
    if (age < m_Settings.fadeIn) color.a *= age / m_Settings.fadeIn;
    if (1.0f - age < m_Settings.fadeOut) color.a *= (1.0f - age) / m_Settings.fadeOut;
    return color;
}

const SpriteQuad& ParticlePainter::PictureOf(const Particle& particle) const {
    if (m_Settings.frames.empty()) return m_Pictures[particle.randomSeed % m_Pictures.size()];
    const auto frame = static_cast<std::size_t>(particle.Age() * static_cast<float>(m_Pictures.size()));
    return m_Pictures[std::min(frame, m_Pictures.size() - 1)];
}

}  // namespace Engine
