#pragma once

#include <string_view>
#include <utility>

namespace Tavix::UpdatingUtility::LocaleUpdateInitializer {

inline constexpr std::string_view OLD_SAVE_LANG_KEY = "LOCALIZATION_LANGUAGE";

/// The numbers of the earlier language setting; 43 to 60 were never used.
inline constexpr std::pair<int, std::string_view> LegacyLanguageCodes[] = {
    {0, "af"},       {1, "ar"},       {2, "eu"},  {3, "be"},  {4, "bg"},  {5, "ca"},  {6, "zh"},  {7, "cs"},
    {8, "da"},       {9, "nl"},       {10, "en"}, {11, "et"}, {12, "fo"}, {13, "fi"}, {14, "fr"}, {15, "de"},
    {16, "el"},      {17, "he"},      {18, "hu"}, {19, "is"}, {20, "id"}, {21, "it"}, {22, "ja"}, {23, "ko"},
    {24, "lv"},      {25, "lt"},      {26, "nn"}, {27, "pl"}, {28, "pt"}, {29, "ro"}, {30, "ru"}, {31, "hr"},
    {32, "sk"},      {33, "sl"},      {34, "es"}, {35, "sv"}, {36, "th"}, {37, "tr"}, {38, "uk"}, {39, "vi"},
    {40, "zh-Hans"}, {41, "zh-Hant"}, {42, "xx"}, {61, "ms"}, {62, "hi"}};

/// Turns the numbered language of earlier versions into the current and the preferred locale. True when it did.
bool SetLocaleUponVersionUpdate();

}  // namespace Tavix::UpdatingUtility::LocaleUpdateInitializer
