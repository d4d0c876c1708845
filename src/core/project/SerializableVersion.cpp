/*
 * Picks the numeric piece out of a decorated version text and notes whether the text is marked as
 * a development version.
 */
#include "core/project/SerializableVersion.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Tavix::Core::Metadata {

SerializableVersion SerializableVersion::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Engine::Strings::SplitAny(text, "_-");
    std::string candidate = pieces.front();
    // "core_3-dev" splits into "core", "3" and "dev"; only "3" fits, and it becomes "3.0". A text
    // without separators is tried whole.
    if (pieces.size() > 1) {
        for (const std::string& piece : pieces) {
            if (const std::optional<int> whole = Engine::TryParse<int>(piece)) {
                candidate = fmt::format("{}.0", *whole);
            } else if (piece.find_first_not_of("0123456789.") == std::string::npos) {
                candidate = piece;
            }
        }
    }

    SerializableVersion version = Engine::Version::TryParse(candidate).value_or(Engine::Version());
    // Tested on the full text, since the split has removed the dash.
    version.m_IsDev = text.ends_with(DEV_SUFFIX);
    return version;
}

}  // namespace Tavix::Core::Metadata
