#pragma once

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

/// The elements' texts between commas, with nothing quoted.
inline std::string ToCSV(const Engine::List& list) {
    std::vector<std::string> texts;
    for (const Engine::Value& item : list) texts.push_back(Engine::ToText(item, {}, Engine::Culture::Current()));
    return Engine::Strings::Join(texts, ",");
}

}  // namespace TavixStudios::Extensions::ArrayListExtensions
