/*
 * Pairs Devanagari sequences with the key strings of the Remington typewriter layout and hands the
 * table out as a span. A text is converted by replacing row after row, so the row order is part of
 * the data: a longer sequence must stand before the shorter ones inside it. Traced through the
 * rows, क्षमा gives {k for क्ष, e for म and k for ा, together {kek. Were the row of the half form
 * क् to come first, it would take the start of the conjunct and leave a bare ष.
 */
#include "platform/localization/processors/RemingtonLayout.h"

namespace Tavix::Localization::Processors {
namespace {

// clang-format off
constexpr RemingtonKey kLayout[] = {
    // Punctuation and digits
    {U"‘", U"^"}, {U"’", U"*"}, {U"“", U"Þ"}, {U"”", U"ß"}, {U"(", U"¼"}, {U")", U"½"},
    {U"=", U"¾"}, {U"।", U"A"}, {U"?", U"\\"}, {U"-", U"&"}, {U",", U"]"}, {U".", U"-"},
    {U"०", U"å"}, {U"१", U"ƒ"}, {U"२", U"„"}, {U"३", U"…"}, {U"४", U"†"}, {U"५", U"‡"},
    {U"६", U"ˆ"}, {U"७", U"‰"}, {U"८", U"Š"}, {U"९", U"‹"},
    // Conjuncts
    {U"क्ष्", U"{"}, {U"क्ष", U"{k"}, {U"त्र्", U"«"}, {U"त्र", U"="}, {U"ज्ञ", U"K"}, {U"श्र", U"J"},
    {U"त्त्", U"Ù"}, {U"त्त", U"Ùk"}, {U"क्त", U"ä"}, {U"क्र", U"Ø"}, {U"द्द", U"í"}, {U"द्ध", U")"},
    {U"द्य", U"|"}, {U"द्व", U"}"}, {U"द्र", U"æ"}, {U"प्र", U"ç"}, {U"ग्र", U"xz"}, {U"फ्र", U"Ý"},
    {U"ट्ट", U"ê"}, {U"ट्ठ", U"ë"}, {U"ड्ड", U"ì"}, {U"ड्ढ", U"ï"}, {U"ट्र", U"Vª"}, {U"ड्र", U"Mª"},
    {U"ढ्र", U"<ª"}, {U"छ्र", U"Nª"}, {U"ह्न", U"à"}, {U"ह्य", U"á"}, {U"हृ", U"â"}, {U"ह्म", U"ã"},
    {U"ह्", U"º"}, {U"कृ", U"Ñ"}, {U"दृ", U"–"}, {U"न्न", U"é"}, {U"रु", U"#"}, {U"रू", U":"},
    {U"्र", U"z"},
    // Vowels
    {U"ओ", U"vks"}, {U"औ", U"vkS"}, {U"आ", U"vk"}, {U"ऑ", U"v‚"}, {U"अ", U"v"}, {U"ई", U"bZ"},
    {U"इ", U"b"}, {U"उ", U"m"}, {U"ऊ", U"Å"}, {U"ऐ", U",s"}, {U"ए", U","}, {U"ऋ", U"_"},
    // Consonants, each after its half form
    {U"क्", U"D"}, {U"क", U"d"}, {U"ख्", U"["}, {U"ख", U"[k"}, {U"ग्", U"X"}, {U"ग", U"x"},
    {U"घ्", U"?"}, {U"घ", U"?k"}, {U"ङ", U"³"}, {U"च्", U"P"}, {U"च", U"p"}, {U"छ", U"N"},
    {U"ज्", U"T"}, {U"ज", U"t"}, {U"झ्", U"÷"}, {U"झ", U">"}, {U"ञ", U"¥"}, {U"ट", U"V"},
    {U"ठ", U"B"}, {U"ड", U"M"}, {U"ढ", U"<"}, {U"ण्", U"."}, {U"ण", U".k"}, {U"त्", U"R"},
    {U"त", U"r"}, {U"थ्", U"F"}, {U"थ", U"Fk"}, {U"द", U"n"}, {U"ध्", U"/"}, {U"ध", U"/k"},
    {U"न्", U"U"}, {U"न", U"u"}, {U"प्", U"I"}, {U"प", U"i"}, {U"फ्", U"¶"}, {U"फ", U"Q"},
    {U"ब्", U"C"}, {U"ब", U"c"}, {U"भ्", U"H"}, {U"भ", U"Hk"}, {U"म्", U"E"}, {U"म", U"e"},
    {U"य्", U"¸"}, {U"य", U";"}, {U"र", U"j"}, {U"ल्", U"Y"}, {U"ल", U"y"}, {U"ळ", U"G"},
    {U"व्", U"O"}, {U"व", U"o"}, {U"श्", U"'"}, {U"श", U"'k"}, {U"ष्", U"\""}, {U"ष", U"\"k"},
    {U"स्", U"L"}, {U"स", U"l"}, {U"ह", U"g"},
    // Vowel signs and marks
    {U"ॉ", U"‚"}, {U"ो", U"ks"}, {U"ौ", U"kS"}, {U"ा", U"k"}, {U"ि", U"f"}, {U"ी", U"h"},
    {U"ु", U"q"}, {U"ू", U"w"}, {U"ृ", U"`"}, {U"े", U"s"}, {U"ै", U"S"}, {U"ं", U"a"},
    {U"ँ", U"¡"}, {U"ः", U"%"}, {U"ॅ", U"W"}, {U"ऽ", U"·"}, {U"्", U"~"}, {U"़", U"+"},
};
// clang-format on

}  // namespace

// Unshifted, some glyphs are also characters of the first column: ) is written for द्ध, while a
// row further up turns ) into ½. In this order no row picks up what an earlier one wrote.
std::span<const RemingtonKey> RemingtonLayout() {
    // The span views the constant array itself, so a caller may keep it for the whole run.
    return kLayout;
}

}  // namespace Tavix::Localization::Processors
