/*
 * Moves the described fields of an object between content, other objects and plain values. A
 * FieldTable holds the fields by name; each Field finds its value in the owner, by offset or
 * through a property, and leaves the conversion to its FieldType. Read has a strict way, which
 * logs problems field by field, and a lenient one, which skips what it does not know. Copy relies
 * on a RefMap that was filled beforehand, so that references between copied objects lead to the
 * copies. ValueToNode and NodeToValue convert between nodes and values.
 */
#include "engine/assets/fields/FieldTable.h"

#include <strings.h>

#include "engine/assets/Resources.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Engine {
namespace {

// Goes through nested items, so a list of paths is checked one by one. An empty text names no
// resource and passes. Without `pathOf` the text itself is the path.
void RequireResources(const Node& node, Field::ResourcePathOf pathOf) {
    for (const Node& item : node.Items()) RequireResources(item, pathOf);
    if (!node.IsScalar() || node.AsText().empty()) return;
    const std::string path = pathOf ? pathOf(node.AsText()) : node.AsText();
    if (!Resources::Exists(path)) node.Fail(fmt::format("there is no resource '{}'", path));
}

}  // namespace

Ref<Object> ContentReader::Resolve(const Node& node, const std::type_info& type) {
    ResourceStore& store = AppState<ResourceStore>();
    // A map is an asset written in place; other nodes are taken as the path of one to load.
    if (node.IsMap()) return store.MakeInlineAsset(node, type);
    if (const Ref<Object> found = store.Load(node.AsText(), type)) return found;
    node.Fail(fmt::format("there is no {} at '{}'", TypeName(type), node.AsText()));
}

void RefMap::Add(Object& original, Object& copy) {
    // emplace keeps the first copy if an original is added twice. An id of 0 marks that no copy
    // has been noted yet.
    m_Counterparts.emplace(original.GetHandle().Bits(), &copy);
    if (m_FirstCopyId == 0) m_FirstCopyId = copy.InstanceId();
}

// Null means the object was not among those copied; the codec for Ref then keeps the reference to
// the original.
Ref<Object> RefMap::Find(Handle original) const {
    const auto found = m_Counterparts.find(original.Bits());
    return found == m_Counterparts.end() ? nullptr : found->second;
}

void Field::Access(void* owner, Visitor visitor, bool isEdit) const {
    // The offset counts from the class that declared the field, and with several bases that part
    // may not start where the owner does, so the pointer is converted first.
    void* self = m_ToSelf(owner);
    if (m_Property) {
        m_Property(self, visitor, isEdit);
    } else {
        visitor.call(visitor.context, static_cast<char*>(self) + m_Offset);
    }
}

void Field::Read(void* owner, const Node& node, ContentReader& reader) const {
    // A bare name gets the folder in front: with the folder 'Sounds', 'Coin' becomes
    // 'Sounds/Coin'. The slash keeps the second call from coming back here, and the line and file
    // are carried over so that errors still point at the content.
    if (!m_Folder.empty() && node.IsScalar() && node.AsText().find('/') == std::string::npos) {
        Node path = Node::Scalar(m_Folder + "/" + node.AsText(), true, node.Line());
        path.SetFile(node.File());
        return Read(owner, path, reader);
    }
    // Checked before the value is touched, so a missing resource leaves the field as it was.
    if (m_NamesResource) RequireResources(node, m_ResourcePathOf);
    Visit(owner, true, [&](void* value) { m_Type->read(value, node, reader); });
}

Field& FieldTable::Add(std::string_view name, const FieldType& type, ToSelf toSelf) {
    std::erase_if(m_Fields, [&](const Field& field) { return field.m_Name == name; });  // a base's, described anew
    Field& field = m_Fields.emplace_back();
    field.m_Name = name;
    // Only the address is kept, so the FieldType must outlive the table, as the kFieldType
    // constants do.
    field.m_Type = &type;
    field.m_ToSelf = toSelf;
    return field;
}

Field& FieldTable::AddMember(std::string_view name, const FieldType& type, ToSelf toSelf, std::ptrdiff_t offset,
                             bool isRequired) {
    Field& field = Add(name, type, toSelf);
    field.m_Offset = offset;
    field.m_IsRequired = isRequired;
    return field;
}

Field& FieldTable::AddProperty(std::string_view name, const FieldType& type, ToSelf toSelf,
                               Field::PropertyAccess access) {
    Field& field = Add(name, type, toSelf);
    field.m_Property = std::move(access);
    return field;
}

void FieldTable::AddMethod(std::string_view name, Method method) {
    // Put in front because FindMethod takes the first match: a method described later hides an
    // earlier one of the same name.
    m_Methods.emplace(m_Methods.begin(), name, std::move(method));
}

const Field* FieldTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::m_Name);
    return found == m_Fields.end() ? nullptr : &*found;
}

const FieldTable::Method* FieldTable::FindMethod(std::string_view name) const {
    for (const auto& [methodName, method] : m_Methods) {
        if (methodName == name) return &method;
    }
    return nullptr;
}

void FieldTable::Read(void* owner, const Node& node, ContentReader& reader, std::string_view className) const {
    node.ExpectMap();
    if (reader.isLenient) return ReadLeniently(owner, node, reader);

    for (size_t i = 0; i < node.Size(); ++i) {
        // An unknown key is only reported; the fields that are known still get read.
        if (!Find(node.KeyAt(i))) Log::Error("{}: {} has no field '{}'", node[i].Place(), className, node.KeyAt(i));
    }
    for (const Field& field : m_Fields) {
        const Node* value = node.Find(field.m_Name);
        // An explicit null counts as missing here, though it is still handed to the field below.
        if (field.m_IsRequired && (!value || value->IsNull())) {
            Log::Error("{}: {} needs the field '{}'", node.Place(), className, field.m_Name);
        }
        // Each field has its own try, so one bad value does not keep the others from being read.
        // Fields are read in the order of the table, not of the content, and one that is absent
        // keeps its value.
        try {
            if (value) field.Read(owner, *value, reader);
        } catch (const ContentError& error) {
            Log::Error("{} (field '{}' of {})", error.what(), field.m_Name, className);
        } catch (const std::exception& error) {
            // Only the read can throw here, so `value` is not null at this point.
            Log::Error("{}: {} (field '{}' of {})", value->Place(), error.what(), field.m_Name, className);
        }
    }
}

// Walks the keys of the content instead of the fields and ignores case, so 'MaxSpeed' fills
// 'maxSpeed'. Unknown keys and nulls are passed over and required fields are not checked.
// Exceptions are not caught: the first one ends the reading and leaves later keys unread.
void FieldTable::ReadLeniently(void* owner, const Node& node, ContentReader& reader) const {
    for (size_t i = 0; i < node.Size(); ++i) {
        const auto isMeant = [&](const Field& each) {
            return strcasecmp(each.m_Name.c_str(), node.KeyAt(i).c_str()) == 0;
        };
        const auto field = std::ranges::find_if(m_Fields, isMeant);
        if (field != m_Fields.end() && !node[i].IsNull()) field->Read(owner, node[i], reader);
    }
}

void FieldTable::Copy(void* to, const void* from, const RefMap& counterparts) const {
    for (const Field& field : m_Fields) {
        if (!field.m_IsCopied) continue;
        // The target is visited inside the visit of the source, so both pointers are valid
        // together even if a property lends its value only for the length of the call.
        field.Visit(from, false, [&](void* source) {
            field.Visit(to, true, [&](void* target) { field.m_Type->copy(target, source, counterparts); });
        });
    }
}

Value FieldTable::Write(const void* owner) const {
    Table table;
    for (const Field& field : m_Fields) {
        if (!field.m_IsCopied) continue;
        field.Visit(owner, false, [&](void* value) { table.Set(field.m_Name, field.m_Type->write(value)); });
    }
    return table;
}

Node ValueToNode(const Value& value) {
    if (const List* list = value.TryAs<List>()) {
        Node node(Node::Kind::List);
        for (const Value& item : *list) node.Append(ValueToNode(item));
        return node;
    }
    if (const Table* table = value.TryAs<Table>()) {
        Node node(Node::Kind::Map);
        for (const auto& [key, item] : *table) node.Set(key, ValueToNode(item));
        return node;
    }
    if (const auto flag = value.TryAs<bool>()) return Node::Scalar(*flag ? "true" : "false");
    // Floats are tried before doubles so that they are printed with their own precision: 0.1f
    // gives 0.1, not the longer digits of the same number as a double.
    if (const auto number = value.TryAs<float>()) return Node::Scalar(fmt::format("{}", *number));
    if (const auto number = value.TryAs<double>()) return Node::Scalar(fmt::format("{}", *number));
    // What is not a number is marked as quoted, so the text "true" comes back from NodeToValue as
    // text and not as a flag.
    return value.IsNull() ? Node() : Node::Scalar(value.ToString(), !value.IsNumber());
}

Value NodeToValue(const Node& node) {
    if (node.IsList()) {
        List list;
        for (const Node& item : node.Items()) list.push_back(NodeToValue(item));
        return list;
    }
    if (node.IsMap()) {
        Table table;
        for (size_t i = 0; i < node.Size(); ++i) table.Set(node.KeyAt(i), NodeToValue(node[i]));
        return table;
    }
    if (node.IsNull()) return {};
    const std::string& text = node.AsText();
    if (!node.IsQuoted() && (text == "true" || text == "false")) return node.AsBool();
    if (!node.IsNumber()) return text;
    // Up to 18 characters of digits and signs fit a 64-bit integer. Longer numbers, and ones such
    // as 4.0 or 1e3, become doubles.
    const bool isWhole = text.size() < 19 && text.find_first_not_of("+-0123456789") == std::string::npos;
    return isWhole ? Value(node.AsInteger()) : Value(node.AsDouble());
}

}  // namespace Engine
