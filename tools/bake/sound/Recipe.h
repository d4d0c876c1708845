#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bake {

/// How to make one effect or voice line, with every instrument spelled out. docs/sound.md describes the text.
struct Recipe {
    using Words = std::vector<std::string>;

    struct Layer {
        double start = 0.0;  // seconds
        float gain = 1.0f;
        Words words;  // sox effects, the first of them "synth"; or "say" with its four arguments, then effects
    };

    /// Differs between any two recipes that may sound different.
    std::string Fingerprint() const;

    std::string name;
    double level = 0.0;  // dB
    std::optional<double> loopSeconds;
    std::vector<Layer> layers;
    Words mixEffects;
};

/// Reads recipe files a line at a time, keeping the instruments and the level that earlier lines set.
class RecipeReader {
public:
    /// Gives nothing for a line that is no recipe. Throws for one that is wrong.
    std::optional<Recipe> ReadLine(const std::string& line);

private:
    struct Instrument {
        std::vector<std::string> parameters;
        std::string body;
    };

    Recipe ReadRecipe(const std::string& head, const std::string& body) const;
    void ReadLayer(std::string text, Recipe& recipe) const;
    std::string Expand(std::string text) const;

    std::map<std::string, Instrument> m_Instruments;
    double m_Level = -21.0;
};

}  // namespace Bake
