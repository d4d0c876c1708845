#pragma once

#include "ui/widgets/text/BoundedText.h"

namespace Engine {
class DistanceFieldText;
}

/// Lets a text that wraps by itself stand where a screen expects a BoundedText.
class TextComponentBoundedText final : public BoundedText {
public:
    static void Describe(Engine::Fields<TextComponentBoundedText>& fields);

    void UpdateText(const std::string& text) override;

private:
    Engine::Ref<Engine::DistanceFieldText> m_TextComponent;
};
