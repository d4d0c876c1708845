#pragma once

#include "presentation/effects/text/TextOutline.h"
#include "ui/widgets/localized/LocalizedText.h"

/// A localized text whose glow is drawn again whenever it changes.
class HighlightLocalizedText final : public LocalizedText {
public:
    static void Describe(Engine::Fields<HighlightLocalizedText>& fields);

    void UpdateText(const std::string& text) override;
    void RefreshGlow();

private:
    Engine::Ref<TextOutline> m_Outline;
};
