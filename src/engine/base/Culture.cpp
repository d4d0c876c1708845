/*
 * Fills Culture records from ICU's locale data, and compares and changes the case of text by a
 * culture's rules. Lookups go through Find, which normalises the name and reads the formats on
 * first use; Get adds an exception and Current a fallback to Invariant. Compare draws on a second
 * cache, of collators. One non-recursive mutex guards both caches, so code that runs while a
 * record is being filled must not call Find or CollatorFor. Entries are not removed, so the
 * pointers handed out stay valid while the program runs.
 */
#include "engine/base/Culture.h"

#include <map>
#include <memory>
#include <mutex>

#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/udat.h>
#include <unicode/unistr.h>
#include <unicode/unum.h>

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"

namespace Engine {
namespace {

std::mutex g_CacheMutex;

/// Runs one of ICU's functions that fill a buffer: `fill(buffer, capacity, status)` returns the length.
template <class Fill>
std::string ReadText(Fill fill) {
    // Text longer than 128 UTF-16 units makes ICU report an overflow, which counts as a failure
    // and gives an empty string.
    std::array<UChar, 128> buffer;
    UErrorCode status = U_ZERO_ERROR;
    const int length = fill(buffer.data(), static_cast<int>(buffer.size()), &status);
    if (U_FAILURE(status)) return {};
    // The game's fonts have no narrow no-break space.
    return Strings::Replace(Strings::FromUtf16(std::u16string_view(buffer.data(), length)), "\u202F", "\u00A0");
}

void ReadNumberFormats(Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUNumberFormatPointer format(
        unum_open(UNUM_CURRENCY, nullptr, 0, culture.name.c_str(), nullptr, &status));
    // The culture then keeps the default values of its number fields.
    if (U_FAILURE(status)) return;

    const auto symbol = [&](UNumberFormatSymbol which) {
        // The pack stands for the buffer, capacity and status from ReadText, which ICU's functions
        // take last.
        return ReadText([&](auto... output) { return unum_getSymbol(format.getAlias(), which, output...); });
    };
    culture.decimalSeparator = symbol(UNUM_DECIMAL_SEPARATOR_SYMBOL);
    culture.groupSeparator = symbol(UNUM_GROUPING_SEPARATOR_SYMBOL);
    culture.currencySymbol = symbol(UNUM_CURRENCY_SYMBOL);
    culture.currencyDecimals = unum_getAttribute(format.getAlias(), UNUM_MAX_FRACTION_DIGITS);

    std::string pattern = ReadText([&](auto... output) { return unum_toPattern(format.getAlias(), false, output...); });
    // A part after ';' is for negative amounts and is dropped. Without one, find gives npos and
    // substr keeps the whole pattern.
    pattern = pattern.substr(0, pattern.find(';'));
    const std::size_t first = pattern.find_first_of("#0");
    if (first != std::string::npos) {
        // Everything from the first digit placeholder to the last becomes one "n": "¤#,##0.00"
        // turns into "¤n", and "#,##0.00 ¤" into "n ¤".
        culture.currencyPattern = pattern.replace(first, pattern.find_last_of("#0") - first + 1, "n");
    }
}

/// Rewrites one of ICU's date patterns in DateTime's letters, with years in full.
std::string TranslateDatePattern(std::string_view pattern) {
    std::string result;
    bool isQuoted = false;
    // Each pass takes a run of one repeated character as a field, so "EEEE, MMMM d, y" becomes
    // "dddd, MMMM d, yyyy".
    for (std::size_t start = 0; start < pattern.size();) {
        const char letter = pattern[start];
        const std::size_t end =
            letter == '\'' ? start + 1 : std::min(pattern.find_first_not_of(letter, start), pattern.size());
        std::string_view field = pattern.substr(start, end - start);
        if (letter == '\'') isQuoted = !isQuoted;
        // Quoted words, such as the 'de' in "d 'de' MMMM", are copied as they are, with their
        // quotes.
        if (!isQuoted) {
            if (letter == 'y') field = "yyyy";
            if (letter == 'E' || letter == 'c') field = "dddd";
            if (letter == 'a' || letter == 'B') field = "tt";
            if (letter == 'G') field = "";
        }
        result += field;
        start = end;
    }
    // ReadText has already turned narrow no-break spaces into U+00A0, so both kinds end as plain
    // spaces here.
    return Strings::Replace(result, "\u00A0", " ");
}

icu::LocalUDateFormatPointer OpenDateFormat(const Culture& culture, UDateFormatStyle time, UDateFormatStyle date) {
    UErrorCode status = U_ZERO_ERROR;
    // Without the keyword, ICU would use the locale's own default calendar, which for Thai is the
    // Buddhist one with other year numbers.
    const std::string locale = culture.name + "@calendar=gregorian";
    // ICU takes the time style before the date style. Both have the same type, so swapped
    // arguments would still compile.
    icu::LocalUDateFormatPointer format(udat_open(time, date, locale.c_str(), u"UTC", -1, nullptr, 0, &status));
    if (U_FAILURE(status)) throw NotSupported(fmt::format("The culture '{}' has no date formats.", culture.name));
    return format;
}

void ReadDateFormats(Culture& culture) {
    const auto pattern = [&](UDateFormatStyle time, UDateFormatStyle date) {
        const auto format = OpenDateFormat(culture, time, date);
        return TranslateDatePattern(
            ReadText([&](auto... output) { return udat_toPattern(format.getAlias(), false, output...); }));
    };
    // UDAT_NONE leaves out the time or the date half of the pattern.
    culture.shortDatePattern = pattern(UDAT_NONE, UDAT_SHORT);
    culture.longDatePattern = pattern(UDAT_NONE, UDAT_FULL);
    culture.shortTimePattern = pattern(UDAT_SHORT, UDAT_NONE);
    culture.longTimePattern = pattern(UDAT_MEDIUM, UDAT_NONE);

    const auto format = OpenDateFormat(culture, UDAT_NONE, UDAT_FULL);
    // The size of the span decides how many names are read, beginning at ICU's own index.
    const auto readNames = [&](std::span<std::string> names, UDateFormatSymbolType type, int index) {
        for (std::string& name : names) {
            name = ReadText([&](auto... output) { return udat_getSymbols(format.getAlias(), type, index, output...); });
            ++index;
        }
    };
    readNames(culture.monthNames, UDAT_MONTHS, UCAL_JANUARY);
    readNames(culture.shortMonthNames, UDAT_SHORT_MONTHS, UCAL_JANUARY);
    // ICU numbers weekdays from 1 for Sunday but months from 0 for January, hence the named start
    // values. Element 0 of the day names is therefore Sunday.
    readNames(culture.dayNames, UDAT_WEEKDAYS, UCAL_SUNDAY);
    readNames(culture.shortDayNames, UDAT_SHORT_WEEKDAYS, UCAL_SUNDAY);
}

const UCollator* CollatorFor(const std::string& locale, bool ignoreCase) {
    static std::map<std::pair<std::string, bool>, icu::LocalUCollatorPointer> collators;
    const std::lock_guard lock(g_CacheMutex);
    // A new key starts with a null collator, which is opened below and reused by later calls.
    icu::LocalUCollatorPointer& collator = collators[{locale, ignoreCase}];
    if (collator.isNull()) {
        UErrorCode status = U_ZERO_ERROR;
        collator.adoptInstead(ucol_open(locale.c_str(), &status));
        if (U_FAILURE(status)) throw NotSupported(fmt::format("The culture '{}' has no sort order.", locale));
        // Secondary strength ignores case but still tells accents apart: "a" equals "A" but not
        // "á". Tertiary strength also tells case apart.
        ucol_setStrength(collator.getAlias(), ignoreCase ? UCOL_SECONDARY : UCOL_TERTIARY);
    }
    return collator.getAlias();
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    const Culture* culture = Find(Platform::Current().systemLocale);
    return culture ? *culture : Invariant();
}

const Culture* Culture::Find(std::string_view name) {
    if (name.empty()) return &Invariant();
    // "en_US" and "en-US" share one entry. Letter case is not evened out, so "en-us" gets an entry
    // of its own.
    const std::string tag = Strings::Replace(name, "_", "-");
    // ICU gives an empty code for a language it does not know. Testing this before the insertion
    // keeps such names out of the cache.
    if (*uloc_getISO3Language(tag.c_str()) == '\0') return nullptr;

    static std::map<std::string, Culture> cultures;
    const std::lock_guard lock(g_CacheMutex);
    const auto [entry, isNew] = cultures.try_emplace(tag);
    // A std::map does not move its elements, so this reference survives later insertions.
    Culture& culture = entry->second;
    // The lock is held while the record is filled, so another thread asking for the same name
    // waits until that is done.
    if (isNew) {
        culture.name = tag;
        ReadNumberFormats(culture);
        ReadDateFormats(culture);
    }
    return &culture;
}

const Culture& Culture::Get(std::string_view name) {
    if (const Culture* culture = Find(name)) return *culture;
    throw ArgumentException(fmt::format("The culture '{}' is not supported.", name), "name");
}

int Culture::Compare(std::string_view a, std::string_view b, bool ignoreCase) const {
    UErrorCode status = U_ZERO_ERROR;
    // ICU's result is already -1, 0 or 1. The lock is no longer held here; the collator is only
    // read.
    return ucol_strcollUTF8(CollatorFor(name, ignoreCase), a.data(), static_cast<int>(a.size()), b.data(),
                            static_cast<int>(b.size()), &status);
}

std::string Culture::ToUpper(std::string_view text) const {
    std::string result;
    // The locale matters: Turkish turns "i" into "İ". The length can change too, as "ß" becomes
    // "SS".
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(name.c_str())).toUTF8String(result);
}

std::string Culture::ToLower(std::string_view text) const {
    std::string result;
    // In Turkish, "I" becomes the dotless "ı".
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale(name.c_str())).toUTF8String(result);
}

}  // namespace Engine
