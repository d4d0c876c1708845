#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace TavixStudios::JsonUtilities {

/// The writing half of TavixJson: compact and pure ASCII.
class JsonWriter {
public:
    explicit JsonWriter(bool sortsKeys) : m_SortsKeys(sortsKeys) {}

    /// False when the tree holds something that cannot be written, or holds itself.
    bool serializeValue(const Engine::Value& value, int depth = 0);
    const std::string& Text() const { return m_Text; }

private:
    using Members = std::vector<std::pair<std::string, Engine::Value>>;

    bool serializeCollection(const Engine::Value& value, int depth);
    bool serializeObject(Members members, int depth);
    bool serializeArray(const Engine::List& items, int depth);
    void serializeString(std::string_view text);

    bool m_SortsKeys;
    std::string m_Text;
};

}  // namespace TavixStudios::JsonUtilities
