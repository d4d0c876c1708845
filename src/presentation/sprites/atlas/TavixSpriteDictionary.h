/*
 * Pairs a map, which serves the lookups, with two lists, which are what gets stored.
 * OnAfterDeserialize builds the map from the lists, and OnBeforeSerialize writes the map back into
 * them. Set, Add and Clear touch the map alone, so an edit reaches Keys() and Values() at the next
 * OnBeforeSerialize.
 */
#pragma once

#include <fmt/core.h>

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"

/// A dictionary that is stored as two parallel lists.
template <class TKey, class TValue>
class TavixSpriteDictionary {
public:
    static void Describe(Engine::Fields<TavixSpriteDictionary>& fields) {
        fields.Optional("m_Keys", &TavixSpriteDictionary::m_Keys);
        fields.Optional("m_Values", &TavixSpriteDictionary::m_Values);
    }

    /// Throws KeyNotFound.
    const TValue& operator[](const TKey& key) const { return m_Dictionary.At(key); }
    // Replaces the value of a key that is already there, where Add would throw.
    void Set(const TKey& key, TValue value) { m_Dictionary[key] = std::move(value); }
    /// Throws ArgumentException for a key that is already there.
    void Add(const TKey& key, TValue value) { m_Dictionary.Add(key, std::move(value)); }
    void Clear() { m_Dictionary.Clear(); }
    const Engine::OrderedMap<TKey, TValue>& TavixSpriteDictionaryData() const { return m_Dictionary; }

    /// The stored lists, as they were at the last of the two calls below.
    const std::vector<TKey>& Keys() const { return m_Keys; }
    const std::vector<TValue>& Values() const { return m_Values; }

    // One pass fills both lists, so a key and its value share an index.
    void OnBeforeSerialize() {
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : m_Dictionary) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }

    // Clearing first lets this run again on the same object, as Add would throw on keys left from
    // before. A key that is listed twice still throws. When the list lengths differ, the map stays
    // empty.
    void OnAfterDeserialize() {
        m_Dictionary.Clear();
        if (m_Keys.size() != m_Values.size()) {
            throw Engine::Exception(
                fmt::format("There are {0} keys and {1} values after deserialization. Make sure that both key and "
                            "value types are serializable.",
                            m_Keys.size(), m_Values.size()));
        }
        // Copies rather than moves, because Keys() and Values() go on serving the lists.
        for (size_t i = 0; i < m_Keys.size(); ++i) Add(m_Keys[i], m_Values[i]);
    }

private:
    std::vector<TKey> m_Keys;
    std::vector<TValue> m_Values;
    Engine::OrderedMap<TKey, TValue> m_Dictionary;
};
