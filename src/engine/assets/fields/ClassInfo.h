#pragma once

#include <optional>

#include "engine/assets/fields/FieldTable.h"

namespace Engine {

/// What ENGINE_CLASS has said of a class of objects.
class ClassInfo {
public:
    using Factory = Object* (*)();
    using Describer = void (*)(FieldTable& table);

    /// `make` is null for a class that cannot be made by name, `describe` for one without fields of its own.
    static void Register(const std::type_info& type, Factory make, Describer describe, bool isNamed);

    /// By the name without namespaces, or with as many of them as tell it from its namesakes. Null when unknown.
    static const ClassInfo* Find(std::string_view name);
    /// Fails with the node's place when the name is unknown or ambiguous, or names no `base` that can be made.
    static const ClassInfo& Require(std::string_view name, const std::type_info& base, const Node& place);
    /// A class that was never registered still has its bases' fields.
    static const ClassInfo& Of(const std::type_info& type);
    static const ClassInfo& Of(const Object& object) { return Of(typeid(object)); }
    /// The registered classes that derive from `base` and can be made, by name.
    static std::vector<const ClassInfo*> Subclasses(const std::type_info& base);

    explicit ClassInfo(const std::type_info& type) : m_Type(&type) {}

    const std::type_info& Type() const { return *m_Type; }
    const std::string& Name() const;
    bool CanMake() const { return m_Make != nullptr; }
    /// The caller knows that the class is a T.
    template <class T = Object>
    std::unique_ptr<T> Make() const {
        return std::unique_ptr<T>(static_cast<T*>(MakeObject()));
    }

    const FieldTable& AllFields() const;
    void ReadFields(Object& object, const Node& node, ContentReader& reader) const;
    void CopyFields(Object& to, const Object& from, const RefMap& counterparts) const;

private:
    Object* MakeObject() const;
    static std::vector<const ClassInfo*> Namesakes(std::string_view name);

    const std::type_info* m_Type;
    Factory m_Make = nullptr;
    Describer m_Describe = nullptr;
    bool m_IsNamed = false;
    mutable std::optional<FieldTable> m_Fields;
};

/// Calls what Fields::Method described. False when the target has no such method; a failure in it is logged.
bool CallMethod(Object& target, std::string_view method, const Value& argument = {});

}  // namespace Engine
