#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextMesh;
}

/// Keeps the TextMesh on its object inside the object's BoxCollider, by wrapping and shrinking it. Both are measured in
/// the object's own units, so a text that is turned, hidden or scaled by an animation fits all the same.
class BoundedText : public Engine::Component {
public:
    static void Describe(Engine::Fields<BoundedText>& fields);

    virtual void UpdateText(const std::string& text);
    /// For derived texts to fill in what they are given.
    virtual std::string ParseAndReplaceText(const std::string& text) { return text; }
    /// Fits again, after the box or the font has changed.
    void ForceRefresh();
    void SetTextColor(Engine::Color newTextColor, bool useMaterialColor = false);

    /// As it was given, before fitting.
    const std::string& UnfittedText() const { return m_UnfittedText; }
    /// As it is shown, with the line breaks that fitting added.
    const std::string& CurrentText() const { return m_CurrentText; }
    /// The size from which fitting starts.
    float DefaultCharacterSize() const { return m_DefaultCharacterSize; }
    void SetDefaultCharacterSize(float size) { m_DefaultCharacterSize = size; }
    /// The size at which shrinking stops.
    float CharacterSizeMin() const { return m_CharacterSizeMin; }
    void SetCharacterSizeMin(float size) { m_CharacterSizeMin = size; }

    Engine::Event<> OnTextRefreshed;

    void OnValidate() override;

protected:
    void Start() override { Initialize(); }
    void LateUpdate() override;

    Engine::Ref<Engine::TextMesh> m_TextMesh;

private:
    void Initialize();
    void Refresh();
    void WrapInto(Engine::Vector2 box);

    bool m_IsMultiline = false;
    float m_CharacterSizeMin = 0.02f;
    float m_MultilineCharacterSizeStep = 0.5f;
    Engine::Color m_TextColor = Engine::Color::Black;
    bool m_IgnoreTextColor = false;

    float m_DefaultCharacterSize = 0.0f;
    std::string m_UnfittedText;
    std::string m_CurrentText;
    bool m_IsInitialized = false;
};
