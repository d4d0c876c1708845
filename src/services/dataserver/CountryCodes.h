/*
 * Gives the country codes that the data client compares with, where the length in the array's type
 * must change along with the list, since a length too large leaves empty entries and one too small
 * does not compile.
 */
#pragma once

#include <array>
#include <string_view>

namespace TavixStudios::DataServerClientModule::Constants::CountryCodes {

inline constexpr std::string_view UNKNOWN = "XX";
inline constexpr std::string_view WILDCARD = "*";

/// Where the data-protection flag of a reply is raised.
inline constexpr std::array<std::string_view, 65> GDPR{
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE", "IT",
    "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "GF", "GP", "ME", "MF", "MQ", "RE",
    "YT", "AX", "GI", "AI", "AW", "BL", "BM", "CW", "FK", "GL", "GS", "IO", "KY", "MS", "NC", "PF", "PM",
    "PN", "SH", "SX", "TC", "TF", "VG", "WF", "AD", "LI", "MC", "SM", "VA", "GG", "JE"};

}  // namespace TavixStudios::DataServerClientModule::Constants::CountryCodes
