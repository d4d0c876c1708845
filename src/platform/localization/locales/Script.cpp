/*
 * Writes a script's code as a tag or as a description.
 */
#include "platform/localization/locales/Script.h"

namespace Tavix::Localization::Locales {

std::string Script::GetTag() const {
    const std::string name = FirstCodeName(Alpha4);
    // "HANS" becomes "Hans"; the empty name is returned early because front() needs a character.
    return name.empty() ? name : name.front() + Engine::Strings::ToLower(name.substr(1));
}

std::string Script::ToString() const {
    return fmt::format("Script (Alpha4={}, Name=\"{}\")", Alpha4, Name);
}

}  // namespace Tavix::Localization::Locales
