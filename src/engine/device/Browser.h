#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Hands pages to the system's browser. The address goes to the opener as its one argument, with no shell between,
/// and only addresses of the web and of mail are handed over. Every address handed over is recorded; on a platform
/// that does not open links, recording is all that happens.
namespace Browser {

/// False, with a logged error, for an address that is refused.
bool Open(std::string_view url);
/// The program and its arguments that would open the address.
std::vector<std::string> CommandFor(std::string_view url);
/// "https", "http" and "mailto", ignoring case, followed by ":" and at least one more character.
bool IsOpenable(std::string_view url);
/// Every address handed over since the application began, oldest first.
const std::vector<std::string>& Opened();

}  // namespace Browser

}  // namespace Engine
