#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace ColorExtensions {

Engine::Color ToLuminosity(Engine::Color color);

/// Each goes that fraction of the way to the end of its scale, and keeps hue and alpha.
Engine::Color Lighten(Engine::Color color, float amount);
Engine::Color Darken(Engine::Color color, float amount);
Engine::Color Saturate(Engine::Color color, float amount);
Engine::Color Desaturate(Engine::Color color, float amount);
Engine::Color32 Lighten(Engine::Color32 color, float amount);
Engine::Color32 Darken(Engine::Color32 color, float amount);

/// Reads "RGBA(1.000, 0.000, 0.000, 1.000)". Anything else warns and gives white.
Engine::Color Parse(std::string_view colorString);
/// Reads "FF8000". Another length logs an error and gives clear; another digit throws FormatException.
Engine::Color FromHex(std::string_view hex, float alpha = 1.0f);
/// Truncates, and leaves out alpha.
std::string ToHex(Engine::Color color);

}  // namespace ColorExtensions
