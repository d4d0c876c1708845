#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Version.h"

namespace Tavix::Core::Metadata {

/// A dotted version with a development flag. Content writes it as text: "1.2.3" or "1.2.3-dev".
class SerializableVersion {
public:
    static constexpr std::string_view DEV_SUFFIX = "-dev";

    /// Of several pieces between "_" and "-", the last that holds only digits and dots counts. What is no version is
    /// 0.0.
    static SerializableVersion Parse(std::string_view text);

    SerializableVersion() = default;
    SerializableVersion(const Engine::Version& version) : m_Value(version.ToString()) {}

    /// Without the suffix.
    const std::string& Value() const { return m_Value; }
    bool IsDev() const { return m_IsDev; }
    void SetIsDev(bool isDev) { m_IsDev = isDev; }

    std::optional<Engine::Version> ToVersion() const { return Engine::Version::TryParse(m_Value); }
    std::string ToString() const { return m_IsDev ? m_Value + std::string(DEV_SUFFIX) : m_Value; }

private:
    std::string m_Value;
    bool m_IsDev = false;
};

}  // namespace Tavix::Core::Metadata

template <>
struct Engine::Codec<Tavix::Core::Metadata::SerializableVersion> {
    static void Read(Tavix::Core::Metadata::SerializableVersion& version, const Node& node, ContentReader&) {
        version = Tavix::Core::Metadata::SerializableVersion::Parse(node.AsText());
    }
};
