/*
 * Tags, compares and hashes regions by their two-letter, three-letter or numeric code, in that
 * order of preference for the tag.
 */
#include "platform/localization/locales/Region.h"

namespace Tavix::Localization::Locales {

std::string Region::GetTag() const {
    // Number codes carry an underscore to be valid enum names: "_419" becomes "419".
    return Engine::Strings::Trim(FirstCodeName(Alpha2, Alpha3, Numeric), "_");
}

std::string Region::ToString() const {
    return fmt::format("Region (Alpha2={}, Alpha3={}, Name=\"{}\", Numeric={})", Alpha2, Alpha3, Name, Numeric);
}

std::size_t Region::GetHashCode() const {
    std::size_t fields = std::hash<std::string>()(Name);
    for (const int code : {static_cast<int>(Alpha2), static_cast<int>(Alpha3), static_cast<int>(Numeric)})
        fields = CombineHashes(fields, std::hash<int>()(code));
    return CombineHashes(fields, FirstCodeHash(Alpha2, Alpha3, Numeric));
}

bool Region::operator==(const Region& other) const {
    // Needed because unset codes are never shared, so two empty regions would otherwise differ.
    if (IsEmpty()) return other.IsEmpty();
    return SharesCode(Alpha2, other.Alpha2) || SharesCode(Alpha3, other.Alpha3) || SharesCode(Numeric, other.Numeric);
}

}  // namespace Tavix::Localization::Locales
