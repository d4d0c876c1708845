#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Tavix::Core::Metadata {

namespace ModuleUtility {

/// 1 when A is higher, -1 when B is. A missing part is 0; one that is no number is passed over, with a warning.
int CompareVersion(std::string_view versionA, std::string_view versionB);

}  // namespace ModuleUtility

/// A version's text, which compares part by part.
class ModuleVersion {
public:
    explicit ModuleVersion(std::string version) : m_Version(std::move(version)) {}

    const std::string& ToString() const { return m_Version; }

    std::weak_ordering operator<=>(std::string_view other) const {
        return ModuleUtility::CompareVersion(m_Version, other) <=> 0;
    }
    std::weak_ordering operator<=>(const ModuleVersion& other) const { return *this <=> other.m_Version; }
    bool operator==(std::string_view other) const { return std::is_eq(*this <=> other); }
    bool operator==(const ModuleVersion& other) const { return *this == other.m_Version; }

private:
    std::string m_Version;
};

}  // namespace Tavix::Core::Metadata
