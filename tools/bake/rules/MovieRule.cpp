#include "bake/rules/MovieRule.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <numbers>
#include <regex>
#include <span>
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
constexpr int kVersion = 3;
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
    float width = 0, height = 0;  // of a picture that keeps within them, around the origin; 0 when not known
    int line = 1;                 // where it begins in the movie's file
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

/// The value at `key`, or `fallback` where there is none; a value of the wrong kind is an error.
template <class T>
T ReadOr(const YAML::Node& map, const char* key, T fallback) {
    const YAML::Node value = map[key];
    return value ? value.as<T>() : fallback;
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
    movie.rate = ReadOr(root, "rate", movie.rate);
    movie.length = ReadOr(root, "length", movie.length);
    if (movie.rate <= 0 || !(movie.length > 0)) throw std::runtime_error("rate and length must be above 0");
    movie.background = ReadOr(root, "background", movie.background);
    movie.sound = ReadOr(root, "sound", std::string());
    for (const YAML::Node& entry : root["layers"]) {
        Layer layer;
        layer.line = entry.Mark().line + 1;
        if (entry["use"]) {
            std::string use = fmt::format(R"(<use href="{}")", Escape(entry["use"].as<std::string>()));
            if (entry["size"]) {
                const float width = entry["size"][0].as<float>();
                const float height = entry["size"][1].as<float>();
                use += fmt::format(R"( x="{}" y="{}" width="{}" height="{}")", -width / 2, -height / 2, width, height);
                layer.width = width;
                layer.height = height;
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

/// A layer drawn once, without its place: plain SVG that stands on its own, placed by wrapping it.
struct FlatLayer {
    std::string body;  // what lies inside the root element
    std::string digest;
};

/// What a frame lays over its background: a layer drawn in one place, or one tile of a layer that only moves.
struct Piece {
    const FlatLayer* layer = nullptr;
    std::string transform;  // of a layer drawn in place; empty for a tile
    PixelRect area;    // what is drawn, in pixels of the frame for a layer in place, of the layer's plane for a tile
    int x = 0, y = 0;  // where the area's top left lands in the frame
    double alpha = 1.0;

    /// What is drawn, for the bake cache; the same drawing is one piece in any frame.
    std::string Recipe(const Movie& movie) const {
        return fmt::format("movie piece {} {}x{} {} {} {} {} {} {}", kVersion, movie.width, movie.height, layer->digest,
                           transform, area.x, area.y, area.width, area.height);
    }
};

using Frame = std::vector<Piece>;

/// `line` is where the markup begins in the movie's file, which errors name.
FlatLayer FlattenLayer(const ArtLibrary& library, const Path& location, const Movie& movie, const std::string& markup,
                       int line) {
    const SvgFile file(
        location, fmt::format(R"({}<svg xmlns="http://www.w3.org/2000/svg" data-space="ui" )"
                              R"(viewBox="{} {} {} {}" width="{}" height="{}">{}</svg>)",
                              std::string(size_t(std::max(line - 1, 0)), '\n'), -movie.width / 2, -movie.height / 2,
                              movie.width, movie.height, movie.width, movie.height, markup));
    const std::string flat = Flattener::Flatten(library, {&file, file.Root()}).text;
    const size_t open = flat.find('>');
    const size_t close = flat.rfind("</svg>");
    if (!flat.starts_with("<svg") || open == std::string::npos || close == std::string::npos || close < open)
        throw std::logic_error("a flattened drawing is not one svg element");
    std::string body = flat.substr(open + 1, close - open - 1);
    std::string digest = Digest(body);
    return {std::move(body), std::move(digest)};
}

/// Shading and outlines reach this far beyond a picture's box, or a tile's edge, in pixels.
constexpr int kMargin = 24;

/// The pixels of the frame that a layer of known size covers in a place, or none.
PixelRect AreaOf(const Movie& movie, const Layer& layer, double x, double y, double rotate, double scale) {
    if (layer.width <= 0 || layer.height <= 0) return {0, 0, movie.width, movie.height};
    const double turn = rotate * std::numbers::pi / 180;
    const double halfWidth = (std::abs(std::cos(turn)) * layer.width + std::abs(std::sin(turn)) * layer.height) / 2;
    const double halfHeight = (std::abs(std::sin(turn)) * layer.width + std::abs(std::cos(turn)) * layer.height) / 2;
    const double middleX = x + movie.width / 2.0;
    const double middleY = y + movie.height / 2.0;
    const int left = std::max(0, static_cast<int>(std::floor(middleX - std::abs(scale) * halfWidth)) - kMargin);
    const int top = std::max(0, static_cast<int>(std::floor(middleY - std::abs(scale) * halfHeight)) - kMargin);
    const int right =
        std::min(movie.width, static_cast<int>(std::ceil(middleX + std::abs(scale) * halfWidth)) + kMargin);
    const int bottom =
        std::min(movie.height, static_cast<int>(std::ceil(middleY + std::abs(scale) * halfHeight)) + kMargin);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

/// The pixels that a layer of known size covers in its own place, at the middle of the frame, whether or not the
/// frame holds them all.
PixelRect BoxOf(const Movie& movie, const Layer& layer) {
    const int left = static_cast<int>(std::floor((movie.width - layer.width) / 2.0)) - kMargin;
    const int top = static_cast<int>(std::floor((movie.height - layer.height) / 2.0)) - kMargin;
    const int right = static_cast<int>(std::ceil((movie.width + layer.width) / 2.0)) + kMargin;
    const int bottom = static_cast<int>(std::ceil((movie.height + layer.height) / 2.0)) + kMargin;
    return {left, top, right - left, bottom - top};
}

/// The pieces of each frame, the background first. A layer that is only moved is drawn in tiles and moved by whole
/// pixels, so that its drawings serve every frame it moves through: in its box when its size is known, else in tiles.
std::vector<Frame> PlaceFrames(const Movie& movie, const std::vector<FlatLayer>& layers) {
    const FlatLayer& background = layers.back();
    const int count = static_cast<int>(std::lround(movie.length * movie.rate));
    std::vector<Frame> frames(static_cast<size_t>(count));
    for (int frame = 0; frame < count; ++frame) {
        const double time = frame / double(movie.rate);
        Frame& pieces = frames[static_cast<size_t>(frame)];
        pieces.push_back({.layer = &background, .transform = "none", .area = {0, 0, movie.width, movie.height}});
        for (size_t index = 0; index < movie.layers.size(); ++index) {
            const Layer& layer = movie.layers[index];
            const double alpha = std::clamp(ValueAt(layer, "alpha", time, 1.0), 0.0, 1.0);
            const double scale = ValueAt(layer, "scale", time, 1.0);
            if (alpha <= 0.001 || std::abs(scale) < 1e-4) continue;
            const double x = ValueAt(layer, "x", time, 0.0);
            const double y = ValueAt(layer, "y", time, 0.0);
            const double rotate = ValueAt(layer, "rotate", time, 0.0);
            const std::string turn = fmt::format("rotate({:.2f}) scale({:.4f})", rotate, scale);
            if (turn != "rotate(0.00) scale(1.0000)" && turn != "rotate(-0.00) scale(1.0000)") {
                const PixelRect area = AreaOf(movie, layer, x, y, rotate, scale);
                if (area.width == 0 || area.height == 0) continue;
                pieces.push_back({.layer = &layers[index],
                                  .transform = fmt::format("translate({:.2f} {:.2f}) {}", x, y, turn),
                                  .area = area,
                                  .x = area.x,
                                  .y = area.y,
                                  .alpha = alpha});
                continue;
            }
            const int left = static_cast<int>(std::lround(x));
            const int top = static_cast<int>(std::lround(y));
            if (layer.width > 0 && layer.height > 0) {
                // A picture of known size is drawn once in its box, wherever it is moved.
                const PixelRect box = BoxOf(movie, layer);
                pieces.push_back({.layer = &layers[index],
                                  .transform = "none",
                                  .area = box,
                                  .x = left + box.x,
                                  .y = top + box.y,
                                  .alpha = alpha});
                continue;
            }
            // The tiles that cover the frame, counted from the layer's origin at the frame's top left.
            const auto first = [](int shift, int size) { return static_cast<int>(std::floor(-shift / double(size))); };
            const auto last = [](int shift, int size) {
                return static_cast<int>(std::floor((size - 1 - shift) / double(size)));
            };
            for (int row = first(top, movie.height); row <= last(top, movie.height); ++row) {
                for (int column = first(left, movie.width); column <= last(left, movie.width); ++column) {
                    pieces.push_back({.layer = &layers[index],
                                      .area = {column * movie.width, row * movie.height, movie.width, movie.height},
                                      .x = left + column * movie.width,
                                      .y = top + row * movie.height,
                                      .alpha = alpha});
                }
            }
        }
    }
    return frames;
}

/// The drawing of a piece, cut to what shows, with the place of its top left from the piece's.
struct Drawing {
    int x = 0, y = 0;
    Image image;
    bool isOpaque = false;  // every pixel covers what lies under it
};

std::string Draw(const Movie& movie, const Piece& piece) {
    // A tile is drawn larger and cut down, so that shading near its edge sees what lies beyond.
    const int margin = piece.transform.empty() ? kMargin : 0;
    const PixelRect& area = piece.area;
    const int width = area.width + 2 * margin;
    const int height = area.height + 2 * margin;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}" )"
        R"(preserveAspectRatio="none">)",
        area.x - movie.width / 2 - margin, area.y - movie.height / 2 - margin, width, height, width, height);
    if (piece.transform.empty() || piece.transform == "none") {
        svg += piece.layer->body;
    } else {
        svg += fmt::format(R"svg(<g transform="{}">{}</g>)svg", piece.transform, piece.layer->body);
    }
    const Image full = Rasterize(svg + "</svg>", width, height);
    PixelRect shown = full.VisibleBounds(0);
    const int right = std::min(shown.x + shown.width, width - margin);
    const int bottom = std::min(shown.y + shown.height, height - margin);
    shown.x = std::max(shown.x, margin);
    shown.y = std::max(shown.y, margin);
    shown.width = std::max(right - shown.x, 1);
    shown.height = std::max(bottom - shown.y, 1);
    Image cut(shown.width, shown.height);
    cut.Paste(full, shown, 0, 0, 0, Edge::Clamp);
    return fmt::format("{} {}\n", shown.x - margin, shown.y - margin) + cut.ToPng();
}

Drawing ReadDrawing(const std::string& bytes) {
    Drawing drawing;
    const size_t end = bytes.find('\n');
    if (end == std::string::npos || std::sscanf(bytes.c_str(), "%d %d", &drawing.x, &drawing.y) != 2)
        throw std::runtime_error("a kept movie drawing is damaged; delete the bake cache");
    drawing.image = Image::FromPng(std::string_view(bytes).substr(end + 1));
    const Pixel* pixels = drawing.image.Row(0);
    drawing.isOpaque = std::all_of(pixels, pixels + size_t(drawing.image.Width()) * drawing.image.Height(),
                                   [](const Pixel& pixel) { return pixel.a == 255; });
    return drawing;
}

/// Lays `drawing` at (x, y) over the opaque `frame`, `alpha` of it showing.
void Lay(Image& frame, const Drawing& drawing, int x, int y, double alpha) {
    const int share = static_cast<int>(std::lround(alpha * 256));
    const int left = x + drawing.x;
    const int top = y + drawing.y;
    const Image& image = drawing.image;
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(image.Width(), frame.Width() - left);
    if (firstColumn >= endColumn) return;
    for (int row = std::max(0, -top); row < image.Height() && top + row < frame.Height(); ++row) {
        const Pixel* over = image.Row(row) + firstColumn;
        Pixel* under = frame.Row(top + row) + left + firstColumn;
        if (drawing.isOpaque && share == 256) {
            // The road and the background, which cover the whole frame.
            std::copy(over, over + (endColumn - firstColumn), under);
            continue;
        }
        for (int column = firstColumn; column < endColumn; ++column, ++over, ++under) {
            const int cover = over->a * share >> 8;
            if (cover == 0) continue;
            if (cover == 255) {
                *under = {over->r, over->g, over->b, 255};
                continue;
            }
            const auto mix = [cover](int top, int bottom) {
                return static_cast<uint8_t>((top * cover + bottom * (255 - cover) + 127) / 255);
            };
            *under = {mix(over->r, under->r), mix(over->g, under->g), mix(over->b, under->b), 255};
        }
    }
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

/// Runs ffmpeg, which reads raw frames from a pipe when it is told to.
class Ffmpeg {
public:
    Ffmpeg(const std::vector<std::string>& options, const Path& log) : m_Log(log) {
        int ends[2];
        // Closed on exec: an encoder started meanwhile on another thread must not hold this pipe open, or this one
        // would never see the end of its frames.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
        std::vector<std::string> command = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
        command.insert(command.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // An encoder that stops early must fail the write with the reason in its log, not end the baker with a
        // signal; the encoder itself keeps the signal's usual meaning.
        static std::once_flag quietPipes;
        std::call_once(quietPipes, [] { std::signal(SIGPIPE, SIG_IGN); });
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t usual;
        sigemptyset(&usual);
        sigaddset(&usual, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &usual);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        const int error = posix_spawnp(&m_Child, "ffmpeg", &actions, &attributes, arguments.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        if (error != 0) {
            close(ends[1]);
            throw std::runtime_error("cannot run ffmpeg; is it installed?");
        }
        m_Input = ends[1];
    }

    ~Ffmpeg() {
        if (m_Input >= 0) close(m_Input);
        if (m_Child > 0) waitpid(m_Child, nullptr, 0);
    }

    /// The frame's pixels go as they are, as red, green, blue and alpha bytes.
    void Write(const Image& frame) {
        static_assert(sizeof(Pixel) == 4);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.Row(0));
        const size_t size = size_t(frame.Width()) * frame.Height() * sizeof(Pixel);
        for (size_t written = 0; written < size;) {
            const ssize_t done = write(m_Input, bytes + written, size - written);
            if (done <= 0) throw std::runtime_error("ffmpeg stopped reading frames: " + ReadFile(m_Log));
            written += size_t(done);
        }
    }

    void Finish() {
        close(m_Input);
        m_Input = -1;
        int status = 0;
        waitpid(m_Child, &status, 0);
        m_Child = 0;
        if (status != 0) throw std::runtime_error("ffmpeg failed: " + ReadFile(m_Log));
    }

private:
    Path m_Log;
    pid_t m_Child = 0;
    int m_Input = -1;
};

/// Every second of a movie starts with a key frame and is encoded on its own, so that seconds kept from an earlier
/// bake join those encoded now.
const std::vector<std::string>& VideoOptions() {
    static const std::vector<std::string> options = {
        "-c:v",     "libx264", "-preset", "veryfast",  "-crf",   "21",        "-pix_fmt", "yuv420p",
        "-threads", "1",       "-fflags", "+bitexact", "-flags", "+bitexact", "-f",       "mp4"};
    return options;
}

std::string FrameKey(const Movie& movie, const Frame& frame) {
    std::string key;
    for (const Piece& piece : frame)
        key += fmt::format("{} {} {} {:.3f}\n", Digest(piece.Recipe(movie)), piece.x, piece.y, piece.alpha);
    return key;
}

using Drawings = std::map<std::string, Drawing>;

/// Draws the pieces that no earlier bake kept, all at once so that every idle core takes some, and reads the others.
Drawings DrawPieces(const Workspace& workspace, const Path& source, const Movie& movie,
                    const std::map<std::string, const Piece*>& distinct) {
    std::vector<std::pair<std::string, const Piece*>> pieces(distinct.begin(), distinct.end());
    std::vector<Drawing> drawings(pieces.size());
    ParallelFor(pieces.size(), [&](size_t index) {
        const auto& [recipe, piece] = pieces[index];
        try {
            drawings[index] = ReadDrawing(workspace.cache.Remember(recipe, [&] { return Draw(movie, *piece); }));
        } catch (const std::invalid_argument& fault) {
            throw BakeError(workspace.content / source, fmt::format("a layer cannot be drawn: {}", fault.what()));
        }
    });
    Drawings byRecipe;
    for (size_t index = 0; index < pieces.size(); ++index)
        byRecipe.emplace(std::move(pieces[index].first), std::move(drawings[index]));
    return byRecipe;
}

/// Lays the drawn pieces of each frame and encodes them.
std::string EncodeSecond(const Movie& movie, std::span<const Frame> frames, const Drawings& drawings) {
    const ScratchFolder scratch;
    const Path output = scratch.Get() / "second.mp4";
    std::vector<std::string> options = {"-f",       "rawvideo",
                                        "-pix_fmt", "rgba",
                                        "-s",       fmt::format("{}x{}", movie.width, movie.height),
                                        "-r",       std::to_string(movie.rate),
                                        "-i",       "pipe:0",
                                        "-g",       std::to_string(movie.rate)};
    options.insert(options.end(), VideoOptions().begin(), VideoOptions().end());
    options.push_back(output.string());
    Ffmpeg encoder(options, scratch.Get() / "log");
    Image image(movie.width, movie.height);
    for (const Frame& frame : frames) {
        for (const Piece& piece : frame) Lay(image, drawings.at(piece.Recipe(movie)), piece.x, piece.y, piece.alpha);
        encoder.Write(image);
    }
    encoder.Finish();
    return ReadFile(output);
}

/// The sound as a movie carries it, kept apart, so that a changed picture does not encode it again.
std::string EncodeSound(const Workspace& workspace, const std::string& sound) {
    return workspace.cache.Remember(fmt::format("movie sound {}\n{}", kVersion, Digest(sound)), [&] {
        const ScratchFolder scratch;
        WriteFile(scratch.Get() / "sound.wav", sound);
        const Path output = scratch.Get() / "sound.m4a";
        Ffmpeg encoder({"-i", (scratch.Get() / "sound.wav").string(), "-c:a", "aac", "-b:a", "128k", "-ar", "44100",
                        "-fflags", "+bitexact", "-flags", "+bitexact", "-f", "mp4", output.string()},
                       scratch.Get() / "log");
        encoder.Finish();
        return ReadFile(output);
    });
}

/// Joins the seconds and gives them their sound, as `EncodeSound` made it.
std::string Join(const Movie& movie, const std::vector<std::string>& seconds, const std::string& sound) {
    const ScratchFolder scratch;
    std::string list;
    for (size_t index = 0; index < seconds.size(); ++index) {
        const Path second = scratch.Get() / fmt::format("{}.mp4", index);
        WriteFile(second, seconds[index]);
        list += fmt::format("file '{}'\n", second.string());
    }
    WriteFile(scratch.Get() / "seconds.txt", list);
    WriteFile(scratch.Get() / "sound.m4a", sound);
    const Path output = scratch.Get() / "movie.mp4";
    Ffmpeg joiner({"-f",
                   "concat",
                   "-safe",
                   "0",
                   "-i",
                   (scratch.Get() / "seconds.txt").string(),
                   "-i",
                   (scratch.Get() / "sound.m4a").string(),
                   "-map",
                   "0:v",
                   "-map",
                   "1:a",
                   "-c",
                   "copy",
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
                   output.string()},
                  scratch.Get() / "log");
    joiner.Finish();
    return ReadFile(output);
}

std::string Encode(const Workspace& workspace, const Path& source, const Movie& movie, const std::string& sound) {
    const ArtLibrary library(workspace.content);
    std::vector<FlatLayer> layers;
    try {
        for (const Layer& layer : movie.layers)
            layers.push_back(FlattenLayer(library, workspace.content / source, movie, layer.markup, layer.line));
        layers.push_back(
            FlattenLayer(library, workspace.content / source, movie,
                         fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", -movie.width / 2,
                                     -movie.height / 2, movie.width, movie.height, Escape(movie.background)),
                         1));
    } catch (const std::invalid_argument& fault) {
        throw BakeError(workspace.content / source, fault.what());
    }
    const std::vector<Frame> frames = PlaceFrames(movie, layers);

    // A second is kept by what its frames show, so a changed picture re-encodes only the seconds it appears in. The
    // pieces of those seconds are drawn before any is encoded, so that a second that shows many drawings new to it
    // does not draw them alone while the others wait.
    const size_t count = (frames.size() + size_t(movie.rate) - 1) / size_t(movie.rate);
    std::vector<std::string> recipes(count);
    for (size_t second = 0; second < count; ++second) {
        recipes[second] = fmt::format("movie second {} {}x{} {} {}\n", kVersion, movie.width, movie.height, movie.rate,
                                      fmt::join(VideoOptions(), " "));
        for (size_t frame = second * size_t(movie.rate); frame < std::min(frames.size(), (second + 1) * movie.rate);
             ++frame)
            recipes[second] += FrameKey(movie, frames[frame]);
    }
    std::string recipe = fmt::format("movie {} {:.3f}\n{}\n", kVersion, movie.length, Digest(sound));
    for (const std::string& second : recipes) recipe += Digest(second) + "\n";
    return workspace.cache.Remember(recipe, [&] {
        const auto shown = [&](size_t second) {
            const size_t first = second * size_t(movie.rate);
            return std::span<const Frame>(frames.data() + first, std::min(frames.size() - first, size_t(movie.rate)));
        };
        std::vector<std::string> seconds(count);
        std::vector<size_t> missing;
        std::map<std::string, const Piece*> pieces;
        for (size_t second = 0; second < count; ++second) {
            if (std::optional<std::string> kept = workspace.cache.Find(recipes[second])) {
                seconds[second] = *std::move(kept);
                continue;
            }
            missing.push_back(second);
            for (const Frame& frame : shown(second)) {
                for (const Piece& piece : frame) pieces.emplace(piece.Recipe(movie), &piece);
            }
        }
        const Drawings drawings = DrawPieces(workspace, source, movie, pieces);
        ParallelFor(missing.size(), [&](size_t index) {
            const size_t second = missing[index];
            seconds[second] =
                workspace.cache.Remember(recipes[second], [&] { return EncodeSecond(movie, shown(second), drawings); });
        });
        return Join(movie, seconds, EncodeSound(workspace, sound));
    });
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

    products.files[source.parent_path() / (source.stem().string() + ".mp4")] = Encode(workspace, source, movie, sound);
    products.files[source.parent_path() / (source.stem().string() + ".wav")] = sound;
    return products;
}

}  // namespace Bake
