#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Engine {

/// How a language and region write numbers and dates, and sort texts. The defaults are the invariant culture's.
struct Culture {
    static const Culture& Invariant();
    /// The device's, from Platform::systemLocale.
    static const Culture& Current();
    /// By a name such as "de-DE" or "pt_BR"; "" is the invariant one. Null for an unknown language.
    static const Culture* Find(std::string_view name);
    /// Throws ArgumentException where Find gives null.
    static const Culture& Get(std::string_view name);

    /// -1, 0 or 1, in dictionary order.
    int Compare(std::string_view a, std::string_view b, bool ignoreCase = false) const;
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    std::string name;  // "de-DE"
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currencySymbol = "¤";
    std::string currencyPattern = "¤n";  // ¤ is the symbol and n the amount
    int currencyDecimals = 2;

    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::array<std::string, 12> monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};

}  // namespace Engine
