/*
 * Turns recipes and ABC scores into signals by running command-line tools and reading back the raw
 * samples they write. Record builds a sound layer by layer through RecordLayer and Sox, while
 * Perform chains abc2midi, fluidsynth and one pass of effects. Run starts each tool and turns its
 * complaints into exceptions. The methods hand data on through fixed file names in the scratch
 * folder, so calls on one Studio must follow each other and not overlap.
 */
#include "bake/sound/Studio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "bake/pipeline/Files.h"

namespace Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Effects are judged by their loudest tenth of a second, and music by its loudest phrase.
constexpr double kEffectWindow = 0.1;
constexpr double kMusicWindow = 3.0;
constexpr double kMusicLevel = -25.0;
constexpr double kCompressorInputLevel = -28.0;
// Leaves the effects that follow room to add to the sound.
constexpr double kWorkingLevel = -36.0;

Recipe::Words Join(Recipe::Words first, const Recipe::Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Recipe::Words RawFile(const std::string& file, int channels) {
    return {"-t", "f32", "-r", std::to_string(Signal::kRate), "-c", std::to_string(channels), file};
}

}  // namespace

Studio::Studio() {
    std::string folder = std::filesystem::temp_directory_path() / "bake-sound-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error(fmt::format("cannot make the folder {}", folder));
    m_Folder = folder;
}

Studio::~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

Signal Studio::Record(const Recipe& recipe) const {
    Signal mix;
    for (const Recipe::Layer& layer : recipe.layers) {
        // Evened first, so that a layer's gain means the same for a filtered hiss as for a square wave.
        Signal signal = RecordLayer(layer.words);
        signal.SetLoudness(kWorkingLevel, kEffectWindow);
        mix.Add(signal, layer.start, layer.gain);
    }
    if (!recipe.mixEffects.empty()) mix = ApplyEffects(mix, recipe.mixEffects);
    if (recipe.loopSeconds) {
        mix.CrossFadeLoop(*recipe.loopSeconds);
    } else {
        mix.TrimEnds();
    }
    // Set last, because mixing, effects and trimming can all shift the loudness that the layers
    // were given.
    mix.SetLoudness(recipe.level, kEffectWindow);
    return mix;
}

Signal Studio::Perform(const std::filesystem::path& score, double loopSeconds) const {
    Run({"abc2midi", score, "-o", Scratch("score.mid")});
    Run({"fluidsynth", "-niq", "-g", "0.3", "-r", std::to_string(Signal::kRate), "-o", "synth.dynamic-sample-loading=1",
         "-T", "raw", "-O", "float", "-F", Scratch("score.f32"), kSoundFont, Scratch("score.mid")});
    Signal music = Signal::ReadRaw(Scratch("score.f32"), 2);
    // fluidsynth plays on for a few seconds after the last note, until it has died away.
    const double ringing = static_cast<double>(music.Frames()) / Signal::kRate - loopSeconds;
    // With a loop of 60 seconds, a rendering of 65 leaves 5 and passes; one of 59 leaves -1 and is
    // refused.
    if (ringing < 0.0 || ringing > 8.0)
        throw std::runtime_error("the score is not as long as its \"% loop\" line says");

    // The compressor holds the drums' peaks down.
    music.SetLoudness(kCompressorInputLevel, kMusicWindow);
    // From -60 to -24 dB the curve changes nothing, and above that 24 dB of input become 10 of
    // output: a peak at -12 leaves at about -19. The input level of -28 keeps the loudest phrase
    // below that bend.
    music = ApplyEffects(music, {"highpass", "35", "compand", "0.002,0.12", "6:-60,-60,-24,-24,0,-14", "0", "-20"});
    music.WrapLoop(loopSeconds);
    music.SetLoudness(kMusicLevel, kMusicWindow);
    return music;
}

std::string Studio::Encode(const Signal& signal, const std::string& extension) const {
    const std::string file = Scratch("encoded." + extension);
    signal.Write(file);
    return ReadFile(file);
}

Signal Studio::RecordLayer(const Recipe::Words& words) const {
    const std::string rate = std::to_string(Signal::kRate);
    if (words[0] != "say") return Sox({"-r", rate, "-c", "1", "-n"}, words, 1);

    // Words 1 to 4 are voice, pitch, speed and text, so a spoken layer needs at least five words;
    // whatever follows them goes to sox as effects. The "--" keeps a text that begins with a
    // hyphen from being read as an option.
    Run({"espeak-ng", "-v", words[1], "-p", words[2], "-s", words[3], "-w", Scratch("speech.wav"), "--", words[4]});
    // Turned down before the change of rate, which can push peaks past full scale, and Run would
    // throw on the clipping.
    return Sox({Scratch("speech.wav")}, Join({"vol", "0.2", "rate", rate}, {words.begin() + 5, words.end()}), 1);
}

Signal Studio::ApplyEffects(const Signal& signal, const Recipe::Words& effects) const {
    signal.WriteRaw(Scratch("in.f32"));
    return Sox(RawFile(Scratch("in.f32"), signal.channels), effects, signal.channels);
}

Signal Studio::Sox(const Recipe::Words& input, const Recipe::Words& effects, int channels) const {
    // -R gives the same noise on every bake.
    Run(Join(Join(Join({"sox", "-R"}, input), RawFile(Scratch("out.f32"), channels)), effects));
    return Signal::ReadRaw(Scratch("out.f32"), channels);
}

void Studio::Run(const Recipe::Words& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::string log = Scratch("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // stderr becomes a copy of stdout, so this must come after stdout is opened; both then share
    // one file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}; is it installed?", command[0]));
    int status = 0;
    waitpid(child, &status, 0);

    static const std::regex complaint("FAIL|clipped|^Error|^Warning|: error");
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Checked before the exit status, since a tool can warn and still exit with 0, and its own
        // line says more than "failed".
        if (std::regex_search(line, complaint)) throw std::runtime_error(line);
    }
    if (status != 0) throw std::runtime_error(fmt::format("{} failed", command[0]));
}

}  // namespace Bake
