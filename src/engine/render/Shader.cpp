/*
 * Loads shader files as assets and compiles a program for each set of keywords drawn with.
 * LoadShader only parses, with ReadInclude supplying the included text; Variant compiles when a
 * set is first asked for and keeps the result.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/GpuProgram.h"

namespace Engine {
namespace {

constexpr std::string_view FOLDER = "Shaders/";

std::optional<std::string> ReadInclude(const std::string& path) {
    const std::string file = Resources::FileOf(std::string(FOLDER) + path, ".glsl");
    if (file.empty()) return std::nullopt;
    return Files::ReadAllText(file);
}

std::unique_ptr<Asset> LoadShader(const std::string& file) {
    return std::make_unique<Shader>(ShaderSource::Parse(Files::ReadAllText(file), &ReadInclude));
}

}  // namespace

ENGINE_ASSET_LOADER(Shader, ".glsl", &LoadShader);

Ref<Shader> Shader::Find(std::string_view name) {
    std::string path = std::string(FOLDER).append(name);
    std::erase(path, ' ');
    return Resources::Load<Shader>(path);
}

Shader::Shader(ShaderSource source) : m_Source(std::move(source)) {}

Shader::~Shader() = default;

void Shader::OnEnable() {
    // A name given by the file wins over its path.
    if (m_Source.name.empty() && ResourcePath().starts_with(FOLDER))
        m_Source.name = ResourcePath().substr(FOLDER.size());
}

const GpuProgram* Shader::Variant(std::span<const std::string> enabledKeywords) {
    if (!Gpu::Current()) return nullptr;
    // Bits follow the order of the source's keywords: of A and B, enabling B alone gives mask 2.
    // Names it does not declare set no bit and so make no extra variant.
    unsigned mask = 0;
    for (std::size_t i = 0; i < m_Source.keywords.size(); ++i) {
        if (std::ranges::count(enabledKeywords, m_Source.keywords[i]) > 0) mask |= 1u << i;
    }

    std::unique_ptr<GpuProgram>& program = m_Variants[mask];
    // A program that failed stays in the map too, so it is not compiled or logged again.
    if (!program) {
        program = std::make_unique<GpuProgram>(m_Source, mask);
        if (!program->Error().empty()) Log::Error("The shader '{}' does not compile: {}", Name(), program->Error());
    }
    return program->Error().empty() ? program.get() : nullptr;
}

}  // namespace Engine
