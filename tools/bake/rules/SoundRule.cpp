/*
 * Plans one job for each .sounds file, which bakes every recipe line in it to a WAV file through
 * the cache. A job's inputs are all the .instruments files and then its own .sounds file, and a
 * single reader goes through them in that order, so the instruments are known by the time a recipe
 * calls them. An error in any line is rethrown with its file and line number.
 */
#include "bake/rules/SoundRule.h"

#include <fmt/format.h>

#include <sstream>

#include "bake/pipeline/BakeError.h"
#include "bake/sound/Studio.h"

namespace Bake {

namespace {

std::string BakeRecipe(const Cache& cache, const Recipe& recipe) {
    // The fingerprint leaves out the recipe's name, so renaming a recipe does not change its key.
    return cache.Remember(fmt::format("sound {}\n{}", Studio::kVersion, recipe.Fingerprint()), [&] {
        const Studio studio;
        return studio.Encode(studio.Record(recipe), "wav");
    });
}

Products BakeRecipes(const Workspace& workspace, const std::vector<Path>& sources) {
    Products products;
    RecipeReader reader;
    for (const Path& source : sources) {
        std::istringstream text(ReadFile(workspace.content / source));
        // Declared outside the try so that the handler can still tell which line failed.
        int number = 1;
        try {
            for (std::string line; std::getline(text, line); ++number) {
                const std::optional<Recipe> recipe = reader.ReadLine(line);
                if (!recipe) continue;
                const Path output = source.parent_path() / (recipe->name + ".wav");
                if (products.files.contains(output)) throw std::runtime_error(recipe->name + " is there twice");
                products.files[output] = BakeRecipe(workspace.cache, *recipe);
            }
        } catch (const std::exception& fault) {
            throw BakeError(workspace.content / source, number, fault.what());
        }
    }
    return products;
}

}  // namespace

bool SoundRule::Claims(const Path& source) const {
    return source.extension() == ".sounds" || source.extension() == ".instruments";
}

std::vector<Job> SoundRule::Plan(const Workspace& workspace, const std::vector<Path>& sources) const {
    std::vector<Path> instruments;
    for (const Path& source : sources) {
        if (source.extension() == ".instruments") instruments.push_back(source);
    }
    std::vector<Job> jobs;
    for (const Path& source : sources) {
        if (source.extension() != ".sounds") continue;
        std::vector<Path> inputs = instruments;
        inputs.push_back(source);
        // The job holds the workspace by reference, so the workspace must outlive it; the inputs
        // are copied.
        jobs.push_back({source.string(), inputs, [&workspace, inputs] { return BakeRecipes(workspace, inputs); }});
    }
    return jobs;
}

}  // namespace Bake
