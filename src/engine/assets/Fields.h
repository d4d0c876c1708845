#pragma once

#include <bit>

#include "engine/assets/fields/ClassInfo.h"
#include "engine/assets/fields/Codec.h"

/// Makes a component or an asset known to content by its name. Write it in the class's .cpp file, inside its namespace.
/// The base may be a class template's instance, whose own Describe is then taken too.
#define ENGINE_CLASS(Class, ...)                                              \
    [[maybe_unused]] static const bool ENGINE_JOIN(kIsRegistered, __LINE__) = \
        ::Engine::Detail::Register<Class, __VA_ARGS__>()

#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

namespace Engine {

class Component;

namespace Detail {
template <class T>
struct FrameSteps;  // in engine/scene/Component.h
}  // namespace Detail

/// What a class's `static void Describe(Fields<Class>&)` is given. The one description serves loading, copying, tracks
/// that write fields by name, JSON and the content check. A class describes only what it adds to its base.
template <class Class>
class Fields {
public:
    explicit Fields(FieldTable& table) : m_Table(table) {}

    /// Content must give it.
    template <class T, class Base>
    Field& Required(std::string_view name, T Base::*member) {
        return m_Table.AddMember(name, kFieldType<T>, &ToSelf, OffsetOf<T>(member), true);
    }
    /// Left out, it keeps the member's initial value.
    template <class T, class Base>
    Field& Optional(std::string_view name, T Base::*member) {
        return m_Table.AddMember(name, kFieldType<T>, &ToSelf, OffsetOf<T>(member), false);
    }

    /// An optional field that goes through a getter and a setter (methods, or lambdas that take the object first).
    /// The setter also runs on templates and on copies, before Awake.
    template <class Getter, class Setter>
    Field& Property(std::string_view name, Getter get, Setter set) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, Class&>>;
        return m_Table.AddProperty(name, kFieldType<T>, &ToSelf, [=](void* self, Field::Visitor visitor, bool isEdit) {
            T value = std::invoke(get, *static_cast<Class*>(self));
            visitor.call(visitor.context, &value);
            if (isEdit) std::invoke(set, *static_cast<Class*>(self), std::move(value));
        });
    }

    /// A method that messages, animation events and MethodCall reach by name.
    template <class Result, class Base>
    void Method(std::string_view name, Result (Base::*method)()) {
        m_Table.AddMethod(name, [=](Object& target, const Value&) { (static_cast<Class&>(target).*method)(); });
    }
    /// The argument is a Value, a text, a number, a bool, or whatever else the caller put into the Value.
    template <class Result, class Base, class Argument>
    void Method(std::string_view name, Result (Base::*method)(Argument)) {
        m_Table.AddMethod(name, [=](Object& target, const Value& argument) {
            (static_cast<Class&>(target).*method)(Convert<std::remove_cvref_t<Argument>>(argument));
        });
    }

    /// A component that this one needs on its object. It is added, ahead of this one, where there is none.
    template <class Other>
    void Requires() {
        m_Table.AddRequirement(typeid(Other));
    }

    /// For a plain record whose base is a record too. Objects inherit their bases' fields by themselves.
    template <class Base>
    void Inherit() {
        static_assert(!std::is_base_of_v<Object, Class> && std::is_polymorphic_v<Base> == std::is_polymorphic_v<Class>);
        Fields<Base> fields(m_Table);
        Base::Describe(fields);
    }

private:
    static void* ToSelf(void* owner) {
        if constexpr (std::is_base_of_v<Object, Class>) return static_cast<Class*>(static_cast<Object*>(owner));
        return owner;
    }

    /// The platform's ABI stores a pointer to a data member as its offset.
    template <class T>
    static std::ptrdiff_t OffsetOf(T Class::*member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    template <class T>
    static auto Convert(const Value& argument) {
        if constexpr (std::is_same_v<T, Value>) {
            return argument;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return argument.ToString();
        } else if constexpr (std::is_same_v<T, bool>) {
            return argument.ToBool();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(argument.ToDouble());
        } else {
            return argument.As<T>();
        }
    }

    FieldTable& m_Table;
};

namespace Detail {

template <class Class>
void DescribeInto(FieldTable& table) {
    Fields<Class> fields(table);
    Class::Describe(fields);
}

template <class Class>
constexpr ClassInfo::Describer DescriberOf() {
    if constexpr (requires(Fields<Class> & fields) { Class::Describe(fields); }) return &DescribeInto<Class>;
    return nullptr;
}

template <class Class>
Object* Make() {
    Class* const made = new Class();
    if constexpr (std::is_base_of_v<Component, Class>) FrameSteps<Class>::Note(*made);
    return made;
}

template <class Class, class Base>
bool Register() {
    static_assert(std::is_base_of_v<Base, Class> && std::is_base_of_v<Object, Base>);
    ClassInfo::Factory make = nullptr;
    if constexpr (std::is_default_constructible_v<Class>) make = &Make<Class>;
    ClassInfo::Register(typeid(Base), nullptr, DescriberOf<Base>(), false);
    ClassInfo::Register(typeid(Class), make, DescriberOf<Class>(), true);
    return true;
}

}  // namespace Detail

template <class Record>
const FieldTable& FieldsOf() {
    static_assert(!std::is_base_of_v<Object, Record>, "A field holds an object through Ref.");
    static const FieldTable table = [] {
        FieldTable described;
        Detail::DescribeInto<Record>(described);
        return described;
    }();
    return table;
}

/// A record, or a list or map of them, as a JSON value with its members in the order of their describing.
template <class T>
Value ToValue(const T& record) {
    return WriteField(record);
}

/// Fills the record from a JSON value. Names ignore case, and what is missing or null keeps its default. A member of
/// the wrong type throws ContentError.
template <class T>
void FromValue(const Value& value, T& record) {
    ContentReader reader;
    reader.isLenient = true;
    Codec<T>::Read(record, ValueToNode(value), reader);
}

}  // namespace Engine
