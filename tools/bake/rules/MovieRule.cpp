#include "bake/rules/MovieRule.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "bake/art/ArtLibrary.h"
#include "bake/art/Flattener.h"
#include "bake/art/Rasterizer.h"
#include "bake/pipeline/BakeError.h"
#include "bake/pipeline/Parallel.h"
#include "bake/sound/Studio.h"

extern char** environ;

namespace Bake {
namespace {

// Raise it with any change that makes a movie look or sound different.
constexpr int kVersion = 1;
constexpr const char* kInstruments = "Audio/Shared.instruments";

enum class Ease { Linear, In, Out, InOut, Back };

struct Key {
    double time = 0.0;
    std::map<std::string, double> values;  // x, y, scale, rotate, alpha
    Ease ease = Ease::Linear;
};

struct Layer {
    std::string markup;  // SVG drawn at the layer's origin
    std::vector<Key> keys;
};

struct Movie {
    int width = 540;
    int height = 960;
    int rate = 30;
    double length = 2.0;
    std::string background = "#000000";
    std::string sound;
    std::vector<Layer> layers;
};

Ease ReadEase(const std::string& name) {
    if (name.empty() || name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "inout") return Ease::InOut;
    if (name == "back") return Ease::Back;
    throw std::runtime_error("an ease is linear, in, out, inout or back, not " + name);
}

double Apply(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Back: {
            constexpr double overshoot = 1.70158;
            const double u = t - 1;
            return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
        }
    }
    return t;
}

std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"')
            escaped += "&quot;";
        else if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else
            escaped += c;
    }
    return escaped;
}

Movie ReadMovie(const std::string& text) {
    const YAML::Node root = YAML::Load(text);
    Movie movie;
    if (root["size"]) {
        movie.width = root["size"][0].as<int>();
        movie.height = root["size"][1].as<int>();
    }
    if (movie.width % 2 || movie.height % 2 || movie.width <= 0 || movie.height <= 0)
        throw std::runtime_error("size must be two even numbers");
    movie.rate = root["rate"].as<int>(movie.rate);
    movie.length = root["length"].as<double>(movie.length);
    movie.background = root["background"].as<std::string>(movie.background);
    movie.sound = root["sound"].as<std::string>("");
    for (const YAML::Node& entry : root["layers"]) {
        Layer layer;
        if (entry["use"]) {
            std::string use = fmt::format(R"(<use href="{}")", Escape(entry["use"].as<std::string>()));
            if (entry["size"]) {
                const float width = entry["size"][0].as<float>();
                const float height = entry["size"][1].as<float>();
                use += fmt::format(R"( x="{}" y="{}" width="{}" height="{}")", -width / 2, -height / 2, width, height);
            }
            layer.markup = use + "/>";
        } else {
            layer.markup = entry["svg"].as<std::string>();
        }
        for (const auto& key : entry["keys"]) {
            Key parsed;
            parsed.time = key.first.as<double>();
            for (const auto& value : key.second) {
                const std::string name = value.first.as<std::string>();
                if (name == "ease") {
                    parsed.ease = ReadEase(value.second.as<std::string>());
                } else if (name == "x" || name == "y" || name == "scale" || name == "rotate" || name == "alpha") {
                    parsed.values[name] = value.second.as<double>();
                } else {
                    throw std::runtime_error("a key sets x, y, scale, rotate, alpha or ease, not " + name);
                }
            }
            layer.keys.push_back(parsed);
        }
        std::ranges::sort(layer.keys, {}, &Key::time);
        movie.layers.push_back(std::move(layer));
    }
    return movie;
}

/// A property's value at `time`: held before its first key and after its last, eased between.
double ValueAt(const Layer& layer, const std::string& name, double time, double fallback) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : layer.keys) {
        if (!key.values.contains(name)) continue;
        if (key.time <= time) before = &key;
        if (key.time > time) {
            after = &key;
            break;
        }
    }
    if (!before && !after) return fallback;
    if (!before) return after->values.at(name);
    if (!after) return before->values.at(name);
    const double t = (time - before->time) / (after->time - before->time);
    const double from = before->values.at(name);
    return from + (after->values.at(name) - from) * Apply(after->ease, t);
}

std::string FrameSvg(const Movie& movie, double time) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" data-space="ui" viewBox="{} {} {} {}" width="{}" height="{}">)",
        -movie.width / 2, -movie.height / 2, movie.width, movie.height, movie.width, movie.height);
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", -movie.width / 2, -movie.height / 2,
                       movie.width, movie.height, movie.background);
    for (const Layer& layer : movie.layers) {
        const double alpha = std::clamp(ValueAt(layer, "alpha", time, 1.0), 0.0, 1.0);
        const double scale = ValueAt(layer, "scale", time, 1.0);
        if (alpha <= 0.001 || std::abs(scale) < 1e-4) continue;
        svg += fmt::format(
            R"svg(<g transform="translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.4f})" opacity="{:.3f}">)svg",
            ValueAt(layer, "x", time, 0.0), ValueAt(layer, "y", time, 0.0), ValueAt(layer, "rotate", time, 0.0), scale,
            alpha);
        svg += layer.markup + "</g>";
    }
    return svg + "</svg>";
}

/// The atlases that the layers name, whose files the movie depends on.
std::set<Path> ArtRead(const Workspace& workspace, const Movie& movie) {
    std::set<Path> read;
    static const std::regex atlas(R"(href="([A-Za-z0-9_]+)#)");
    for (const Layer& layer : movie.layers) {
        for (std::sregex_iterator match(layer.markup.begin(), layer.markup.end(), atlas), end; match != end; ++match) {
            const Path folder = Path(ArtLibrary::kFolder) / (*match)[1].str();
            for (const Path& file : ListFiles(workspace.content / folder)) read.insert(folder / file.filename());
        }
    }
    for (const Path& file : ListFiles(workspace.content / ArtLibrary::kSharedFolder))
        read.insert(Path(ArtLibrary::kSharedFolder) / file.filename());
    return read;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkar-movie-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        m_Path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    const Path& Get() const { return m_Path; }

private:
    Path m_Path;
};

/// Runs ffmpeg, which reads the frames from a pipe.
class Encoder {
public:
    Encoder(const Movie& movie, const Path& sound, const Path& output, const Path& log) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
        const std::vector<std::string> command = {"ffmpeg",
                                                  "-hide_banner",
                                                  "-loglevel",
                                                  "error",
                                                  "-nostdin",
                                                  "-y",
                                                  "-f",
                                                  "rawvideo",
                                                  "-pix_fmt",
                                                  "rgba",
                                                  "-s",
                                                  fmt::format("{}x{}", movie.width, movie.height),
                                                  "-r",
                                                  std::to_string(movie.rate),
                                                  "-i",
                                                  "pipe:0",
                                                  "-i",
                                                  sound.string(),
                                                  "-map",
                                                  "0:v",
                                                  "-map",
                                                  "1:a",
                                                  "-c:v",
                                                  "libx264",
                                                  "-preset",
                                                  "medium",
                                                  "-crf",
                                                  "21",
                                                  "-pix_fmt",
                                                  "yuv420p",
                                                  "-threads",
                                                  "1",
                                                  "-g",
                                                  std::to_string(movie.rate),
                                                  "-c:a",
                                                  "aac",
                                                  "-b:a",
                                                  "128k",
                                                  "-ar",
                                                  "44100",
                                                  "-metadata:s:a:0",
                                                  "language=eng",
                                                  "-t",
                                                  fmt::format("{:.3f}", movie.length),
                                                  "-fflags",
                                                  "+bitexact",
                                                  "-flags",
                                                  "+bitexact",
                                                  "-movflags",
                                                  "+faststart",
                                                  output.string()};
        std::vector<char*> arguments;
        for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int error = posix_spawnp(&m_Child, "ffmpeg", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        if (error != 0) {
            close(ends[1]);
            throw std::runtime_error("cannot run ffmpeg; is it installed?");
        }
        m_Input = ends[1];
    }

    ~Encoder() {
        if (m_Input >= 0) close(m_Input);
        if (m_Child > 0) waitpid(m_Child, nullptr, 0);
    }

    void Write(const Image& frame) {
        std::vector<std::uint8_t> bytes(size_t(frame.Width()) * frame.Height() * 4);
        size_t at = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const Pixel pixel = frame.At(x, y);
                bytes[at++] = pixel.r;
                bytes[at++] = pixel.g;
                bytes[at++] = pixel.b;
                bytes[at++] = 255;
            }
        }
        for (size_t written = 0; written < bytes.size();) {
            const ssize_t done = write(m_Input, bytes.data() + written, bytes.size() - written);
            if (done <= 0) throw std::runtime_error("ffmpeg stopped reading frames");
            written += size_t(done);
        }
    }

    void Finish(const Path& log) {
        close(m_Input);
        m_Input = -1;
        int status = 0;
        waitpid(m_Child, &status, 0);
        m_Child = 0;
        if (status != 0) throw std::runtime_error("ffmpeg failed: " + ReadFile(log));
    }

private:
    pid_t m_Child = 0;
    int m_Input = -1;
};

std::string Encode(const Workspace& workspace, const Path& source, const Movie& movie, const std::string& sound) {
    const ArtLibrary library(workspace.content);
    const ScratchFolder scratch;
    const Path soundFile = scratch.Get() / "sound.wav";
    const Path output = scratch.Get() / "movie.mp4";
    const Path log = scratch.Get() / "log";
    WriteFile(soundFile, sound);
    Encoder encoder(movie, soundFile, output, log);
    const int frames = static_cast<int>(std::lround(movie.length * movie.rate));
    // Drawn a second's worth at a time on the idle cores, and written in order.
    for (int first = 0; first < frames; first += movie.rate) {
        std::vector<Image> batch(static_cast<size_t>(std::min(movie.rate, frames - first)));
        ParallelFor(batch.size(), [&](size_t index) {
            const int frame = first + static_cast<int>(index);
            const SvgFile file(workspace.content / source, FrameSvg(movie, frame / double(movie.rate)));
            const SvgElement root{&file, file.Root()};
            try {
                // Kept by what it shows, so that a changed picture redraws only the frames it appears in.
                const std::string flat = Flattener::Flatten(library, root).text;
                batch[index] = Image::FromPng(workspace.cache.Remember(
                    fmt::format("movie frame {} {}x{} {}", kVersion, movie.width, movie.height, flat),
                    [&] { return Rasterize(flat, movie.width, movie.height).ToPng(); }));
            } catch (const std::invalid_argument& fault) {
                throw BakeError(workspace.content / source, fmt::format("frame {}: {}", frame, fault.what()));
            }
        });
        for (const Image& image : batch) encoder.Write(image);
    }
    encoder.Finish(log);
    return ReadFile(output);
}

}  // namespace

bool MovieRule::Claims(const Path& source) const {
    return source.extension() == ".movie";
}

Products MovieRule::BakeFile(const Workspace& workspace, const Path& source) const {
    const std::string text = ReadFile(workspace.content / source);
    Movie movie;
    try {
        movie = ReadMovie(text);
    } catch (const std::exception& fault) {
        throw BakeError(workspace.content / source, fault.what());
    }
    if (movie.sound.empty()) throw BakeError(workspace.content / source, "a movie needs a sound");

    // The sound is a recipe, as in a .sounds file, with the shared instruments.
    const std::string instruments = ReadFile(workspace.content / kInstruments);
    RecipeReader reader;
    std::istringstream lines(instruments);
    for (std::string line; std::getline(lines, line);) reader.ReadLine(line);
    std::optional<Recipe> recipe;
    try {
        // "-18dB: layers" sets the level, as after a recipe's name.
        const std::string_view joint = movie.sound.starts_with('-') ? " " : ": ";
        recipe = reader.ReadLine(source.stem().string() + std::string(joint) + movie.sound);
    } catch (const std::exception& fault) {
        throw BakeError(workspace.content / source, std::string("sound: ") + fault.what());
    }
    if (!recipe) throw BakeError(workspace.content / source, "the sound is no recipe");

    Products products;
    products.alsoRead = ArtRead(workspace, movie);
    products.alsoRead.insert(kInstruments);
    const std::string sound =
        workspace.cache.Remember(fmt::format("sound {}\n{}", Studio::kVersion, recipe->Fingerprint()), [&] {
            const Studio studio;
            return studio.Encode(studio.Record(*recipe), "wav");
        });

    std::string fingerprint = fmt::format("movie {}\n{}\n", kVersion, text);
    for (const Path& read : products.alsoRead) fingerprint += ReadFile(workspace.content / read);
    fingerprint += sound;
    products.files[source.parent_path() / (source.stem().string() + ".mp4")] =
        workspace.cache.Remember(fingerprint, [&] { return Encode(workspace, source, movie, sound); });
    products.files[source.parent_path() / (source.stem().string() + ".wav")] = sound;
    return products;
}

}  // namespace Bake
