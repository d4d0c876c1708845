#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/ShaderSource.h"
#include "engine/scene/Asset.h"

namespace Engine {

class GpuProgram;

/// A fragment program with its blend mode, properties and keywords, from content/Shaders.
class Shader final : public Asset {
public:
    /// "Tavix Studios/Circle Transition" is Shaders/TavixStudios/CircleTransition.glsl. Empty when there is none.
    static Ref<Shader> Find(std::string_view name);

    explicit Shader(ShaderSource source);
    ~Shader() override;

    const std::string& Name() const override { return m_Source.name; }
    const ShaderSource& Source() const { return m_Source; }
    bool HasProperty(std::string_view name) const { return m_Source.FindProperty(name) != nullptr; }

    /// For the engine's drawing code: the variant for these keywords, compiled on first use. Null without a GL
    /// context, or when it does not compile, which is logged once.
    const GpuProgram* Variant(std::span<const std::string> enabledKeywords);

private:
    void OnEnable() override;

    ShaderSource m_Source;
    std::map<unsigned, std::unique_ptr<GpuProgram>> m_Variants;
};

}  // namespace Engine
