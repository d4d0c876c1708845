/*
 * Declares a component that ties an outline to a text mesh, both of which must be assigned because
 * they are used unchecked.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextMesh;
}
class TextOutline;

/// Keeps a text's glow in the text's colour.
class BlurredTextColorChanger : public Engine::Component {
public:
    static void Describe(Engine::Fields<BlurredTextColorChanger>& fields);

    bool ContinueUpdating() const { return m_ContinueUpdating; }
    // While off, the glow gets no further colour from here.
    void SetContinueUpdating(bool continues) { m_ContinueUpdating = continues; }

protected:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::TextMesh> m_TextMesh;
    Engine::Ref<TextOutline> m_TextOutline;
    bool m_ContinueUpdating = true;
};
