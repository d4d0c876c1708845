#pragma once

#include "core/initialization/ModuleInitializer.h"
#include "platform/localization/service/LocalizedFont.h"

class LocalizationSettings final : public Tavix::Initialization::ModuleSettings {
public:
    using FontList = std::vector<Tavix::Localization::Assets::LocalizedFont>;

    static void Describe(Engine::Fields<LocalizationSettings>& fields);

    const FontList& Fonts() const { return m_Fonts; }

private:
    FontList m_Fonts;
};

class LocalizationInitializer final : public Tavix::Initialization::ModuleInitializer<LocalizationSettings> {
public:
    /// The authored entries, and the legacy Hindi font for every font where none of them serves Hindi. Throws when
    /// that font is needed and missing.
    static LocalizationSettings::FontList Instantiate(const LocalizationSettings::FontList& fonts);
    static bool ContainsFontForLanguage(const LocalizationSettings::FontList& fonts,
                                        const Tavix::Localization::Locales::Language& language);

private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
