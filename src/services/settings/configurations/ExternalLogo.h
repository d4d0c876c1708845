#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace TavixStudios::Settings::Configurations {

/// A content-rating board's logo: whether it shows, and the page that a tap opens. Documents give it as the JSON
/// text of this record, with the field names as members.
struct ExternalLogo {
    static void Describe(Engine::Fields<ExternalLogo>& fields);

    bool Show = true;
    bool CanTap = true;
    std::string Url;
    bool UseAgeGate = false;

    std::string ToJson() const;
    /// The fallback, with a logged error, when the text holds no such record.
    static ExternalLogo FromJson(std::string_view json, const ExternalLogo& fallback);
};

}  // namespace TavixStudios::Settings::Configurations
