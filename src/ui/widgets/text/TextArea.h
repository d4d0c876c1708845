#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class Shader;
}  // namespace Engine

/// A text of several lines in the world-space interface, one object per word, wrapped at the width of a box.
/// A word that starts with "/" starts a new line, "^" indents the line, "@" makes the word bold, and "#" with a
/// digit places that one of the inline objects (an icon, say) between the words. Lines run downwards from y 0, one
/// object "Line0", "Line-1", ... each.
class TextArea : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextArea>& fields);

    /// Lays the text out anew, in place of the last layout.
    void SetText(const std::string& newText);
    float GetFlowTextHeight() const { return m_LineHeight * static_cast<float>(m_LineCount + 1); }
    int LineCount() const { return m_LineCount; }
    float WordSpacing() const { return m_WordSpacing; }
    const std::vector<Engine::Ref<Engine::GameObject>>& TextMeshes() const { return m_TextMeshes; }

protected:
    virtual std::string ParseAndReplaceText(std::string text) { return text; }
    virtual void LoadDefaultText() { m_Text = defaultText; }
    /// Where a line begins that a wrap started.
    virtual float GetLineBreakIndentation() { return 0.0f; }
    virtual void Build();

    void Awake() override;

    std::string defaultText;
    std::string m_Text;

private:
    void MeasureWordSpacing();
    void FitColliderToText();
    Engine::Ref<Engine::Transform> AddLine(int index);
    void PlaceInlineObject(int index, Engine::Ref<Engine::Transform> line, int lineIndex, float& advance,
                           float indentation);
    void ApplyTextClipping(Engine::Ref<Engine::GameObject> word) const;
    void ApplyImageClipping(Engine::Ref<Engine::GameObject> object) const;
    void AlignCenter();
    float BoundsWidth() const;

    float m_CharacterSize = 1.0f;
    Engine::Color m_LetterColor = Engine::Color::Black;
    float m_LineHeight = 50.0f;
    Engine::Vector3 boldTextOffset{0.0f};
    std::vector<Engine::Ref<Engine::GameObject>> m_TextObjects;
    bool m_AlignCenter = false;
    float m_TextObjectOffsetY = 0.0f;
    Engine::Ref<Engine::Shader> m_ClippingTextMeshShader;
    Engine::Ref<Engine::Shader> m_ClippingImageShader;
    Engine::Ref<Engine::Transform> m_ClippingShaderTop;
    Engine::Ref<Engine::Transform> m_ClippingShaderBottom;
    Engine::Ref<Engine::GameObject> m_NormalTextPrefab;
    Engine::Ref<Engine::GameObject> m_BoldTextPrefab;
    Engine::Ref<Engine::BoxCollider> m_TextBounds;

    std::vector<std::string> m_Words;
    std::vector<Engine::Ref<Engine::GameObject>> m_TextMeshes;
    std::vector<Engine::Ref<Engine::Transform>> m_Lines;
    int m_LineCount = 0;
    float m_WordSpacing = 1.0f;
};

/// A text area whose text is a string key's, in the player's language.
class LocalizedTextArea : public TextArea {
public:
    static void Describe(Engine::Fields<LocalizedTextArea>& fields);

protected:
    void LoadDefaultText() override;

private:
    std::string localizedKey;
};
