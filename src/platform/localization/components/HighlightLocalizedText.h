#pragma once

#include "platform/localization/components/LocalizedText.h"
#include "presentation/effects/text/TextOutline.h"

/// A localized text whose glow is drawn again whenever it changes.
class HighlightLocalizedText final : public LocalizedText {
public:
    static void Describe(Engine::Fields<HighlightLocalizedText>& fields);

    void UpdateText(const std::string& text) override;
    void RefreshGlow();

private:
    Engine::Ref<TextOutline> m_Outline;
};
