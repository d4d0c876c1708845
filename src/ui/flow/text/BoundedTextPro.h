#pragma once

#include <limits>

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class DistanceFieldText;
}

namespace Tavix::UIComponents::Text {

/// Shrinks a DistanceFieldText until it fits its own rectangle.
class BoundedTextPro final : public Engine::Component {
public:
    /// Accurate takes one unit off the size at a time; Approximate halves it.
    enum class eResizeMode { Accurate, Approximate };
    friend ENGINE_ENUM(eResizeMode, Accurate, Approximate);

    static void Describe(Engine::Fields<BoundedTextPro>& fields);

    BoundedTextPro() : Component(Passive{}) {}

    static constexpr Engine::Vector2 LargePositiveVector2{std::numeric_limits<float>::max(),
                                                          std::numeric_limits<float>::max()};
    static constexpr Engine::Vector2 LargeNegativeVector2{std::numeric_limits<float>::lowest(),
                                                          std::numeric_limits<float>::lowest()};

    /// A string's key, or the text itself.
    const std::string& Content() const { return m_Content; }
    void SetContent(std::string value);
    void Refresh();
    /// With room for a hyphen.
    float GetPreferredWidth(std::string_view value) const;
    /// The box of the visible characters of a value set in the text's style: from the leftmost ink to the farthest
    /// advance, and from the highest ascender to the lowest descender. Zero when nothing is visible. Throws
    /// std::invalid_argument without a text.
    static Engine::Vector2 GetRenderedSize(const Engine::Ref<Engine::DistanceFieldText>& text, std::string_view value);

    Engine::Event<> Refreshed;

private:
    void Awake() override;
    /// At the present size. False when it does not fit.
    bool Show(const std::string& text);

    std::string m_Content;
    Engine::Ref<Engine::DistanceFieldText> m_Text;
    float m_FontSizeMax = 36.0f;
    float m_FontSizeMin = 8.0f;
    bool m_IsMultiline = true;
    eResizeMode m_ResizeMode = eResizeMode::Accurate;
};

}  // namespace Tavix::UIComponents::Text
