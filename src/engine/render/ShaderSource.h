#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class BlendMode { Alpha, Premultiplied, Additive, Multiply, Dodge, Off };

struct ShaderProperty {
    enum class Kind { Float, Vector2, Vector3, Vector4, Texture };

    std::string name;
    Kind kind = Kind::Float;
    Vector4 defaultValue;
};

/// A shader file, split into what it declares and the GLSL that the driver gets. See docs/engine/render.md.
struct ShaderSource {
    /// Gives the text of an included file, by its path below Shaders/ without extension.
    using IncludeReader = std::function<std::optional<std::string>(const std::string& path)>;

    /// Throws FormatException, naming the line, on a declaration it cannot read.
    static ShaderSource Parse(std::string_view text, const IncludeReader& readInclude);

    const ShaderProperty* FindProperty(std::string_view propertyName) const;

    std::string name;  ///< Empty unless the file gives one.
    BlendMode blend = BlendMode::Alpha;
    std::vector<std::string> keywords;
    std::vector<ShaderProperty> properties;
    std::string code;
};

}  // namespace Engine
