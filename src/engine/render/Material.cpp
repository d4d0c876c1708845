/*
 * Holds a shader with the values, textures and keywords chosen for it, and sets them up on the Gpu
 * for drawing. Values are stored by name without asking the shader; Bind matches them by walking
 * the slots of the program variant that the keywords select. Numbers fall back to the shader's
 * defaults, while a missing texture is bound as none. The codecs at the top let content name a
 * shader directly and write a property as a colour or as numbers.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// A shader as content writes it: by its name.
struct NamedShader {
    Ref<Shader> shader;
};

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// A point-filtered texture keeps Point whatever its property. Of the others, the main texture gets
// Reduced if its Gpu copy says it is reduced, and everything else gets Smooth. The Gpu texture may
// be null, and is then bound as such.
void BindTexture(Gpu& gpu, int unit, Texture& texture, std::string_view property, bool repeats) {
    const bool isPoint = texture.GetFilterMode() == FilterMode::Point;
    // The other textures are ramps and masks, looked up by values that jump from pixel to pixel.
    const bool mayReduce = !isPoint && property == Material::MAIN_TEXTURE;
    const GpuTexture* const onGpu = texture.OnGpu(!mayReduce);
    const bool isReduced = mayReduce && onGpu && onGpu->IsReduced();
    gpu.Bind(unit, onGpu, isPoint ? Sampling::Point : isReduced ? Sampling::Reduced : Sampling::Smooth, repeats);
}

}  // namespace

template <>
struct Codec<NamedShader> {
    static void Read(NamedShader& value, const Node& node, ContentReader& reader) {
        value.shader = Shader::Find(node.AsText());
        // Text that is no known shader name is read as an ordinary asset reference instead.
        if (!value.shader) Codec<Ref<Shader>>::Read(value.shader, node, reader);
    }
};

template <>
struct Codec<Material::PropertyValue> {
    static void Read(Material::PropertyValue& value, const Node& node, ContentReader& reader) {
        // Set before reading, so that components ReadFloats does not write keep these values.
        value.vector = {0, 0, 0, 1};
        if (node.IsScalar() && node.AsText().starts_with('#')) {
            value.vector = ReadField<Color>(node, reader).ToVector();
        } else {
            Detail::ReadFloats(node, &value.vector.x, 2, 4);
        }
    }
};

ENGINE_CLASS(Material, Asset);

void Material::Describe(Fields<Material>& fields) {
    // Goes through NamedShader so that its codec, with the lookup by name, does the reading.
    fields.Property(
        "shader", [](Material& material) { return NamedShader{material.m_Shader}; },
        [](Material& material, NamedShader named) { material.m_Shader = named.shader; });
    fields.Optional("textures", &Material::m_Textures);
    fields.Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture).NotCopied();
    fields.Optional("repeat", &Material::m_RepeatedTextures);
    fields.Optional("tiling", &Material::m_TextureScale);
    fields.Optional("offset", &Material::m_TextureOffset);
    fields.Optional("properties", &Material::m_Values);
    fields.Optional("keywords", &Material::m_Keywords);
}

// The material returned is shared: a change made through it shows wherever the default is used. A
// missing one throws, so the result is not null.
Ref<Material> Material::Default() {
    static Ref<Material> material;
    return BuiltIn(material, "Materials/Engine/Sprite");
}

Ref<Material> Material::Masked() {
    static Ref<Material> material;
    return BuiltIn(material, "Materials/Engine/Masked");
}

Material::Material(Ref<Shader> shader) : m_Shader(shader) {
    if (shader) SetName(shader->Name());
}

void Material::CopyFrom(const Material& other) {
    if (&other != this) ClassInfo::Of(*this).CopyFields(*this, other, {});
}

bool Material::HasProperty(std::string_view name) const {
    return m_Shader && m_Shader->HasProperty(name);
}

// The material's own value comes first, then the shader's default, then an empty vector for a name
// that neither knows.
Vector4 Material::GetVector(std::string_view name) const {
    if (const PropertyValue* const value = m_Values.Find(name)) return value->vector;
    const ShaderProperty* const property = m_Shader ? m_Shader->Source().FindProperty(name) : nullptr;
    return property ? property->defaultValue : Vector4();
}

void Material::SetVector(std::string_view name, Vector4 value) {
    // Adds the name if it is new. One that the shader lacks is kept but has no effect in Bind,
    // which goes by the program's slots.
    m_Values[name].vector = value;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const Ref<Texture>* const texture = m_Textures.Find(name);
    return texture ? *texture : nullptr;
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    m_Textures[name] = texture;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return Has(m_Keywords, keyword);
}

void Material::SetKeyword(std::string_view keyword, bool isEnabled) {
    if (!isEnabled) {
        // The list holds a keyword once when changed through here: enabling it twice adds one
        // entry, and a single disable removes it.
        std::erase(m_Keywords, keyword);
    } else if (!IsKeywordEnabled(keyword)) {
        m_Keywords.emplace_back(keyword);
    }
}

// Reports problems without changing the material; one that lacks a shader stays usable, and its
// Bind returns false.
void Material::OnValidate() {
    if (!m_Shader) return Log::Error("The material '{}' has no shader.", Name());
    for (const std::string& texture : m_RepeatedTextures) {
        if (!HasProperty(texture)) Log::Error("The material '{}' repeats {}, which its shader lacks.", Name(), texture);
    }
}

bool Material::Bind(const Matrix4& viewProjection, Texture* mainTexture) const {
    const GpuProgram* const program = m_Shader ? m_Shader->Variant(m_Keywords) : nullptr;
    // On false nothing has been bound, and the Gpu still has the state of whatever was drawn
    // before.
    if (!program) return false;

    Gpu& gpu = *Gpu::Current();
    gpu.SetBlend(m_Shader->Source().blend);
    // Must come before the loop: GpuProgram::Set is given a slot but no program, so the values go
    // to the one in use.
    program->Use(viewProjection, {m_TextureScale, m_TextureOffset}, Time::GameTime());
    for (const GpuProgram::Slot& slot : program->Slots()) {
        const std::string& name = slot.property->name;
        if (slot.property->kind != ShaderProperty::Kind::Texture) {
            GpuProgram::Set(slot, GetVector(name));
        } else if (Texture* const texture =
                       mainTexture && name == MAIN_TEXTURE ? mainTexture : GetTexture(name).Get()) {
            // Either the texture or the material can ask for repetition; neither can forbid what
            // the other asks for.
            const bool repeats = texture->WrapMode() == TextureWrapMode::Repeat || Has(m_RepeatedTextures, name);
            BindTexture(gpu, slot.textureUnit, *texture, name, repeats);
        } else {
            // Clears the unit, which could otherwise still hold a texture from an earlier draw.
            gpu.Bind(slot.textureUnit, nullptr, Sampling::Point, false);
        }
    }
    return true;
}

}  // namespace Engine
