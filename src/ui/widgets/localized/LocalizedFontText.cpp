/*
 * Swaps the font of a TextMesh for the locale's replacement and applies that entry's scale and
 * offset. Initialize records the authored position and runs UpdateFont for the first time; a
 * locale change goes through ForceRefresh, which restores the authored font, looks up the
 * replacement again and then refreshes the text. m_InitialFont is the key for each lookup, and
 * m_AppliedScale tells how much scale the sizes already carry.
 */
#include "ui/widgets/localized/LocalizedFontText.h"

#include "engine/scene/Transform.h"
#include "ui/widgets/localized/LocalizedText.h"

using Tavix::Localization::Assets::LocalizedFont;
using Tavix::Localization::Services::ILocalizationService;

ENGINE_CLASS(LocalizedFontText, Engine::Component);

void LocalizedFontText::Describe(Engine::Fields<LocalizedFontText>& fields) {
    fields.Optional("m_DefaultObjectScale", &LocalizedFontText::m_DefaultObjectScale);
}

const LocalizedFont* LocalizedFontText::FindReplacement(Engine::Ref<Engine::Font> font) {
    const auto service = ILocalizationService::Find();
    const LocalizedFont* entry =
        service && service->GetLocale() ? service->GetFont(*service->GetLocale(), font) : nullptr;
    // An entry without a font counts as no replacement, so callers can use GetFont on a result
    // that is not null.
    return entry && entry->GetFont() ? entry : nullptr;
}

void LocalizedFontText::Awake() {
    Initialize();
    if (const auto service = ILocalizationService::Find()) {
        service->LocaleUpdated.Add(this, &LocalizedFontText::OnLocaleUpdated);
    }
}

void LocalizedFontText::Initialize() {
    if (std::exchange(m_IsInitialized, true)) return;
    // Must be read before UpdateFont, which moves the object by the entry's offset.
    m_OriginalPosition = GetTransform()->LocalPosition();
    UpdateFont();
}

void LocalizedFontText::UpdateFont() {
    if (!m_TextMesh) m_TextMesh = GetComponent<Engine::TextMesh>();
    if (!m_TextMesh) return;
    // Takes whatever font the mesh has now as the authored one, so a replacement must be taken off
    // before this runs again.
    m_InitialFont = m_TextMesh->GetFont();
    if (!ILocalizationService::Find()) return;

    const LocalizedFont* entry = FindReplacement(m_InitialFont);
    if (entry) m_TextMesh->SetFont(entry->GetFont());
    // Without an entry, a scale left by an earlier locale is still brought back to 1.
    if (entry || m_AppliedScale != 1.0f) ApplyScale(entry ? entry->Scale() : 1.0f);

    GetTransform()->SetLocalScale(m_DefaultObjectScale);
    if (!entry) {
        GetTransform()->SetLocalPosition(m_OriginalPosition);
    } else if (entry->GetFont() != m_InitialFont) {
        // Offsets are added to the authored position, not the current one, so repeated locale
        // changes do not add up.
        GetTransform()->SetLocalPosition(m_OriginalPosition + entry->Offset());
    }
}

// The widget fits from its default size, so that carries the scale too: else a text switched into the locale would
// lose it, and one switched out of it would keep it.
void LocalizedFontText::ApplyScale(float scale) {
    // Only the change against the scale already held is applied: a size of 10 at scale 0.8 becomes
    // 8, and a switch to 1.2 multiplies by 1.5 to give 12. A scale must not be zero, as the next
    // change divides by it.
    const float change = scale / std::exchange(m_AppliedScale, scale);
    m_TextMesh->SetCharacterSize(m_TextMesh->CharacterSize() * change);
    m_BoundedText = GetComponent<BoundedText>();
    if (m_BoundedText) {
        m_BoundedText->SetDefaultCharacterSize(m_BoundedText->DefaultCharacterSize() * change);
        m_BoundedText->SetCharacterSizeMin(m_BoundedText->CharacterSizeMin() * change);
        UpdateBoundedText(*m_BoundedText, m_BoundedText->UnfittedText());
    }
}

void LocalizedFontText::ForceRefresh() {
    Initialize();
    // UpdateFont reads the authored font from the mesh, so it is put back first.
    if (m_TextMesh && m_InitialFont) {
        m_TextMesh->SetFont(m_InitialFont);
        UpdateFont();
    }
    Refresh();
}

void LocalizedFontText::Refresh() {
    Initialize();
    const auto text = GetComponent<LocalizedText>();
    if (m_TextMesh && text) text->RefreshText();
}

void LocalizedFontText::SetCharacterSize(float characterSize) {
    Initialize();
    const LocalizedFont* entry = m_TextMesh ? FindReplacement(m_InitialFont) : nullptr;
    if (!entry) return;

    // The caller's size is unscaled, so the full scale applies here and m_AppliedScale stays as it
    // is: 10 at 0.8 is set as 8.
    const float size = entry->Scale() * characterSize;
    m_TextMesh->SetCharacterSize(size);
    m_BoundedText = GetComponent<BoundedText>();
    if (m_BoundedText) {
        m_BoundedText->SetCharacterSizeMin(size);
        UpdateBoundedText(*m_BoundedText, m_BoundedText->UnfittedText());
    }
    GetTransform()->SetLocalScale(m_DefaultObjectScale);
}

void LocalizedFontText::UpdateBoundedText(BoundedText& boundedText, const std::string& text) {
    const std::string given = text;  // may be the widget's own, which the empty text replaces
    boundedText.UpdateText("");
    boundedText.UpdateText(given);
}
