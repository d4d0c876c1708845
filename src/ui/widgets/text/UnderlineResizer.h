#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}
namespace TavixStudios::TavixUI {
class TXUIText;
}

/// Fits an underline to the width of a toolkit text whenever the text's rectangle changes size.
class UnderlineResizer final : public Engine::Component {
public:
    UnderlineResizer() : Component(Passive{}) {}
    static void Describe(Engine::Fields<UnderlineResizer>& fields);
    void Resize();
    /// The narrower of the text's rectangle and 1.15 times its characters' advances.
    float GetWidth() const;
    float CalculateWidth() const;

private:
    void Awake() override;

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
    Engine::Ref<Engine::LineRenderer> m_UnderlineRenderer;
};
