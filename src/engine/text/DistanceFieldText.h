#pragma once

#include "engine/base/Event.h"
#include "engine/text/TextRenderer.h"

namespace Engine {

/// World-space text in a rectangle centred on its object, which it can wrap to. Its font material is the renderer's.
class DistanceFieldText final : public TextRenderer {
public:
    static void Describe(Fields<DistanceFieldText>& fields);

    /// The height of an em, in local units.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    bool WordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool wordWrap) { m_WordWrap = wordWrap; }

    /// Of the rectangle. Text that does not fit runs over it.
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size);
    Event<> Resized;

private:
    TextStyle Style() const override;
    Rect Area() const override;

    float m_FontSize = 36;
    Vector2 m_Size;
    bool m_WordWrap = false;
};

}  // namespace Engine
