#include "persistence/config/Metadata.h"

namespace TavixStudios::Configurations {

void Metadata::SetVersion(Engine::Version version) {
    const Engine::Version previous = std::exchange(m_Version, version);
    if (previous != version && previous != DEFAULT_VERSION) VersionChanged(previous, version);
}

void Metadata::Load(const Engine::Table& content) {
    const Engine::Table* metadata = content.Get("Metadata").TryAs<Engine::Table>();
    const std::string text = metadata ? metadata->Get("Version", "") : "";
    if (!text.empty()) SetVersion(Engine::Version::TryParse(text).value_or(Engine::Version{0, 0, 0}));
}

}  // namespace TavixStudios::Configurations
