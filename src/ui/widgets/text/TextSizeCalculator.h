#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace Engine {
class TextMesh;
}

/// Measures texts as a text mesh would show them now, in its local units. Rich-text tags take no room.
class TextSizeCalculator {
public:
    explicit TextSizeCalculator(Engine::Ref<Engine::TextMesh> textMesh) : m_TextMesh(textMesh) {}

    /// Of the widest line.
    float GetTextWidth(std::string_view text) const;
    /// Of the mesh's own text.
    float Width() const;
    float Height() const;
    /// Readies it for another character size. A text is measured whole each time, so nothing is kept to clear.
    void Reset() {}

private:
    Engine::Ref<Engine::TextMesh> m_TextMesh;
};
