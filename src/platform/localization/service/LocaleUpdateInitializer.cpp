#include "platform/localization/service/LocaleUpdateInitializer.h"

#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"

namespace Tavix::UpdatingUtility::LocaleUpdateInitializer {
namespace {

using Localization::Locales::Locale;

constexpr int kNoLanguage = -1;

constexpr std::pair<int, std::string_view> LegacyLanguageCodes[] = {
    {0, "af"},       {1, "ar"},       {2, "eu"},  {3, "be"},  {4, "bg"},  {5, "ca"},  {6, "zh"},  {7, "cs"},
    {8, "da"},       {9, "nl"},       {10, "en"}, {11, "et"}, {12, "fo"}, {13, "fi"}, {14, "fr"}, {15, "de"},
    {16, "el"},      {17, "he"},      {18, "hu"}, {19, "is"}, {20, "id"}, {21, "it"}, {22, "ja"}, {23, "ko"},
    {24, "lv"},      {25, "lt"},      {26, "nn"}, {27, "pl"}, {28, "pt"}, {29, "ro"}, {30, "ru"}, {31, "hr"},
    {32, "sk"},      {33, "sl"},      {34, "es"}, {35, "sv"}, {36, "th"}, {37, "tr"}, {38, "uk"}, {39, "vi"},
    {40, "zh-Hans"}, {41, "zh-Hant"}, {42, "xx"}, {61, "ms"}, {62, "hi"}};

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
    const std::optional<Locale> locale = LocaleOf(saves->Load(OLD_SAVE_LANG_KEY, kNoLanguage));
    if (!locale) return false;

    service->SetLocale(*locale);
    service->SetPreferredLocale(locale);
    saves->Save(OLD_SAVE_LANG_KEY, kNoLanguage);  // for the cloud's copy, which a removal does not reach
    saves->Remove(OLD_SAVE_LANG_KEY);
    return true;
}

}  // namespace Tavix::UpdatingUtility::LocaleUpdateInitializer
