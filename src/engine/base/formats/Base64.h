#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with equals signs.
namespace Engine::Base64 {

std::string Encode(std::string_view bytes);
/// White space is ignored. Nothing for any other stray character, or for missing padding.
std::optional<std::string> TryDecode(std::string_view text);
/// Throws FormatException where TryDecode gives nothing.
std::string Decode(std::string_view text);

}  // namespace Engine::Base64
