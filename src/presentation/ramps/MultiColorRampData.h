#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

/// One named ramp, and the vertex colour by which the ramp shader finds it.
struct ColorRampData {
    static void Describe(Engine::Fields<ColorRampData>& fields);

    bool operator==(const ColorRampData&) const = default;

    std::string Name;
    Engine::Color VertexColor = Engine::Color::White;
};

/// A set of ramps that share one texture, which is named like this object.
class MultiColorRampData final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MultiColorRampData>& fields);

    MultiColorRampData() : Component(Passive{}) {}

    const std::vector<ColorRampData>& Ramps() const { return m_ColorRampDataList; }
    int RampCount() const { return static_cast<int>(m_ColorRampDataList.size()); }
    std::optional<ColorRampData> GetColorRampData(std::string_view colorRampName) const;
    /// Throws KeyNotFound.
    Engine::Color GetVertexColorForColorRamp(std::string_view colorRampName) const;

    /// A name that is taken is logged, and nothing is added.
    void AddColorRampData(ColorRampData colorRampData);
    void AddColorRampData(std::string colorRampName, Engine::Color colorRampVertexColor);
    void Clear() { m_ColorRampDataList.clear(); }

    Engine::Ref<Engine::Texture> ColorRampTexture();
    void LoadRampTexture();

    void OnValidate() override;

private:
    std::vector<ColorRampData> m_ColorRampDataList;
    Engine::Ref<Engine::Texture> m_ColorRampTexture;
};
