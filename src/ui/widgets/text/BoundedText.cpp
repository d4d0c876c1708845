/*
 * Fits a text into its box: multi-line texts are wrapped and shrunk step by step until the height
 * fits, then any text still too wide is shrunk once in proportion. The text as given is kept apart
 * from the text as shown, and each Refresh starts from the former at the default size. LateUpdate
 * takes a mesh text that differs from the shown one as new input. UpdateText, ForceRefresh and
 * SetTextColor call Initialize themselves, so they may come before Start.
 */
#include "ui/widgets/text/BoundedText.h"

#include "engine/base/Strings.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/text/TextMesh.h"
#include "ui/flow/text/LocalizedTextUtility.h"
#include "ui/widgets/text/TextSizeCalculator.h"

using namespace Engine;
using Tavix::UIComponents::LocalizedTextUtility;

namespace {
/// Of the present size, so that the shrinking ends whatever step is authored.
constexpr float kSmallestStep = 0.01f;
}  // namespace

ENGINE_CLASS(BoundedText, Component);

void BoundedText::Describe(Fields<BoundedText>& fields) {
    fields.Optional("m_IsMultiline", &BoundedText::m_IsMultiline);
    fields.Optional("m_CharacterSizeMin", &BoundedText::m_CharacterSizeMin);
    fields.Optional("m_MultilineCharacterSizeStep", &BoundedText::m_MultilineCharacterSizeStep);
    fields.Optional("m_TextColor", &BoundedText::m_TextColor);
    fields.Optional("m_IgnoreTextColor", &BoundedText::m_IgnoreTextColor);
}

void BoundedText::Initialize() {
    // The flag is set before the work because SetTextColor, called below, enters Initialize again.
    // It also means that a missing mesh is looked for only once.
    if (std::exchange(m_IsInitialized, true)) return;
    m_TextMesh = GetComponent<TextMesh>();
    if (!m_TextMesh) return;

    m_DefaultCharacterSize = m_TextMesh->CharacterSize();
    m_UnfittedText = m_TextMesh->Text();
    Refresh();
    if (!m_IgnoreTextColor) SetTextColor(m_TextColor, true);
}

// Unless it is ignored, the text colour becomes the material's, which tints whatever colour the mesh has: left at
// black, it turns a coloured text black.
void BoundedText::OnValidate() {
    const Ref<TextMesh> mesh = GetComponent<TextMesh>();
    if (mesh && !m_IgnoreTextColor && m_TextColor == Color::Black && mesh->GetColor() != Color::Black) {
        Log::Error("The text's colour turns it black: give m_TextColor, or m_IgnoreTextColor for the mesh's own.");
    }
}

void BoundedText::LateUpdate() {
    if (m_TextMesh && m_TextMesh->Text() != m_CurrentText) ForceRefresh();
}

void BoundedText::UpdateText(const std::string& text) {
    Initialize();
    // The same text is skipped only while the mesh still shows its fitted form; a changed box
    // needs ForceRefresh.
    if (!m_TextMesh || (text == m_UnfittedText && m_TextMesh->Text() == m_CurrentText)) return;
    m_UnfittedText = text;
    Refresh();
}

void BoundedText::ForceRefresh() {
    Initialize();
    if (!m_TextMesh) return;
    if (m_TextMesh->Text() != m_CurrentText) m_UnfittedText = m_TextMesh->Text();  // written straight into the mesh
    Refresh();
}

void BoundedText::SetTextColor(Color newTextColor, bool useMaterialColor) {
    Initialize();
    m_TextColor = newTextColor;
    if (!m_TextMesh) return;

    if (useMaterialColor) {
        m_TextMesh->GetMaterial()->SetColor(newTextColor);
    } else {
        m_TextMesh->SetColor(newTextColor);
    }
}

void BoundedText::Refresh() {
    // Undoes the last fit, so that a shorter text can grow back.
    m_TextMesh->SetCharacterSize(m_DefaultCharacterSize);
    m_TextMesh->SetText(m_UnfittedText);

    if (const Ref<BoxCollider> collider = GetComponent<BoxCollider>()) {
        const Vector2 box = glm::abs(Vectors::XY(collider->Size()));
        if (m_IsMultiline) {
            WrapInto(box);
        } else {
            m_TextMesh->SetText(Strings::Replace(m_UnfittedText, "\n", " "));
        }

        const float width = TextSizeCalculator(m_TextMesh).Width();
        const float size = m_TextMesh->CharacterSize();
        // A size of 2 and a width of 125 in a box of 100 give 2 * 100 / 125 = 1.6. The outer
        // minimum keeps a size already below m_CharacterSizeMin from being raised to it.
        if (width > box.x)
            m_TextMesh->SetCharacterSize(std::min(size, std::max(size * box.x / width, m_CharacterSizeMin)));
    }

    // Recorded after fitting, or LateUpdate would take the added line breaks for a new text.
    m_CurrentText = m_TextMesh->Text();
    OnTextRefreshed.Raise();
}

void BoundedText::WrapInto(Vector2 box) {
    TextSizeCalculator calculator(m_TextMesh);
    const auto widthOf = [&](std::string_view text) { return calculator.GetTextWidth(text); };
    for (;;) {
        // Wrapped anew from the unfitted text at each size, since smaller letters let more words
        // share a line.
        m_TextMesh->SetText(LocalizedTextUtility::FormatMultiline(m_UnfittedText, box.x, widthOf));
        const float size = m_TextMesh->CharacterSize();
        if (calculator.Height() <= box.y || size <= m_CharacterSizeMin) return;

        // With an authored step of 0, a size of 2 still drops by 0.02, to 1.98.
        const float step = std::max(m_MultilineCharacterSizeStep, size * kSmallestStep);
        m_TextMesh->SetCharacterSize(std::max(size - step, m_CharacterSizeMin));
        calculator.Reset();
    }
}
