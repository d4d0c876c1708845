#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/OrderedMap.h"

namespace Utilities {

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    static void Describe(Engine::Fields<SerializableKeyValuePair>& fields) {
        fields.Required("Key", &SerializableKeyValuePair::Key);
        fields.Optional("Value", &SerializableKeyValuePair::Value);
    }

    TKey Key{};
    TValue Value{};
};

/// A dictionary that is stored as rows, `[{Key: a, Value: 1}, ...]`. Content may also write it as a plain map.
template <class TKey, class TValue>
class EditableSerializableDictionary : public Engine::OrderedMap<TKey, TValue> {
public:
    using Rows = std::vector<SerializableKeyValuePair<TKey, TValue>>;

    Rows OnBeforeSerialize() const {
        Rows rows;
        for (const auto& [key, value] : *this) rows.push_back({key, value});
        return rows;
    }

    /// Of rows with one key, the first wins. A derived dictionary may have a rule of its own under this name.
    void OnAfterDeserialize(const Rows& rows) {
        this->Clear();
        for (const auto& row : rows) this->TryAdd(row.Key, row.Value);
    }
};

}  // namespace Utilities

namespace Engine {

template <class Dictionary>
requires std::derived_from<Dictionary, Utilities::EditableSerializableDictionary<typename Dictionary::key_type,
                                                                                 typename Dictionary::mapped_type>>
struct Codec<Dictionary> : Detail::MapCodec<Dictionary> {
    static void Read(Dictionary& dictionary, const Node& node, ContentReader& reader) {
        if (node.IsMap()) return Detail::MapCodec<Dictionary>::Read(dictionary, node, reader);
        dictionary.OnAfterDeserialize(ReadField<typename Dictionary::Rows>(node, reader));
    }

    static Value Write(const Dictionary& dictionary) { return WriteField(dictionary.OnBeforeSerialize()); }
};

}  // namespace Engine
