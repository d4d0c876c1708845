/*
 * Describes, searches and converts tables of cloud keys. The Describe methods bind the fields read
 * from the key asset, while ToJson and FromJson carry a whole table, values included, as JSON
 * text. Lookups are linear and go by exact name or by pattern, and IsDifferent compares an entry's
 * held value with another one.
 */
#include "persistence/cloud/TableKey.h"

#include "engine/base/Format.h"
#include "persistence/json/TavixJson.h"

namespace com::tavix::saving::cloud {

namespace TavixJson = TavixStudios::JsonUtilities::TavixJson;

// Value and Undeclared are not bound here, so an entry read from the asset keeps their member
// defaults, null and true, until code sets them.
void TableKey::KeyValue::Describe(Engine::Fields<KeyValue>& fields) {
    fields.Required("KeyName", &KeyValue::KeyName);
    fields.Optional("Type", &KeyValue::Type);
    fields.Optional("IsEncrypted", &KeyValue::IsEncrypted);
    fields.Optional("ForceSend", &KeyValue::ForceSend);
    fields.Optional("CancelRead", &KeyValue::CancelRead);
    fields.Optional("IsWildcard", &KeyValue::IsWildcard);
}

void TableKey::Describe(Engine::Fields<TableKey>& fields) {
    fields.Required("TableName", &TableKey::TableName);
    fields.Optional("SaveKeys", &TableKey::SaveKeys);
}

bool TableKey::KeyValue::IsDifferent(const Engine::Value& value) const {
    if (ForceSend || Undeclared) return true;
    // Two nulls are equal and a single null differs. Past this line only the texts are compared,
    // so values of different types with the same text count as equal.
    if (Value.IsNull() || value.IsNull()) return Value.IsNull() != value.IsNull();
    return Value.ToString() != value.ToString();
}

std::string TableKey::KeyValue::ToString() const {
    return Engine::Format("\"{0}\" \"{1}\" \"{2}\" IsEncrypted \"{3}\"", KeyName, Type, Value.ToString(),
                          IsEncrypted ? "True" : "False");
}

bool TableKey::IsKeyWildcardValid(std::string_view pattern, std::string_view name) {
    if (!IsWildcard(pattern)) return false;
    std::string core(pattern);
    // All stars are dropped, and the rest is tested as a prefix or a suffix according to where the
    // pattern has its star. "*" leaves an empty core and accepts every name; "A*B" has no star at
    // either end and accepts nothing.
    std::erase(core, '*');
    const bool accepts =
        (pattern.ends_with('*') && name.starts_with(core)) || (pattern.starts_with('*') && name.ends_with(core));
    return accepts;
}

// The first match wins if names repeat. The pointer leads into SaveKeys, so adding or removing
// entries can invalidate it.
TableKey::KeyValue* TableKey::GetKeyValue(std::string_view name) {
    for (KeyValue& entry : SaveKeys) {
        if (entry.KeyName == name) return &entry;
    }
    return nullptr;
}

const TableKey::KeyValue* TableKey::GetKeyValue(std::string_view name) const {
    return const_cast<TableKey*>(this)->GetKeyValue(name);
}

const TableKey::KeyValue* TableKey::GetWildcardKeyValue(std::string_view name) const {
    for (const KeyValue& entry : SaveKeys) {
        // An entry needs both the flag and a matching pattern. The order of SaveKeys decides
        // between several: with "Score_*" before "*_1", the name "Score_1" gets the first.
        if (entry.IsWildcard && IsKeyWildcardValid(entry.KeyName, name)) return &entry;
    }
    return nullptr;
}

std::string TableKey::ToString() const {
    std::string text = TableName;
    for (const KeyValue& entry : SaveKeys) text += " " + entry.ToString();
    return text;
}

// The member names written here must stay the same as those FromJson reads, or a value silently
// falls back to its default.
std::string TableKey::ToJson() const {
    Engine::List entries;
    for (const KeyValue& entry : SaveKeys) {
        Engine::Table object;
        object.Set("KeyName", entry.KeyName);
        object.Set("Type", entry.Type);
        object.Set("Value", entry.Value);
        object.Set("IsEncrypted", entry.IsEncrypted);
        object.Set("ForceSend", entry.ForceSend);
        object.Set("CancelRead", entry.CancelRead);
        object.Set("Undeclared", entry.Undeclared);
        object.Set("IsWildcard", entry.IsWildcard);
        entries.push_back(std::move(object));
    }
    Engine::Table record;
    record.Set("TableName", TableName);
    record.Set("SaveKeys", std::move(entries));
    return TavixJson::jsonEncode(record, true).value_or("{}");
}

std::optional<TableKey> TableKey::FromJson(std::string_view json) {
    const Engine::Value decoded = TavixJson::jsonDecode(json);
    const Engine::Table* record = decoded.TryAs<Engine::Table>();
    if (!record) return std::nullopt;
    TableKey table;
    table.TableName = record->Get<std::string>("TableName", "");
    if (const Engine::List* entries = record->Get("SaveKeys").TryAs<Engine::List>()) {
        for (const Engine::Value& element : *entries) {
            const Engine::Table* object = element.TryAs<Engine::Table>();
            // An element that is not an object is skipped, and the rest of the list is still read.
            if (!object) continue;
            KeyValue entry;
            entry.KeyName = object->Get<std::string>("KeyName", "");
            entry.Type = object->Get<std::string>("Type", "INT");
            entry.Value = object->Get("Value");
            entry.IsEncrypted = object->Get<bool>("IsEncrypted", false);
            entry.ForceSend = object->Get<bool>("ForceSend", false);
            entry.CancelRead = object->Get<bool>("CancelRead", true);
            entry.Undeclared = object->Get<bool>("Undeclared", true);
            entry.IsWildcard = object->Get<bool>("IsWildcard", false);
            table.SaveKeys.push_back(std::move(entry));
        }
    }
    return table;
}

}  // namespace com::tavix::saving::cloud
