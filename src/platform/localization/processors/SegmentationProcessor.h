#pragma once

#include <vector>

#include "platform/localization/locales/Language.h"
#include "platform/localization/processors/ITextProcessor.h"

namespace Tavix::Localization::Processors {

/// In languages written without spaces, turns the visible marks between words into places where a line may break.
class SegmentationProcessor final : public ITextProcessor {
public:
    static constexpr std::string_view SPACE_CONTROL = "\u2420";
    static constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";
    static inline const std::vector<Locales::Language> SUPPORTED_LANGUAGES{
        Locales::Language(Locales::LanguageCodes::ISO6391::Alpha2::JA),
        Locales::Language(Locales::LanguageCodes::ISO6391::Alpha2::KO),
        Locales::Language(Locales::LanguageCodes::ISO6391::Alpha2::TH),
        Locales::Language(Locales::LanguageCodes::ISO6391::Alpha2::ZH)};

    bool IsSupported(const Locales::Locale& locale) const override;
    std::string Process(std::string_view value) const override;
};

}  // namespace Tavix::Localization::Processors
