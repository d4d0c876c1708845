#pragma once

#include "engine/assets/Fields.h"
#include "platform/localization/locales/Locale.h"
#include "ui/widgets/text/BoundedText.h"

/// Shows the text of a key, in the locale that is current when it is refreshed.
class LocalizedText : public BoundedText {
public:
    static void Describe(Engine::Fields<LocalizedText>& fields);

    const std::string& Key() const { return m_LocalizedKey; }
    virtual void SetKey(const std::string& key);
    void SetDefaultText(std::string text) { m_DefaultText = std::move(text); }
    virtual void RefreshText();

    void OnValidate() override;

protected:
    void Start() override;
    /// A label without one is set by its screen, and keeps what it was given.
    bool HasOwnText() const { return !m_LocalizedKey.empty() || !m_DefaultText.empty(); }

private:
    std::string m_DefaultText;  // for a key without a text
    std::string m_LocalizedKey;
    bool m_RefreshTextOnStart = true;
};

/// Also follows changes of the locale.
class RefreshLocalizedText final : public LocalizedText {
public:
    void RefreshLocale(const Tavix::Localization::Locales::Locale& newLocale);

private:
    void Start() override;
};
