/*
 * Bakes each folder of sheets as one job, in two stages. Flattening the sprites happens whenever a
 * job runs, because the cache recipe is built from them; drawing and packing happen only when the
 * cache has no result for that recipe. All jobs of one plan share a lazily parsed art library. The
 * cache holds a single string per recipe, so Pack and Unpack turn the set of output files into one
 * and back.
 */
#include "bake/rules/AtlasRule.h"

#include <mutex>

#include "bake/art/AtlasRecord.h"

namespace Bake {

namespace {

/// The art is parsed by the first job that needs it, and not at all when every atlas is up to date.
class LazyLibrary {
public:
    // The lock is held while parsing, so other jobs wait instead of parsing again. The reference
    // stays valid after unlocking because the library is never replaced. If parsing throws, the
    // optional stays empty and the next job tries again.
    const ArtLibrary& Get(const Path& content) {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Library) m_Library.emplace(content);
        return *m_Library;
    }

private:
    std::mutex m_Mutex;
    std::optional<ArtLibrary> m_Library;
};

// The first sheet that has the attribute decides for the whole atlas, even if others name
// different shaders.
std::string ShaderOf(const std::vector<const SvgFile*>& sheets) {
    for (const SvgFile* sheet : sheets) {
        if (const pugi::xml_attribute shader = sheet->Root().attribute("data-shader")) return shader.value();
    }
    return "TavixSprite/UnlitBlend";
}

/// Files by path, one after another, each as its path, its size and its bytes.
std::string Pack(const std::map<Path, std::string>& files) {
    // A file a.png holding "xyz" becomes "a.png\n3\nxyz". The stored size lets the bytes contain
    // newlines themselves.
    std::string packed;
    for (const auto& [path, bytes] : files) packed += fmt::format("{}\n{}\n", path.string(), bytes.size()) + bytes;
    return packed;
}

// For "a.png\n3\nxyz", pathEnd is 5 and sizeEnd is 7, so the size is read from position 6, the
// bytes from 8, and the next file starts at 11. A missing newline or a size beyond the end throws
// rather than yielding a shortened file.
std::map<Path, std::string> Unpack(const std::string& packed) {
    std::map<Path, std::string> files;
    for (size_t at = 0; at < packed.size();) {
        const size_t pathEnd = packed.find('\n', at);
        const size_t sizeEnd = pathEnd == std::string::npos ? pathEnd : packed.find('\n', pathEnd + 1);
        if (sizeEnd == std::string::npos) throw std::runtime_error("a kept atlas is damaged; delete the bake cache");
        const size_t size = std::stoul(packed.substr(pathEnd + 1, sizeEnd - pathEnd - 1));
        if (sizeEnd + 1 + size > packed.size())
            throw std::runtime_error("a kept atlas is damaged; delete the bake cache");
        files[packed.substr(at, pathEnd - at)] = packed.substr(sizeEnd + 1, size);
        at = sizeEnd + 1 + size;
    }
    return files;
}

std::map<Path, std::string> DrawAtlas(const Workspace& workspace, const Path& folder,
                                      const std::vector<const SvgFile*>& sheets, std::vector<Sprite> all) {
    DrawImages(all, workspace.cache);
    std::map<Path, std::string> files;
    std::vector<Sprite> sprites;
    for (Sprite& sprite : all) {
        // A sprite that names its own texture becomes a separate PNG and takes no part in the
        // packing.
        if (sprite.texture.empty()) {
            sprites.push_back(std::move(sprite));
        } else {
            files[sprite.texture + ".png"] = sprite.image.ToPng();
        }
    }
    // A folder with nothing but separate textures gets no atlas record, pages or materials.
    if (sprites.empty()) return files;

    const std::string name = folder.filename();
    const PackedAtlas atlas = PackAtlas(sprites);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        files[PageTexturePath(name, page) + ".png"] = atlas.pages[page].ToPng();
        files[PageMaterialPath(name, page) + ".node"] = DescribePageMaterial(name, page, ShaderOf(sheets)).Encode();
    }
    const std::string record = DescribeAtlas(name, sprites, atlas).Encode();
    files[AtlasPath(name) + ".node"] = record;
    for (const SvgFile* sheet : sheets) {
        // A sheet can give the atlas a second path, where the same record is stored again.
        const std::string alias = sheet->ResourcePath(sheet->Root(), "data-resource");
        if (!alias.empty()) files[alias + ".node"] = record;
    }
    return files;
}

Products BakeAtlas(const Workspace& workspace, const ArtLibrary& library, const Path& folder) {
    Products products;
    const std::vector<const SvgFile*> sheets = library.FilesAt(workspace.content / folder);
    std::vector<Sprite> sprites = FlattenSprites(library, sheets);

    // Kept by the sheets and by what their sprites draw, so that a change to a shared piece that an atlas does not
    // use, or uses unchanged, costs it no drawing or packing. The baker itself is part of the recipe, for its packing.
    static const std::string baker = [] {
        std::error_code missing;
        return fmt::format("{} {}", std::filesystem::file_size("/proc/self/exe", missing),
                           std::filesystem::last_write_time("/proc/self/exe", missing).time_since_epoch().count());
    }();
    std::string recipe = fmt::format("atlas 1 {} {}\n", baker, folder.string());
    // The full text is needed because drawing also reads attributes of the sheets, such as
    // data-shader and data-resource, which the sprites' image recipes need not reflect.
    for (const SvgFile* sheet : sheets) recipe += ReadFile(sheet->Location());
    for (const Sprite& sprite : sprites) {
        recipe += Digest(ImageRecipe(sprite)) + "\n";
        // Filled outside the cached function, so that the sources are reported on a cache hit too.
        // Otherwise the ledger would lose track of them.
        for (const Path& source : sprite.sources)
            products.alsoRead.insert(source.lexically_relative(workspace.content));
    }
    // The sprites are moved away here, so the recipe and alsoRead must be complete before this
    // call.
    products.files = Unpack(workspace.cache.Remember(
        recipe, [&] { return Pack(DrawAtlas(workspace, folder, sheets, std::move(sprites))); }));
    return products;
}

}  // namespace

bool AtlasRule::Claims(const Path& source) const {
    return source.native().starts_with(ArtLibrary::kFolder) && source.extension() == ".svg";
}

std::vector<Job> AtlasRule::Plan(const Workspace& workspace, const std::vector<Path>& sources) const {
    std::vector<Path> shared;
    std::map<Path, std::vector<Path>> sheetsByFolder;
    for (const Path& source : sources) {
        // The map is indexed only for sheets that are not shared, so the shared folder never
        // becomes an atlas of its own.
        const bool isShared = source.native().starts_with(ArtLibrary::kSharedFolder);
        (isShared ? shared : sheetsByFolder[source.parent_path()]).push_back(source);
    }

    const auto library = std::make_shared<LazyLibrary>();
    std::vector<Job> jobs;
    for (auto& [folder, inputs] : sheetsByFolder) {
        // Shared art counts as an input of every atlas, so changing it reruns all these jobs; the
        // cache then spares those whose recipe came out the same.
        inputs.insert(inputs.end(), shared.begin(), shared.end());
        // Each job holds a share of the library, which therefore lives as long as the last of
        // them.
        jobs.push_back({folder.string(), inputs, [&workspace, library, folder = folder] {
                            return BakeAtlas(workspace, library->Get(workspace.content), folder);
                        }});
    }
    return jobs;
}

}  // namespace Bake
