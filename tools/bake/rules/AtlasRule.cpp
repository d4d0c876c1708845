#include "bake/rules/AtlasRule.h"

#include <mutex>

#include "bake/art/AtlasRecord.h"

namespace Bake {

namespace {

/// The art is parsed by the first job that needs it, and not at all when every atlas is up to date.
class LazyLibrary {
public:
    const ArtLibrary& Get(const Path& content) {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Library) m_Library.emplace(content);
        return *m_Library;
    }

private:
    std::mutex m_Mutex;
    std::optional<ArtLibrary> m_Library;
};

std::string ShaderOf(const std::vector<const SvgFile*>& sheets) {
    for (const SvgFile* sheet : sheets) {
        if (const pugi::xml_attribute shader = sheet->Root().attribute("data-shader")) return shader.value();
    }
    return "TavixSprite/UnlitBlend";
}

Products BakeAtlas(const Workspace& workspace, const ArtLibrary& library, const Path& folder) {
    Products products;
    std::vector<Sprite> sprites;
    const std::vector<const SvgFile*> sheets = library.FilesAt(workspace.content / folder);
    for (Sprite& sprite : DrawSprites(library, sheets, workspace.cache)) {
        for (const Path& source : sprite.sources)
            products.alsoRead.insert(source.lexically_relative(workspace.content));
        if (sprite.texture.empty()) {
            sprites.push_back(std::move(sprite));
        } else {
            products.files[sprite.texture + ".png"] = sprite.image.ToPng();
        }
    }
    if (sprites.empty()) return products;

    const std::string name = folder.filename();
    const PackedAtlas atlas = PackAtlas(sprites);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        products.files[PageTexturePath(name, page) + ".png"] = atlas.pages[page].ToPng();
        products.files[PageMaterialPath(name, page) + ".node"] =
            DescribePageMaterial(name, page, ShaderOf(sheets)).Encode();
    }
    const std::string record = DescribeAtlas(name, sprites, atlas).Encode();
    products.files[AtlasPath(name) + ".node"] = record;
    for (const SvgFile* sheet : sheets) {
        const std::string alias = sheet->ResourcePath(sheet->Root(), "data-resource");
        if (!alias.empty()) products.files[alias + ".node"] = record;
    }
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
        const bool isShared = source.native().starts_with(ArtLibrary::kSharedFolder);
        (isShared ? shared : sheetsByFolder[source.parent_path()]).push_back(source);
    }

    const auto library = std::make_shared<LazyLibrary>();
    std::vector<Job> jobs;
    for (auto& [folder, inputs] : sheetsByFolder) {
        inputs.insert(inputs.end(), shared.begin(), shared.end());
        jobs.push_back({folder.string(), inputs, [&workspace, library, folder = folder] {
                            return BakeAtlas(workspace, library->Get(workspace.content), folder);
                        }});
    }
    return jobs;
}

}  // namespace Bake
