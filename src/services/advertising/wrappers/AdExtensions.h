#pragma once

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/base/Value.h"
#include "services/advertising/wrappers/AdConfig.h"

/// Small helpers of the advertisement framework.
class AdExtensions {
public:
    /// The member whose name (exact case) or number is the entry's type; None for a text that names none.
    static Tavix::Advertisements::AdConfig::AdType AdType(const Tavix::Advertisements::AdConfig::AdEntry& entry);
    static double TruncateDouble(double value) { return std::trunc(value); }

    /// An enumeration's text back into the enumeration, ignoring case; anything else to its own kind. Every failure
    /// becomes "Convert exception", with the cause inside.
    template <class T>
    static T ConvertTo(const Engine::Value& value) {
        try {
            if constexpr (std::is_enum_v<T>) {
                if (const auto member = value.TryAs<T>()) return *member;
                return Engine::ParseEnum<T>(value.ToString(), true);
            } else if constexpr (std::is_same_v<T, bool>) {
                return value.ToBool();
            } else if constexpr (std::is_integral_v<T>) {
                return static_cast<T>(value.ToInt64());
            } else if constexpr (std::is_floating_point_v<T>) {
                return static_cast<T>(value.ToDouble());
            } else {
                return value.As<T>();
            }
        } catch (const std::exception& error) {
            throw ConvertException(error);
        }
    }

    class ConvertException : public Engine::Exception {
    public:
        explicit ConvertException(const std::exception& inner)
            : Engine::Exception("Convert exception"), m_Inner(inner.what()) {}
        const std::string& InnerMessage() const { return m_Inner; }

    private:
        std::string m_Inner;
    };
};
