#pragma once

#include <span>
#include <string>

#include "engine/render/Camera.h"

/// Pictures from cameras, and pictures on the disk.
namespace ImageManager {

inline constexpr Engine::Color CLEAR_COLOR = Engine::Color::Clear;

struct RenderOptions {
    int textureWidth = 256;
    int textureHeight = 256;
    bool respectAspect = true;      // gives the cameras the texture's shape
    std::string renderTexturePath;  // below "Textures/"; it stays the cameras' target. Empty for a temporary one
    bool clearColourBuffer = true;
    bool clearAssets = true;
};

/// Renders the cameras in order into one picture. Without a destination it makes a texture, which the caller destroys.
/// Without cameras the destination comes back untouched.
Engine::Ref<Engine::Texture> RenderToTexture(std::span<const Engine::Ref<Engine::Camera>> cameras,
                                             const RenderOptions& options,
                                             Engine::Ref<Engine::Texture> destination = nullptr);
Engine::Ref<Engine::Texture> RenderToTexture(Engine::Ref<Engine::Camera> camera, const RenderOptions& options,
                                             Engine::Ref<Engine::Texture> destination = nullptr);

void SaveTextureToDisk(std::string_view directory, std::string_view filename, Engine::Texture& texture);
/// Empty for a file that is missing or no picture.
Engine::Owned<Engine::Texture> LoadTextureFromDisk(std::string_view directory, std::string_view filename);
/// Neither minds a missing file.
void DeleteFileFromDisk(std::string_view directory, std::string_view filename);
void RenameFileFromDisk(std::string_view oldDirectory, std::string_view oldFilename, std::string_view newDirectory,
                        std::string_view newFilename);

}  // namespace ImageManager
