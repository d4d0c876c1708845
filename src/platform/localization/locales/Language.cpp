/*
 * Tags, compares and hashes languages by a two-letter code and two kinds of three-letter code. One
 * code must be set when a language is built, but the fields are public and can be cleared later,
 * which the comparison allows for.
 */
#include "platform/localization/locales/Language.h"

#include "engine/base/Exceptions.h"

namespace Tavix::Localization::Locales {

using namespace LanguageCodes;

Language::Language(ISO6391::Alpha2 alpha2, ISO6392::Alpha3B alpha3B, ISO6392::Alpha3T alpha3T, std::string name)
    : Name(std::move(name)), Alpha2(alpha2), Alpha3B(alpha3B), Alpha3T(alpha3T) {
    if (!IsSet(Alpha2) && !IsSet(Alpha3B) && !IsSet(Alpha3T)) {
        throw Engine::ArgumentException("A language needs at least one code.");
    }
}

std::string Language::GetTag() const {
    // The two-letter code goes first: EN with ENG gives "en", and ENG alone gives "eng".
    return Engine::Strings::ToLower(FirstCodeName(Alpha2, Alpha3B, Alpha3T));
}

std::string Language::ToString() const {
    return fmt::format("Language (Alpha2={}, Alpha3B={}, Alpha3T={}, Name=\"{}\")", Alpha2, Alpha3B, Alpha3T, Name);
}

std::size_t Language::GetHashCode() const {
    std::size_t fields = std::hash<std::string>()(Name);
    for (const int code : {static_cast<int>(Alpha2), static_cast<int>(Alpha3B), static_cast<int>(Alpha3T)})
        fields = CombineHashes(fields, std::hash<int>()(code));
    return CombineHashes(fields, FirstCodeHash(Alpha2, Alpha3B, Alpha3T));
}

bool Language::operator==(const Language& other) const {
    // One whose codes have all been cleared matches only another with none.
    if (!IsSet(Alpha2) && !IsSet(Alpha3B) && !IsSet(Alpha3T))
        return !IsSet(other.Alpha2) && !IsSet(other.Alpha3B) && !IsSet(other.Alpha3T);
    // Unset codes never count as shared. EN equals EN with ENG, and that equals ENG alone, yet EN
    // alone and ENG alone differ.
    return SharesCode(Alpha2, other.Alpha2) || SharesCode(Alpha3B, other.Alpha3B) || SharesCode(Alpha3T, other.Alpha3T);
}

}  // namespace Tavix::Localization::Locales
