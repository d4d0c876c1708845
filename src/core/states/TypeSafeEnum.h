#pragma once

#include "engine/assets/fields/Codec.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"

/// A member of any enumeration that has ENGINE_ENUM, held by its name. It lets shared code, such as the state machine,
/// carry identifiers whose type only its users know: `m_NextStateID = eGameModeStateId::ROBOT_STATE`.
class TypeSafeEnum {
public:
    TypeSafeEnum() = default;
    template <Engine::NamedEnum E>
    TypeSafeEnum(E value) : m_Value(Engine::EnumName(value)) {}
    explicit TypeSafeEnum(std::string text) : m_Value(std::move(text)) {}

    /// The member's name; empty for none.
    const std::string& Value() const { return m_Value; }
    const std::string& ToString() const { return m_Value; }
    bool IsEmpty() const { return m_Value.empty(); }

    template <Engine::NamedEnum E>
    std::optional<E> TryGetCastedValue() const {
        const auto* member = Engine::EnumTableOf<E>().Find(std::string_view(m_Value));
        return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
    }
    /// Throws InvalidCast when E has no member of this name.
    template <Engine::NamedEnum E>
    E As() const {
        if (const std::optional<E> value = TryGetCastedValue<E>()) return *value;
        throw Engine::InvalidCast(fmt::format("'{}' is no {}.", m_Value, Engine::EnumTableOf<E>().TypeName()));
    }

    bool operator==(const TypeSafeEnum&) const = default;
    template <Engine::NamedEnum E>
    bool operator==(E value) const {
        return TryGetCastedValue<E>() == value;
    }

private:
    std::string m_Value;
};

template <>
struct Engine::Codec<TypeSafeEnum> {
    static void Read(TypeSafeEnum& value, const Node& node, ContentReader& reader) {
        value = TypeSafeEnum(ReadField<std::string>(node, reader));
    }
    static Value Write(const TypeSafeEnum& value) { return value.Value(); }
};
