#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

/// The key's text is empty unless it is a string.
[[noreturn]] void ThrowKeyNotFound(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

}  // namespace Detail

/// A map that is walked in the order in which its keys were first added. As with a vector, adding or removing ends
/// the life of references and iterators into it; walk Keys() or a copy to change it on the way. Never change a key
/// through an iterator. Keys need only ==; hashable ones are indexed once there are many.
template <class Key, class Mapped>
class OrderedMap {
    static constexpr bool kHasTextKeys = std::is_same_v<Key, std::string>;

public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using KeyView = std::conditional_t<kHasTextKeys, std::string_view, const Key&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    int Count() const { return static_cast<int>(m_Entries.size()); }

    bool Contains(KeyView key) const { return IndexOf(key) >= 0; }

    /// Null when the key is absent.
    Mapped* Find(KeyView key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(KeyView key) const {
        const int index = IndexOf(key);
        return index >= 0 ? &m_Entries[index].second : nullptr;
    }

    /// Throws KeyNotFound when the key is absent.
    Mapped& At(KeyView key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }
    const Mapped& At(KeyView key) const {
        if (const Mapped* value = Find(key)) return *value;
        Detail::ThrowKeyNotFound(TextOf(key));
    }

    Mapped GetOr(KeyView key, Mapped fallback = {}) const {
        if (const Mapped* value = Find(key)) return *value;
        return fallback;
    }

    /// Adds a default value when the key is absent.
    Mapped& operator[](KeyView key) {
        if (Mapped* value = Find(key)) return *value;
        return Append(key, Mapped{});
    }

    /// Adds or replaces. A replaced key keeps its place.
    Mapped& Set(KeyView key, Mapped value) {
        if (Mapped* existing = Find(key)) return *existing = std::move(value);
        return Append(key, std::move(value));
    }

    /// Throws ArgumentException when the key is present.
    Mapped& Add(KeyView key, Mapped value) {
        if (Contains(key)) Detail::ThrowDuplicateKey(TextOf(key));
        return Append(key, std::move(value));
    }

    /// False, with nothing changed, when the key is present.
    bool TryAdd(KeyView key, Mapped value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    /// False when the key was absent.
    bool Remove(KeyView key) {
        const int index = IndexOf(key);
        if (index < 0) return false;
        m_Entries.erase(m_Entries.begin() + index);
        Reindex();
        return true;
    }

    /// Removes the entries for which `predicate(entry)` holds, and returns how many they were.
    template <class Predicate>
    int RemoveIf(Predicate predicate) {
        const auto count = std::erase_if(m_Entries, predicate);
        if (count > 0) Reindex();
        return static_cast<int>(count);
    }

    void Clear() {
        m_Slots.clear();
        m_Entries.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : m_Entries) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const auto& entry : m_Entries) values.push_back(entry.second);
        return values;
    }

    const value_type& EntryAt(std::size_t index) const { return m_Entries.at(index); }

    /// The key's place in the order, or -1.
    int IndexOf(KeyView key) const {
        if (m_Slots.empty()) {
            for (int index = 0; index < Count(); ++index) {
                if (m_Entries[index].first == key) return index;
            }
            return -1;
        }
        return m_Slots[SlotOf(key)];
    }

    /// Equal maps hold the same entries, in whatever order.
    bool operator==(const OrderedMap& other) const {
        return size() == other.size() && std::all_of(begin(), end(), [&](const value_type& entry) {
                   const Mapped* value = other.Find(entry.first);
                   return value && *value == entry.second;
               });
    }

private:
    using Hash = std::hash<std::remove_cvref_t<KeyView>>;
    static constexpr std::size_t kIndexedFrom = 16;

    static std::string_view TextOf(KeyView key) {
        if constexpr (kHasTextKeys) return key;
        return {};
    }

    Mapped& Append(KeyView key, Mapped value) {
        m_Entries.emplace_back(Key(key), std::move(value));
        if (size() * 2 > m_Slots.size()) {
            Reindex();
        } else {
            m_Slots[SlotOf(m_Entries.back().first)] = Count() - 1;
        }
        return m_Entries.back().second;
    }

    /// The slot that holds the key, or the free one where it belongs.
    std::size_t SlotOf(KeyView key) const {
        std::size_t slot = 0;
        if constexpr (std::is_default_constructible_v<Hash>) slot = Hash{}(key)*0x9E3779B97F4A7C15u >> 32;
        for (;; ++slot) {
            slot &= m_Slots.size() - 1;
            if (m_Slots[slot] < 0 || m_Entries[m_Slots[slot]].first == key) return slot;
        }
    }

    void Reindex() {
        m_Slots.clear();
        if (!std::is_default_constructible_v<Hash> || size() < kIndexedFrom) return;
        m_Slots.assign(std::bit_ceil(size() * 3), -1);
        for (int index = 0; index < Count(); ++index) m_Slots[SlotOf(m_Entries[index].first)] = index;
    }

    std::vector<value_type> m_Entries;
    std::vector<int> m_Slots;  // open addressing into m_Entries, at most half full; empty while the map is small
};

}  // namespace Engine
