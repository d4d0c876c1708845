#include "platform/localization/processors/SegmentationProcessor.h"

namespace Tavix::Localization::Processors {

bool SegmentationProcessor::IsSupported(const Locales::Locale& locale) const {
    using enum Locales::LanguageCodes::ISO6391::Alpha2;
    const auto language = locale.GetLanguage().Alpha2;
    return language == JA || language == KO || language == TH || language == ZH;
}

std::string SegmentationProcessor::Process(std::string_view value) const {
    return Engine::Strings::Replace(value, SPACE_CONTROL, ZERO_WIDTH_SPACE);
}

}  // namespace Tavix::Localization::Processors
