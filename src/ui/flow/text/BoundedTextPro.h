#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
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

    /// A string's key, or the text itself.
    const std::string& Content() const { return m_Content; }
    void SetContent(std::string value);
    void Refresh();
    /// With room for a hyphen.
    float GetPreferredWidth(std::string_view value) const;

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
