#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

/// The bytes of a .json, .xml, .txt or .html file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text = {}) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

}  // namespace Engine
