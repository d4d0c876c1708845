#pragma once

#include "engine/text/TextRenderer.h"

namespace Engine {

/// World-space text at a point. It breaks only at line feeds.
class TextMesh final : public TextRenderer {
public:
    static void Describe(Fields<TextMesh>& fields);

    /// The height of an em, in local units.
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }

private:
    TextStyle Style() const override;

    float m_CharacterSize = 32;
};

}  // namespace Engine
