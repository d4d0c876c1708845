/*
 * Shows text that follows the locale, from a single label up to a multi-line content built of
 * pooled labels and pictures. A label's text goes through SetValue, which settles the zero-width
 * spaces and may leave a line-break pass to LateUpdate; UpdateLocalization feeds it on enabling,
 * on a new key and on a locale change. A text content splits its value into lines, takes pooled
 * objects for them and gives those back before it shows the next value. Font settings pass from
 * the content to the text pool, which applies them when it creates a label, so they must arrive
 * before that.
 */
#include "ui/flow/toolkit/TXUIText.h"

#include <regex>

#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "ui/flow/text/TextLineBreakFormatter.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIInitializer.h"

using namespace Engine;
using Tavix::Localization::Services::ILocalizationService;

namespace TavixStudios::TavixUI {

using Utilities::CanvasElementEvents;
using Utilities::Pooling::TXUITextPool;

ENGINE_CLASS(TXUIText, CanvasLabel);
ENGINE_CLASS(TXUITextFallbackFont, Component);
ENGINE_CLASS(TXUITextContent, Component);
ENGINE_CLASS(TXUITextPool, GameObjectPool);

namespace {

// Compares the whole locale ID with the list, not just its language: "zh-Hant" counts, "ja" does
// not. Without a service or a locale the answer is no, so zero-width spaces then become ordinary
// ones.
bool CurrentLocaleUsesNoSpaces() {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    if (!service || !service->GetLocale()) return false;
    return std::ranges::count(TXUIText::LanguagesThatDontUseSpaces, service->GetLocale()->ID()) > 0;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

void TXUIText::Describe(Fields<TXUIText>& fields) {
    fields.Optional("m_LocalizationKey", &TXUIText::m_LocalizationKey);
}

void TXUIText::Awake() {
    CanvasLabel::Awake();
    // Remembered because UpdateLocalization shows Chinese, Japanese and Korean labels in the
    // normal style and needs the way back.
    m_FontStyle = GetFontStyle();
    // Kept before OnEnable can put a translation in its place; UpdateLocalization falls back to
    // this authored text.
    m_DefaultValue = Text();
}

void TXUIText::OnValidate() {
    CanvasLabel::OnValidate();
    Tavix::Localization::ValidateKey(m_LocalizationKey);
}

void TXUIText::OnEnable() {
    CanvasLabel::OnEnable();
    if (!m_LocalizationKey.empty()) {
        if (const Ref<ILocalizationService> service = ILocalizationService::Find())
            service->LocaleUpdated.Add(this, &TXUIText::OnLocaleUpdated);
    }
    // Runs without a key as well, since style and font depend on the locale too. A label without a
    // key has no subscription, so it catches up with a changed locale when it is next enabled.
    UpdateLocalization();
}

void TXUIText::OnDisable() {
    CanvasLabel::OnDisable();
    if (const Ref<ILocalizationService> service = ILocalizationService::Find()) service->LocaleUpdated.RemoveAll(this);
}

void TXUIText::OnLocaleUpdated(const Tavix::Localization::Locales::Locale&) {
    UpdateLocalization();
}

std::string TXUIText::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

void TXUIText::SetLocalizationKey(std::string key) {
    m_LocalizationKey = std::move(key);
    // Heard only while enabled: OnEnable subscribes a label that is not.
    if (const Ref<ILocalizationService> service = ILocalizationService::Find()) {
        // Removed before it is added, so that a second key does not leave two subscriptions and
        // update the label twice for one locale change. An empty key ends with none.
        service->LocaleUpdated.RemoveAll(this);
        if (IsLocalized() && IsActiveAndEnabled()) service->LocaleUpdated.Add(this, &TXUIText::OnLocaleUpdated);
    }
    UpdateLocalization();
}

void TXUIText::UpdateLocalization() {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    if (!m_LocalizationKey.empty()) {
        // Without a service, or with an empty answer, the label keeps the text it shows.
        std::string text = service ? GetLocalizedText(m_LocalizationKey, "") : std::string();
        if (!text.empty()) {
            // The key coming back as its own text counts as no translation: if "menu.play" is
            // answered with "menu.play", the label shows its authored text.
            if (text == m_LocalizationKey) text = m_DefaultValue;
            SetValue(text);
        }
    }
    if (!service) return;
    const auto& locale = service->GetLocale();
    const std::string tag = locale ? locale->GetLanguage().GetTag() : std::string();
    // Goes past SetStyle on purpose, so that m_FontStyle keeps the wanted style: a bold label
    // turns normal under "ja" and bold again under "en".
    SetFontStyle(std::ranges::count(CJK_LANGUAGE_CODES, tag) > 0 ? Engine::FontStyle::Normal : m_FontStyle);
    // The font from before the last swap returns first, because the replacement is looked up by
    // the label's current font. Otherwise a second locale change would ask for the replacement of
    // a replacement.
    if (m_PreviousFont && m_PreviousFont != GetFont()) SetFont(m_PreviousFont);
    if (!locale) return;
    if (const auto* localized = service->GetFont(*locale, GetFont()); localized && localized->GetFont() != GetFont()) {
        m_PreviousFont = GetFont();
        SetFont(localized->GetFont());
    }
}

// With a zero-width space between them, "ab" and "cd" become "abcd" under "zh", where LateUpdate
// then sees to the line breaks, and "ab cd" under "en".
void TXUIText::SetValue(std::string_view value) {
    std::string text(value);
    if (!text.empty() && CurrentLocaleUsesNoSpaces()) {
        text = ReplaceAll(std::move(text), ZERO_WIDTH_SPACE, "");
        _requiresReformating = true;
    } else {
        text = ReplaceAll(std::move(text), ZERO_WIDTH_SPACE, " ");
    }
    if (text != Text()) SetText(text);
}

void TXUIText::SetStyle(Engine::FontStyle style) {
    if (style == GetFontStyle()) return;
    m_FontStyle = style;
    SetFontStyle(style);
}

void TXUIText::LateUpdate() {
    if (!_requiresReformating) return;
    // Cleared before formatting, so a request made meanwhile is kept for the next LateUpdate.
    // Several values set in one frame cost one pass.
    _requiresReformating = false;
    TextLineBreakFormatter::FormatText(this);
}

void TXUITextFallbackFont::Describe(Fields<TXUITextFallbackFont>& fields) {
    fields.Optional("m_Text", &TXUITextFallbackFont::m_Text);
    fields.Optional("m_FallbackFont", &TXUITextFallbackFont::m_FallbackFont);
    fields.Optional("m_UnsupportedLanguages", &TXUITextFallbackFont::m_UnsupportedLanguages);
}

// Decides once, from the locale at waking; a later locale change does not run it again. The listed
// languages must equal the enum name exactly, case included.
void TXUITextFallbackFont::Awake() {
    if (m_UnsupportedLanguages.empty() || !m_Text) return;
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    if (!service || !service->GetLocale()) return;
    const std::string language = EnumName(service->GetLocale()->GetLanguage().Alpha2);
    if (std::ranges::count(m_UnsupportedLanguages, language) > 0) m_Text->SetFont(m_FallbackFont);
}

void TXUIFontData::Describe(Fields<TXUIFontData>& fields) {
    fields.Optional("font", &TXUIFontData::font);
    fields.Optional("fontSize", &TXUIFontData::fontSize);
    fields.Optional("fontStyle", &TXUIFontData::fontStyle);
    fields.Optional("alignment", &TXUIFontData::alignment);
    fields.Optional("horizontalOverflow", &TXUIFontData::horizontalOverflow);
    fields.Optional("verticalOverflow", &TXUIFontData::verticalOverflow);
    fields.Optional("lineSpacing", &TXUIFontData::lineSpacing);
    fields.Optional("bestFit", &TXUIFontData::bestFit);
    fields.Optional("minSize", &TXUIFontData::minSize);
    fields.Optional("maxSize", &TXUIFontData::maxSize);
    fields.Optional("richText", &TXUIFontData::richText);
}

void TXUIFontData::ApplyTo(CanvasLabel& label) const {
    label.SetFont(font);
    // With best fit the label starts from the upper limit and is given the lower one below: by
    // default 40 and 10, against a fixed size of 32 without it.
    label.SetFontSize(bestFit ? maxSize : fontSize);
    label.SetFontStyle(fontStyle);
    label.SetAlignment(alignment);
    label.SetHorizontalOverflow(horizontalOverflow);
    label.SetVerticalOverflow(verticalOverflow);
    label.SetLineSpacing(lineSpacing);
    label.SetBestFit(bestFit, minSize);
    label.SetRichText(richText);
}

void TXUITextContent::Describe(Fields<TXUITextContent>& fields) {
    fields.Optional("m_TextAlignment", &TXUITextContent::m_TextAlignment);
    fields.Optional("m_FontData", &TXUITextContent::m_FontData);
    fields.Optional("m_ImagePool", &TXUITextContent::m_ImagePool);
    fields.Optional("m_TextPool", &TXUITextContent::m_TextPool);
}

void TXUITextContent::Awake() {
    m_CanvasElementEvents = GetGameObject()->GetOrAddComponent<CanvasElementEvents>();
    // Settled before the pool is served, because the pool takes a copy: a later change to
    // m_FontData alone does not reach it.
    ResetFontAlignment();
    if (m_TextPool) m_TextPool->SetFontData(m_FontData);
}

void TXUITextContent::OnEnable() {
    if (m_CanvasElementEvents) m_CanvasElementEvents->LayoutCompleted.Add(this, &TXUITextContent::OnLayoutCompleted);
}

void TXUITextContent::OnDisable() {
    if (m_CanvasElementEvents) m_CanvasElementEvents->LayoutCompleted.RemoveAll(this);
}

// The content's own alignment replaces the one passed in. Labels that the pool has already created
// keep their old settings.
void TXUITextContent::SetFontData(TXUIFontData fontData) {
    fontData.alignment = m_TextAlignment;
    m_FontData = std::move(fontData);
    if (m_TextPool) m_TextPool->SetFontData(m_FontData);
}

void TXUITextContent::ClearExistingContent() {
    for (const Ref<GameObjectPoolTag>& tag : GetComponentsInChildren<GameObjectPoolTag>(Search::IncludeInactive)) {
        // The content may itself come from a pool; without this test, clearing its lines would
        // release the content as well.
        if (tag->GetGameObject() != GetGameObject()) tag->Release();
    }
    m_Sprites.clear();
}

Ref<Texture> TXUITextContent::LoadTexture(std::string_view filePath) {
    if (filePath.empty()) return nullptr;
    std::string path(filePath);
    const std::size_t slash = path.find_last_of('/');
    // A dot counts as the start of an extension only behind the last slash: "Icons/v1.2/Logo.png"
    // loads "Icons/v1.2/Logo" and is named "Logo", while "Icons/v1.2/Logo" stays whole. The erased
    // part lies behind the slash, so its position still holds below.
    if (const std::size_t dot = path.find_last_of('.');
        dot != std::string::npos && (slash == std::string::npos || dot > slash))
        path.erase(dot);
    const Ref<Texture> texture = Resources::Load<Texture>(path);
    if (texture) texture->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return texture;
}

Owned<Sprite> TXUITextContent::LoadSprite(std::string_view path) {
    const Ref<Texture> texture = LoadTexture(path);
    return texture ? TavixStudios::TavixUI::Extensions::Texture2DExtensions::ToSprite(texture) : Owned<Sprite>();
}

// The regular expressions of the standard library have no named groups: the path is the first group.
const std::string TXUITextContent::Patterns::IMG = fmt::format(R"(<img {0}=['"]([^"']*)?["']\s*/>)", "src");
// Must stay below Patterns::IMG: statics of one source file are initialized in the order of their
// definitions, and this one reads the pattern.
const std::regex TXUITextContent::Expressions::IMG(Patterns::IMG, std::regex::icase);

// Each line becomes either a picture or a label. A tag anywhere in a line makes it a picture and
// drops the words around it; if the sprite cannot be loaded, the line adds nothing.
void TXUITextContent::SetContent(std::string_view value) {
    ClearExistingContent();
    if (!value.empty()) {
        for (const std::string& line : Strings::Split(value, '\n')) {
            std::smatch match;
            if (std::regex_search(line, match, Expressions::IMG)) {
                if (Owned<Sprite> sprite = LoadSprite(match[1].str())) AddChildImage(GetTransform(), std::move(sprite));
            } else {
                AddChildText(GetTransform(), line);
            }
        }
    }
    // Needed for an empty value too, since the removed lines change the layout.
    ForceLayoutRebuild();
}

void TXUITextContent::AddChildImage(const Ref<Transform>& parent, Owned<Sprite> sprite) {
    if (!m_ImagePool || !sprite) return;
    const Ref<GameObject> child = m_ImagePool->Get();
    child->SetName(sprite->Name());
    child->GetTransform()->SetParent(parent, Keep::Local);
    if (const Ref<TXUIImage> picture = child->GetComponent<TXUIImage>()) picture->SetSprite(sprite.Get());
    // Ownership moves here and lasts until the next clearing. The picture is served first, because
    // the move empties the handle.
    m_Sprites.push_back(std::move(sprite));
}

void TXUITextContent::AddChildText(const Ref<Transform>& parent, std::string_view textValue) {
    if (!m_TextPool) return;
    const Ref<GameObject> child = m_TextPool->Get();
    child->GetTransform()->SetParent(parent, Keep::Local);
    if (const Ref<TXUIText> text = child->GetComponent<TXUIText>()) text->SetValue(textValue);
}

void TXUITextContent::ForceLayoutRebuild() {
    if (m_CanvasElementEvents) m_CanvasElementEvents->ForceRebuild();
}

void TXUITextPool::Describe(Fields<TXUITextPool>& fields) {
    fields.Optional("m_FontData", &TXUITextPool::m_FontData);
    fields.Optional("m_Color", &TXUITextPool::m_Color);
    fields.Optional("m_RaycastTarget", &TXUITextPool::m_RaycastTarget);
    fields.Optional("m_FillInterval", &TXUITextPool::m_FillInterval);
    fields.Optional("m_FillCount", &TXUITextPool::m_FillCount);
    fields.Optional("m_InstanceName", &TXUITextPool::m_InstanceName);
}

void TXUITextPool::Awake() {
    // Hooked up before the base class wakes and the fill starts, so that instances made by either
    // are configured.
    ActionOnCreate.Add(this, &TXUITextPool::OnGameObjectCreated);
    GameObjectPool::Awake();
    SetContainerName("TXUITextPool");
    TemporalFill(m_FillCount, m_FillInterval);
}

void TXUITextPool::OnDestroy() {
    ActionOnCreate.Remove(this, &TXUITextPool::OnGameObjectCreated);
}

// Components already on the instance are reused, but the pool's font data, colour and raycast
// setting overwrite theirs.
void TXUITextPool::OnGameObjectCreated(Ref<GameObject> instance) {
    instance->SetName(m_InstanceName);
    instance->GetOrAddComponent<CanvasRect>();
    const Ref<TXUIText> text = instance->GetOrAddComponent<TXUIText>();
    m_FontData.ApplyTo(*text);
    text->SetRaycastTarget(m_RaycastTarget);
    text->SetColor(m_Color);
}

}  // namespace TavixStudios::TavixUI
