#pragma once

#include <string>

#include "core/collections/EditableSerializableDictionary.h"
#include "engine/scene/GameObject.h"

namespace Utilities {

class StringGameObjectDictionary : public EditableSerializableDictionary<std::string, Engine::Ref<Engine::GameObject>> {
public:
    /// Drops no row: one whose key is empty or taken has its position appended to it.
    void OnAfterDeserialize(const Rows& rows) {
        Clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& key = rows[i].Key;
            Add(key.empty() || Contains(key) ? key + std::to_string(i) : key, rows[i].Value);
        }
    }
};

}  // namespace Utilities
