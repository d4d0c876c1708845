/*
 * Turns the logo record into JSON text and back, with a fallback record for text that cannot be
 * read.
 */
#include "services/settings/configurations/ExternalLogo.h"

#include "core/logging/Detavix.h"
#include "persistence/json/JsonConvert.h"

namespace TavixStudios::Settings::Configurations {

using namespace Engine;

void ExternalLogo::Describe(Fields<ExternalLogo>& fields) {
    fields.Optional("Show", &ExternalLogo::Show);
    fields.Optional("CanTap", &ExternalLogo::CanTap);
    fields.Optional("Url", &ExternalLogo::Url);
    fields.Optional("UseAgeGate", &ExternalLogo::UseAgeGate);
}

std::string ExternalLogo::ToJson() const {
    return JsonUtilities::JsonConvert::Serialize(*this);
}

// Parsing builds a new record, so the fallback is returned whole and only when Deserialize throws;
// it is not merged with members that the text did give.
ExternalLogo ExternalLogo::FromJson(std::string_view json, const ExternalLogo& fallback) {
    try {
        return JsonUtilities::JsonConvert::Deserialize<ExternalLogo>(json);
    } catch (const std::exception& error) {
        Detavix::LogErrorFormat("TavixSettings", "The rating logo \"{0}\" could not be read: {1}", json, error.what());
        return fallback;
    }
}

}  // namespace TavixStudios::Settings::Configurations
