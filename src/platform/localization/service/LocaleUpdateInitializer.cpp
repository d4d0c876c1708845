/*
 * Moves a saved language number over to the localization service, as its current and preferred
 * locale, and then removes the old key. Without the service or the save manager it leaves the save
 * alone, so a later call can still convert it.
 */
#include "platform/localization/service/LocaleUpdateInitializer.h"

#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"

namespace Tavix::UpdatingUtility::LocaleUpdateInitializer {
namespace {

using Localization::Locales::Locale;

constexpr int kNoLanguage = -1;

std::optional<Locale> LocaleOf(int number) {
    for (const auto& [code, id] : LegacyLanguageCodes) {
        if (code == number) return Locale::Parse(id);
    }
    return std::nullopt;
}

}  // namespace

bool SetLocaleUponVersionUpdate() {
    const auto service = Localization::Services::ILocalizationService::Find();
    if (!service || SaveManager::IsInstanceNull()) return false;

    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    if (!saves->ContainsKey(OLD_SAVE_LANG_KEY)) return false;
    // A saved 22 gives ja; a number without a row, such as kNoLanguage, ends the move here.
    const std::optional<Locale> locale = LocaleOf(saves->Load(OLD_SAVE_LANG_KEY, kNoLanguage));
    if (!locale) return false;

    service->SetLocale(*locale);
    service->SetPreferredLocale(locale);
    saves->Save(OLD_SAVE_LANG_KEY, kNoLanguage);  // for the cloud's copy, which a removal does not reach
    saves->Remove(OLD_SAVE_LANG_KEY);
    return true;
}

}  // namespace Tavix::UpdatingUtility::LocaleUpdateInitializer
