/*
 * Lays a text out as one object per word, under one object per line, wrapping at the width of the
 * text bounds. Awake measures the gap between words before it builds, because Build advances by
 * that gap. Build splits the text and reads a mark at the start of a word: a slash breaks the
 * line, a caret indents, a hash with a digit places an inline object, and an at sign makes the
 * word bold. Line indices run 0, -1, -2, so that a positive line height leads downwards.
 */
#include "ui/widgets/text/TextArea.h"

#include "engine/base/Log.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/TextMesh.h"
#include "platform/localization/Localization.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(TextArea, Component);
ENGINE_CLASS(LocalizedTextArea, TextArea);

namespace {

constexpr int kIndentSpaces = 4;

/// The width of a renderer's bounds in the local units of `space`, which may be scaled with the interface.
float LocalWidth(const Renderer& renderer, const Transform& space) {
    // Bounds 3 wide under a scale of 0.5 are 6 local units; a scale of 0 is treated as 1 to avoid
    // dividing by it.
    const float scale = std::abs(space.WorldScale().x);
    return renderer.GetBounds().Size().x / (scale > 0.0f ? scale : 1.0f);
}

// Two separators in a row give an empty word, which Build still places, so a double space widens
// the gap. A newline separates words just as a space does, and does not break the line.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char letter : text) {
        if (letter == ' ' || letter == '\n') {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    return words;
}

}  // namespace

void TextArea::Describe(Fields<TextArea>& fields) {
    fields.Optional("defaultText", &TextArea::defaultText);
    fields.Optional("m_CharacterSize", &TextArea::m_CharacterSize);
    fields.Optional("m_LetterColor", &TextArea::m_LetterColor);
    fields.Optional("m_LineHeight", &TextArea::m_LineHeight);
    fields.Optional("boldTextOffset", &TextArea::boldTextOffset);
    fields.Optional("m_TextObjects", &TextArea::m_TextObjects);
    fields.Optional("m_AlignCenter", &TextArea::m_AlignCenter);
    fields.Optional("m_TextObjectOffsetY", &TextArea::m_TextObjectOffsetY);
    fields.Optional("m_ClippingTextMeshShader", &TextArea::m_ClippingTextMeshShader);
    fields.Optional("m_ClippingImageShader", &TextArea::m_ClippingImageShader);
    fields.Optional("m_ClippingShaderTop", &TextArea::m_ClippingShaderTop);
    fields.Optional("m_ClippingShaderBottom", &TextArea::m_ClippingShaderBottom);
    fields.Required("m_NormalTextPrefab", &TextArea::m_NormalTextPrefab);
    fields.Optional("m_BoldTextPrefab", &TextArea::m_BoldTextPrefab);
    fields.Required("m_TextBounds", &TextArea::m_TextBounds);
}

void TextArea::Awake() {
    // The area shows its text through its words alone.
    if (const Ref<TextMesh> own = GetComponent<TextMesh>()) DestroyImmediate(own);
    if (const Ref<MeshRenderer> own = GetComponent<MeshRenderer>()) DestroyImmediate(own);
    MeasureWordSpacing();
    LoadDefaultText();
    Build();
    FitColliderToText();
}

void TextArea::MeasureWordSpacing() {
    const Ref<GameObject> probe = Instantiate(m_NormalTextPrefab, GetTransform());
    const Ref<TextMesh> text = probe->GetComponentInChildren<TextMesh>();
    if (text) {
        text->SetText("a");
        const float single = LocalWidth(*text, *GetTransform());
        text->SetText("a a");
        // If "a" is 1 wide and "a a" is 2.5, the gap is 0.5.
        m_WordSpacing = LocalWidth(*text, *GetTransform()) - 2.0f * single;
        text->SetText("");
    }
    // Destroyed at once, so that the probe is gone before the words are built.
    DestroyImmediate(probe);
}

void TextArea::FitColliderToText() {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    if (!box) return;
    const float height = GetFlowTextHeight();
    box->SetSize({BoundsWidth(), height, box->Size().z});
    // Keeps the top edge one line height above the first line: with a line height of 2 and a text
    // height of 6 the centre is at -1, and the box reaches from 2 down to -4.
    box->SetCenter({box->Center().x, m_LineHeight - height / 2.0f, box->Center().z});
}

float TextArea::BoundsWidth() const {
    return m_TextBounds ? m_TextBounds->Size().x : 0.0f;
}

void TextArea::SetText(const std::string& newText) {
    m_Text = newText;
    Build();
}

// The line starts at the left edge of the bounds and stays at height 0 whatever its index, because
// each word carries its line's height in its own position.
Ref<Transform> TextArea::AddLine(int index) {
    const Ref<Transform> line = GameObject::Create(fmt::format("Line{}", index), GetTransform())->GetTransform();
    line->SetLocalPosition({-BoundsWidth() / 2.0f, 0.0f, 0.0f});
    line->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    m_Lines.push_back(line);
    ++m_LineCount;
    return line;
}

void TextArea::Build() {
    // Parsed before it is split, so marks that the parsing brings in are obeyed like authored
    // ones.
    m_Text = ParseAndReplaceText(m_Text);
    m_Words = SplitWords(m_Text);

    // A new layout replaces the whole of the last one, its lines and count included. Inline objects are the
    // author's, and are kept.
    for (const Ref<GameObject>& object : m_TextObjects) {
        // They must leave their lines before the lines are destroyed, or they would go with them.
        if (object) object->GetTransform()->SetParent(GetTransform(), Keep::World);
    }
    for (const Ref<GameObject>& word : m_TextMeshes) {
        if (word) DestroyImmediate(word);
    }
    for (const Ref<Transform>& line : m_Lines) {
        if (line) DestroyImmediate(line->GetGameObject());
    }
    m_TextMeshes.clear();
    m_Lines.clear();
    m_LineCount = 0;

    int lineIndex = 0;
    // A word's x is the indentation plus the advance, and the advance already includes the gap
    // after the word before.
    float indentation = 0.0f;
    float advance = 0.0f;
    Ref<Transform> line = AddLine(lineIndex);
    // Taken by value, since the marks are erased from the copy while m_Words keeps them.
    for (std::string word : m_Words) {
        // The whole word stands for the break, so letters joined to the slash are not shown.
        if (word.starts_with('/')) {
            line = AddLine(--lineIndex);
            indentation = advance = 0.0f;
            continue;
        }
        // The indentation lasts until the next line break. The caret is removed first, so a hash
        // or an at sign may follow it.
        if (word.starts_with('^')) {
            indentation = kIndentSpaces * m_WordSpacing;
            word.erase(0, 1);
        }
        // Only the first digit counts, which limits a text to objects 0 to 9; a word with this
        // mark is never shown as text.
        if (word.starts_with('#')) {
            if (word.size() >= 2 && std::isdigit(static_cast<unsigned char>(word[1]))) {
                PlaceInlineObject(word[1] - '0', line, lineIndex, advance, indentation);
            }
            continue;
        }
        // Without a bold prefab the mark is still removed, and the word appears in the normal one.
        const bool isBold = word.starts_with('@') && m_BoldTextPrefab;
        if (word.starts_with('@')) word.erase(0, 1);

        const Ref<GameObject> made = Instantiate(isBold ? m_BoldTextPrefab : m_NormalTextPrefab, line);
        const Ref<Transform> placed = made->GetTransform();
        placed->SetLocalPosition({advance + indentation, m_LineHeight * static_cast<float>(lineIndex), 0.0f});
        placed->SetLocalScale(Vector3(m_CharacterSize));
        const Ref<TextMesh> text = made->GetComponentInChildren<TextMesh>();
        float halfWidth = 0.0f;
        if (text) {
            text->GetMaterial()->SetColor("_Color", m_LetterColor);
            text->SetText(word);
            // Measured after the text and the scale are set, as the width depends on both.
            halfWidth = LocalWidth(*text, *line) / 2.0f;
        }
        advance += m_WordSpacing + 2.0f * halfWidth;
        // The gap after the word counts too: in a width of 10, a word of 3.8 at 6 with a gap of
        // 0.5 reaches 10.3 and wraps, though its letters end at 9.8.
        if (indentation + advance > BoundsWidth()) {
            line = AddLine(--lineIndex);
            indentation = GetLineBreakIndentation();
            // A word is moved once at most, so one wider than the area sticks out of its new line.
            placed->SetParent(line, Keep::Local);
            placed->SetLocalPosition({indentation, m_LineHeight * static_cast<float>(lineIndex), 0.0f});
            advance = m_WordSpacing + 2.0f * halfWidth;
        }
        // Applied after the wrapping, which sets the position anew and would discard the offset.
        if (isBold) {
            placed->SetLocalPosition(placed->LocalPosition() + boldTextOffset);
            advance += boldTextOffset.x;
        }
        ApplyTextClipping(made);
        m_TextMeshes.push_back(made);
    }
    // Needs the finished lines, as it measures what they hold.
    if (m_AlignCenter) AlignCenter();
}

void TextArea::PlaceInlineObject(int index, Ref<Transform> line, int lineIndex, float& advance, float indentation) {
    // An index without an object takes no room in the line.
    if (index >= static_cast<int>(m_TextObjects.size()) || !m_TextObjects[index]) return;
    const Ref<GameObject> object = m_TextObjects[index];
    // A sprite made with the area has no mesh, and so no width, until it wakes, which may be after this.
    if (const Ref<TavixSprite> sprite = object->GetComponent<TavixSprite>()) sprite->SpriteMesh();
    const Ref<Renderer> renderer = object->GetComponent<Renderer>();
    const float halfWidth = renderer ? LocalWidth(*renderer, *line) / 2.0f : 0.0f;
    object->GetTransform()->SetParent(line, Keep::Local);
    // Half the width is added because the object is placed by its middle, while words are placed
    // by their left edge.
    object->GetTransform()->SetLocalPosition(
        {indentation + advance + halfWidth, m_LineHeight * static_cast<float>(lineIndex) + m_TextObjectOffsetY, 0.0f});
    ApplyImageClipping(object);
    // There is no wrapping here; the larger advance makes the next word wrap if need be.
    advance += m_WordSpacing + 2.0f * halfWidth;
}

void TextArea::ApplyTextClipping(Ref<GameObject> word) const {
    const Ref<TextMesh> text = word->GetComponentInChildren<TextMesh>();
    if (!text || !m_ClippingTextMeshShader) return;
    const Ref<Material> material = text->GetMaterial();
    // Read before the shader is changed and written back after, so that the letter colour holds
    // under the new shader.
    const Color color = material->GetColor("_Color");
    material->SetShader(m_ClippingTextMeshShader);
    material->SetColor("_Color", color);
    // The limits are world heights copied at this moment, so a marker that moves later has no
    // effect until the next Build.
    if (m_ClippingShaderTop) material->SetFloat("_PositionTop", m_ClippingShaderTop->Position().y);
    if (m_ClippingShaderBottom) material->SetFloat("_PositionBottom", m_ClippingShaderBottom->Position().y);
}

void TextArea::ApplyImageClipping(Ref<GameObject> object) const {
    if (!m_ClippingImageShader) return;
    // Inactive children are included, so that a part shown later is clipped as well.
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        const Ref<Material> material = renderer->GetMaterial();
        if (!material) continue;
        material->SetShader(m_ClippingImageShader);
        if (m_ClippingShaderTop) material->SetFloat("_PositionTop", m_ClippingShaderTop->Position().y);
        if (m_ClippingShaderBottom) material->SetFloat("_PositionBottom", m_ClippingShaderBottom->Position().y);
    }
}

/// Puts the middle of each line under the area's own x.
void TextArea::AlignCenter() {
    for (const Ref<Transform>& line : m_Lines) {
        // Starts without a value, so that the first bounds open the extent and the origin is not
        // drawn into it.
        std::optional<Bounds> extent;
        for (const Ref<Renderer>& renderer : line->GetGameObject()->GetComponentsInChildren<Renderer>()) {
            const Bounds bounds = renderer->GetBounds();
            extent = extent
                         ? Bounds::MinMax(glm::min(extent->Min(), bounds.Min()), glm::max(extent->Max(), bounds.Max()))
                         : bounds;
        }
        if (!extent) continue;
        const Vector3 position = line->Position();
        // With the area at x 5, a line at 1 and its content centred on 4, the line moves to 2 and
        // the content's middle to 5.
        line->SetPosition({position.x + GetTransform()->Position().x - extent->center.x, position.y, position.z});
    }
}

void LocalizedTextArea::Describe(Fields<LocalizedTextArea>& fields) {
    fields.Optional("localizedKey", &LocalizedTextArea::localizedKey);
}

// An empty key skips the lookup, and whenever no text results the base class supplies the default,
// before the message reports it.
void LocalizedTextArea::LoadDefaultText() {
    m_Text = localizedKey.empty() ? std::string() : Tavix::Localization::GetText(localizedKey, localizedKey);
    if (!m_Text.empty()) return;
    TextArea::LoadDefaultText();
    Log::Info(R"(LocalizedTextArea, LoadDefaultText: "{}", invalid key "{}", using default text string: "{}")",
              GetGameObject()->Name(), localizedKey, defaultText);
}
