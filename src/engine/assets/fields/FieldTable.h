#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/Node.h"
#include "engine/base/Value.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Turns what content wrote for a reference into its target. This one knows resource paths and assets written inline;
/// the reader of a scene or template adds the paths between its objects.
class ContentReader {
public:
    virtual ~ContentReader() = default;

    /// Fails with a ContentError unless it finds an object that is a `type`.
    virtual Ref<Object> Resolve(const Node& node, const std::type_info& type);

    /// For JSON documents: names ignore case, unknown members are passed over and null keeps the default.
    bool isLenient = false;
};

/// While a tree is copied: each original's counterpart.
class RefMap {
public:
    void Add(Object& original, Object& copy);
    Ref<Object> Find(Handle original) const;
    bool IsCopy(const Object& object) const { return m_FirstCopyId > 0 && object.InstanceId() >= m_FirstCopyId; }

private:
    std::unordered_map<std::uint64_t, Ref<Object>> m_Counterparts;
    int m_FirstCopyId = 0;
};

/// What can be done with a value whose type is known only at run time.
struct FieldType {
    void (*read)(void* value, const Node& node, ContentReader& reader);
    void (*copy)(void* to, const void* from, const RefMap& counterparts);
    Value (*write)(const void* value);
    int channelCount;  // how many floats a clip can animate it as
    void (*getChannels)(const void* value, float* channels);
    void (*setChannels)(void* value, const float* channels);
};

/// One described member, or one pair of getter and setter.
class Field {
public:
    /// Receives the address of the field's value, which for a property is a temporary.
    struct Visitor {
        void (*call)(void* context, void* value);
        void* context;
    };
    using PropertyAccess = std::function<void(void* self, Visitor visitor, bool isEdit)>;

    using ResourcePathOf = std::string (*)(std::string_view text);

    /// The text, or each text of the list, names a resource, and loading checks that there is one. Where the text is
    /// turned into the resource's path before use, `pathOf` does the same for the check.
    Field& NamesResource(ResourcePathOf pathOf = nullptr) {
        m_NamesResource = true;
        m_ResourcePathOf = pathOf;
        return *this;
    }
    /// Content may leave this folder out of the resource's path: "Road" for "Atlases/Road".
    Field& InFolder(std::string_view folder) {
        m_Folder = folder;
        return *this;
    }
    /// For a second view of what another field holds: copying and JSON pass over it.
    Field& NotCopied() {
        m_IsCopied = false;
        return *this;
    }

    const std::string& Name() const { return m_Name; }
    const FieldType& Type() const { return *m_Type; }

    /// `owner` is the record, or for an Object its Object base.
    template <class Function>
    void Visit(const void* owner, bool isEdit, Function function) const {
        const auto call = [](void* context, void* value) { (*static_cast<Function*>(context))(value); };
        Access(const_cast<void*>(owner), {call, &function}, isEdit);
    }
    void Read(void* owner, const Node& node, ContentReader& reader) const;

private:
    friend class FieldTable;

    void Access(void* owner, Visitor visitor, bool isEdit) const;

    std::string m_Name;
    std::string m_Folder;
    const FieldType* m_Type = nullptr;
    void* (*m_ToSelf)(void* owner) = nullptr;
    std::ptrdiff_t m_Offset = 0;
    PropertyAccess m_Property;
    bool m_IsRequired = false;
    bool m_NamesResource = false;
    ResourcePathOf m_ResourcePathOf = nullptr;
    bool m_IsCopied = true;
};

/// The fields and methods of a class, its bases' first.
class FieldTable {
public:
    using ToSelf = void* (*)(void* owner);
    using Method = std::function<void(Object& target, const Value& argument)>;

    Field& AddMember(std::string_view name, const FieldType& type, ToSelf toSelf, std::ptrdiff_t offset,
                     bool isRequired);
    Field& AddProperty(std::string_view name, const FieldType& type, ToSelf toSelf, Field::PropertyAccess access);
    void AddMethod(std::string_view name, Method method);

    void AddRequirement(const std::type_info& component) { m_Requirements.push_back(&component); }
    const std::vector<const std::type_info*>& Requirements() const { return m_Requirements; }

    const Field* Find(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// Fields are set in the order of their describing. In authored content each wrong field is logged with its place
    /// and keeps its default; in a JSON document the first one throws.
    void Read(void* owner, const Node& node, ContentReader& reader, std::string_view className) const;
    void Copy(void* to, const void* from, const RefMap& counterparts) const;
    Value Write(const void* owner) const;

private:
    Field& Add(std::string_view name, const FieldType& type, ToSelf toSelf);
    void ReadLeniently(void* owner, const Node& node, ContentReader& reader) const;

    std::vector<Field> m_Fields;
    std::vector<const std::type_info*> m_Requirements;
    std::vector<std::pair<std::string, Method>> m_Methods;
};

/// A document's value as a node, and back. Unquoted scalars become booleans and numbers where they read as such.
Node ValueToNode(const Value& value);
Value NodeToValue(const Node& node);

}  // namespace Engine
