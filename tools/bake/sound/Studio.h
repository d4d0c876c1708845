#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace Bake {

/// Makes sounds with sox, espeak-ng, abc2midi and fluidsynth, in a scratch folder of its own. Whatever one of them
/// warns of (clipping, a bar of the wrong length) is thrown as an error.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Raise it with any change that makes a recipe or a score sound different.
    static constexpr int kVersion = 1;

    Signal Record(const Recipe& recipe) const;
    /// Plays an ABC score, as one loop of that length.
    Signal Perform(const std::filesystem::path& score, double loopSeconds) const;
    /// The bytes of a "wav" or "flac" file. Throws for a signal that would clip.
    std::string Encode(const Signal& signal, const std::string& extension) const;

private:
    Signal RecordLayer(const Recipe::Words& words) const;
    Signal ApplyEffects(const Signal& signal, const Recipe::Words& effects) const;
    Signal Sox(const Recipe::Words& input, const Recipe::Words& effects, int channels) const;
    void Run(const Recipe::Words& command) const;
    std::string Scratch(const std::string& name) const { return m_Folder / name; }

    std::filesystem::path m_Folder;
};

}  // namespace Bake
