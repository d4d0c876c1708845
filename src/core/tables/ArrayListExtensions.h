#pragma once

#include <string>
#include <vector>

#include "core/tables/ConversionUtility.h"
#include "engine/base/Strings.h"

namespace TavixStudios::Extensions::ArrayListExtensions {

/// Throws InvalidCast for an element of another kind.
template <class T>
std::vector<T> ToList(const Engine::List& list) {
    std::vector<T> result;
    for (const Engine::Value& item : list) result.push_back(Velkar::Common::ConversionUtility::Cast<T>(item));
    return result;
}

/// The characters that ToCSV makes room for at first.
inline constexpr int CSV_STRING_BUILDER_CAPACITY = 1024;

/// The elements' texts between commas, with nothing quoted.
inline std::string ToCSV(const Engine::List& list) {
    std::string text;
    text.reserve(CSV_STRING_BUILDER_CAPACITY);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += Engine::ToText(list[i], {}, Engine::Culture::Current());
    }
    return text;
}

}  // namespace TavixStudios::Extensions::ArrayListExtensions
