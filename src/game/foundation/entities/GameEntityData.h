#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/SerializableDictionary.h"
#include "game/foundation/entities/TransformData.h"

/// One placement of a template on a segment, with the settings that belong to that placement.
class GameEntityData {
public:
    static void Describe(Engine::Fields<GameEntityData>& fields);

    const std::string& ToString() const { return m_ID; }

    /// Into the store of the value's type. Values of any other type are ignored.
    void Add(std::string_view key, const Engine::Value& value);
    /// These two go by the first store that has the key, in the order string, int, float, bool, vector.
    void Remove(std::string_view key);
    Engine::Value GetEntry(std::string_view key) const;

    /// T is std::string, int, float, bool or Engine::Vector3, and only its store is asked.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const T* value = Store<T>().Find(key);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// Leaves `field` as it is when the key is absent.
    template <class T>
    void ReadInto(std::string_view key, T& field) const {
        if (const T* value = Store<T>().Find(key)) field = *value;
    }

    /// The values under a format such as "LINKED_COIL{0}", from 0 up to the first number that is missing.
    template <class T>
    std::vector<T> GetIterativeList(std::string_view keyFormat) const {
        std::vector<T> list;
        while (const T* value = Store<T>().Find(IterativeKey(keyFormat, list.size()))) list.push_back(*value);
        return list;
    }

    void SetIterativeList(std::string_view keyFormat, const Engine::List& values);
    void ClearIterativeList(std::string_view keyFormat);
    static std::string IterativeKey(std::string_view keyFormat, size_t index);
    /// The first keys of a format, for a class that keeps them made.
    template <size_t N>
    static std::array<std::string, N> GetIterativeKeys(std::string_view keyFormat) {
        std::array<std::string, N> keys;
        for (size_t i = 0; i < N; ++i) keys[i] = IterativeKey(keyFormat, i);
        return keys;
    }

    /// The lowest y of the entity, relative to its position.
    float LocalMin() const;

    std::string m_ID;           ///< The template's path, and so the key of its pool.
    std::string m_AttributeID;  ///< The row in "EntityAttributes"; the template's name when empty.
    TransformData transform;    ///< Below the segment's root.
    int m_HashCode = 0;         ///< Unique within a segment; links name records by it.
    TavixStudios::Velkar::Common::SDictionaryInt m_IntData;
    TavixStudios::Velkar::Common::SDictionaryBool m_BoolData;
    TavixStudios::Velkar::Common::SDictionaryVector3 m_Vector3Data;
    TavixStudios::Velkar::Common::SDictionaryFloat m_FloatData;
    TavixStudios::Velkar::Common::SDictionaryString m_StringData;

private:
    template <class T>
    const SerializableDictionary<std::string, T>& Store() const {
        const auto stores = std::tie(m_IntData, m_BoolData, m_Vector3Data, m_FloatData, m_StringData);
        return std::get<const SerializableDictionary<std::string, T>&>(stores);
    }
};

/// A component of an entity's template that takes settings from each placement.
class IGameEntityDataLoader {
public:
    virtual void OnDataLoaded(const GameEntityData& data) = 0;

protected:
    virtual ~IGameEntityDataLoader() = default;
};
