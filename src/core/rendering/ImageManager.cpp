/*
 * Renders cameras into a texture, and stores, loads, moves and deletes pictures as files. A render
 * goes through a render texture, either a loaded one or a temporary one, whose pixels are then
 * copied into the destination. The file functions all build their paths the same way, so a picture
 * is found again by the directory and name it was saved under.
 */
#include "core/rendering/ImageManager.h"

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace ImageManager {
namespace {

std::string PathOf(std::string_view directory, std::string_view filename) {
    return fmt::format("{}/{}", directory, filename);
}

// Copies the part that starts at pixel (0, 0). A loaded render texture can be larger than the
// requested picture, and this cuts it to size.
Image BottomLeftOf(const Image& image, int width, int height) {
    Image part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) part.SetPixel(x, y, image.GetPixel(x, y));
    }
    return part;
}

}  // namespace

Ref<Texture> RenderToTexture(std::span<const Ref<Camera>> cameras, const RenderOptions& options,
                             Ref<Texture> destination) {
    if (cameras.empty()) return destination;

    // Owns the target only when none could be loaded, and frees it when the function ends. It also
    // tells the loop below which case applies.
    Owned<RenderTexture> temporary;
    Ref<RenderTexture> target = Resources::Load<RenderTexture>("Textures/" + options.renderTexturePath);
    if (!target) target = temporary = Create<RenderTexture>(options.textureWidth, options.textureHeight);
    // Cleared once, before the loop, so that each camera draws over the ones before it.
    if (options.clearColourBuffer) target->Clear(CLEAR_COLOR);

    for (const Ref<Camera>& camera : cameras) {
        // The cast avoids whole-number division: 256 by 512 must give 0.5, not 0.
        if (options.respectAspect) camera->SetAspect(static_cast<float>(options.textureWidth) / options.textureHeight);
        camera->SetTargetTexture(target);
        camera->Render();
        // The temporary texture dies with this function, so no camera may keep it as its target.
        if (temporary) camera->SetTargetTexture(nullptr);
    }

    // Release gives up ownership here, so the new texture outlives this function.
    if (!destination) destination = Create<Texture>().Release();
    destination->SetPixels(BottomLeftOf(target->ReadPixels(), options.textureWidth, options.textureHeight));
    // Comes last, after the pixels have been copied out of the target.
    if (options.clearAssets) Resources::UnloadUnusedAssets();
    return destination;
}

Ref<Texture> RenderToTexture(Ref<Camera> camera, const RenderOptions& options, Ref<Texture> destination) {
    // The span covers the local parameter, which lives until the inner call returns.
    return camera ? RenderToTexture(std::span(&camera, 1), options, destination) : destination;
}

void SaveTextureToDisk(std::string_view directory, std::string_view filename, Texture& texture) {
    Files::Write(PathOf(directory, filename), texture.Pixels().EncodePng());
}

Owned<Texture> LoadTextureFromDisk(std::string_view directory, std::string_view filename) {
    const std::string path = PathOf(directory, filename);
    // A missing file gives an empty result without a log entry, while one that cannot be decoded
    // logs an error.
    if (!Files::Exists(path)) return {};
    if (std::optional<Image> image = Image::Decode(Files::ReadAllBytes(path)))
        return Create<Texture>(std::move(*image));
    Log::Error("{} is not a picture.", path);
    return {};
}

void DeleteFileFromDisk(std::string_view directory, std::string_view filename) {
    Files::Delete(PathOf(directory, filename));
}

void RenameFileFromDisk(std::string_view oldDirectory, std::string_view oldFilename, std::string_view newDirectory,
                        std::string_view newFilename) {
    const std::string oldPath = PathOf(oldDirectory, oldFilename);
    if (Files::Exists(oldPath)) Files::Move(oldPath, PathOf(newDirectory, newFilename));
}

}  // namespace ImageManager
