#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace Engine {

/// What Image::Decode(bytes)->Halved() gives, without ever holding the whole picture when the bytes are a PNG file
/// that is not interlaced. Nothing when they are neither a PNG nor a JPEG file, or damaged.
std::optional<Image> DecodeHalved(std::string_view bytes);

}  // namespace Engine
