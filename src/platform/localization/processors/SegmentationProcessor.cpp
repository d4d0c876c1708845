/*
 * Replaces the visible space marks with zero-width spaces, in texts of the listed languages.
 */
#include "platform/localization/processors/SegmentationProcessor.h"

#include <algorithm>

namespace Tavix::Localization::Processors {

bool SegmentationProcessor::IsSupported(const Locales::Locale& locale) const {
    // Script and region are not compared, so a listed language matches in all its forms.
    return std::ranges::any_of(SUPPORTED_LANGUAGES,
                               [&](const Locales::Language& language) { return language == locale.GetLanguage(); });
}

std::string SegmentationProcessor::Process(std::string_view value) const {
    return Engine::Strings::Replace(value, SPACE_CONTROL, ZERO_WIDTH_SPACE);
}

}  // namespace Tavix::Localization::Processors
