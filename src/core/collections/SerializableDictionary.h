/*
 * Adds a stored form to the ordered map. The codec picks between the two accepted layouts on
 * reading, passes the lists to OnAfterDeserialize to be paired by index, and writes the list
 * layout whichever one was read. Errors found while pairing are reported against the content node
 * they came from.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"

/// A dictionary that is stored as two parallel lists, `{keys: [a, b], values: [1, 2]}`. Content may also write it as a
/// plain map, `{a: 1, b: 2}`.
template <class TKey, class TValue>
class SerializableDictionary : public Engine::OrderedMap<TKey, TValue> {
public:
    using Engine::OrderedMap<TKey, TValue>::OrderedMap;

    /// Throws for lists of different lengths and for a repeated key.
    void OnAfterDeserialize(const std::vector<TKey>& keys, const std::vector<TValue>& values) {
        // Cleared before the check, so lists of different lengths leave the dictionary empty
        // rather than with its old entries.
        this->Clear();
        if (keys.size() != values.size()) {
            throw Engine::Exception(
                fmt::format("There are {} keys and {} values after deserialization. Make sure that both key and value "
                            "types are serializable.",
                            keys.size(), values.size()));
        }
        // Nothing is rolled back when Add throws: for the keys a, b, a the first two entries stay.
        for (size_t i = 0; i < keys.size(); ++i) this->Add(keys[i], values[i]);
    }
};

template <class TKey, class TValue>
struct Engine::Codec<SerializableDictionary<TKey, TValue>> : Detail::MapCodec<SerializableDictionary<TKey, TValue>> {
    using Dictionary = SerializableDictionary<TKey, TValue>;

    static void Read(Dictionary& dictionary, const Node& node, ContentReader& reader) {
        const Node* keys = node.ExpectMap().Find("keys");
        const Node* values = node.Find("values");
        // Both lists are needed for the list form. With only one of the names present the node is
        // read as a plain map, in which "keys" is an ordinary key.
        if (!keys || !values) return Detail::MapCodec<Dictionary>::Read(dictionary, node, reader);

        const auto keyList = ReadField<std::vector<TKey>>(*keys, reader);
        const auto valueList = ReadField<std::vector<TValue>>(*values, reader);
        // Only the pairing is covered here; faults inside either list come from ReadField above
        // and pass through unchanged.
        try {
            dictionary.OnAfterDeserialize(keyList, valueList);
        } catch (const Exception& fault) {
            node.Fail(fault.Message());
        }
    }

    static Value Write(const Dictionary& dictionary) {
        return Table{{"keys", WriteField(dictionary.Keys())}, {"values", WriteField(dictionary.Values())}};
    }
};

namespace TavixStudios::Velkar::Common {

using SDictionaryBool = SerializableDictionary<std::string, bool>;
using SDictionaryFloat = SerializableDictionary<std::string, float>;
using SDictionaryInt = SerializableDictionary<std::string, int>;
using SDictionaryString = SerializableDictionary<std::string, std::string>;
using SDictionaryVector3 = SerializableDictionary<std::string, Engine::Vector3>;

}  // namespace TavixStudios::Velkar::Common
