#pragma once

#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/TypeName.h"

/// From the untyped values of a JSON document to typed ones.
namespace TavixStudios::Velkar::Common::ConversionUtility {

/// The value itself when it is a T, which may be Value. Null casts to an empty text, list, table or pointer.
template <class T>
T Cast(const Engine::Value& value) {
    if constexpr (std::is_same_v<T, Engine::Value>) {
        return value;
    } else {
        return value.IsNull() && std::is_class_v<T> ? T{} : value.As<T>();
    }
}

/// Converts between numbers, flags and their texts; halves round to even. A table or a list converts only to its own
/// kind, and null only to what is no number or flag. Throws InvalidCast, FormatException or Overflow.
template <class T>
T Convert(const Engine::Value& value, const Engine::Culture& culture = Engine::Culture::Current()) {
    const bool isCollection = value.Is<Engine::Table>() || value.Is<Engine::List>();
    if constexpr (std::is_arithmetic_v<T>) {
        if (const auto* text = value.TryAs<std::string>())
            return Engine::Parse<T>(*text, Engine::NumberStyle::Default, culture);
        if (!value.IsNull()) {
            if constexpr (std::is_same_v<T, int>) return value.ToInt();
            if constexpr (std::is_same_v<T, std::int64_t>) return value.ToInt64();
            return static_cast<T>(value.ToDouble());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!isCollection) return Engine::ToText(value, {}, culture);
    } else if (!isCollection || !std::is_same_v<T, Engine::Value>) {
        return Cast<T>(value);
    }
    throw Engine::InvalidCast(fmt::format("A {} cannot be converted to {}.", value.TypeName(), Engine::TypeName<T>()));
}

/// Throws InvalidCast for anything but a list.
template <class T>
std::vector<T> ObjectToArray(const Engine::Value& list) {
    std::vector<T> result;
    for (const Engine::Value& item : list.As<Engine::List>()) result.push_back(Convert<T>(item));
    return result;
}

}  // namespace TavixStudios::Velkar::Common::ConversionUtility
