// The desktop's answer to the phone's movie player plugin: every setting is kept, and the movie plays in
// DesktopMoviePlayer.
#include <filesystem>

#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "host/movie/DesktopMoviePlayer.h"

using namespace Engine;

namespace Host {
namespace {

constexpr std::string_view kClass = "com.NativeMoviePlayer.MoviePlayerController";

DesktopMoviePlayer::Settings& Settings() {
    return DesktopMoviePlayer::CurrentSettings();
}

// Accepts 0 to 13 and throws on anything else before writing, so a bad index cannot touch memory
// beyond the array.
Value SetBooleanVariable(const List& arguments) {
    const int index = arguments.at(0).As<int>();
    if (index < 0 || index >= DesktopMoviePlayer::VARIABLE_COUNT) {
        throw ArgumentOutOfRange(fmt::format("there is no movie player variable {}", index));
    }
    Settings().variables[static_cast<size_t>(index)] = arguments.at(1).As<bool>();
    return {};
}

// Read when a movie starts, so a change does not affect the delay of one already playing.
Value SetDelayValue(const List& arguments) {
    Settings().delayMilliseconds = arguments.at(0).As<int>();
    return {};
}

// Reaches the playing movie at once. Asking for the instance creates the player if there is none
// yet, so a missing prefab already throws here.
Value SetVolume(const List& arguments) {
    Settings().volume = arguments.at(0).ToFloat();
    DesktopMoviePlayer::Instance()->ApplyVolume();
    return {};
}

// Any number is accepted. The player reads it each frame, and those without a case of their own
// fit the whole picture in.
Value SetScale(const List& arguments) {
    Settings().scale = arguments.at(0).As<int>();
    return {};
}

// The name is looked up when a movie starts, to watch the host, and again at its end, to send the
// report.
Value SetHostObjectName(const List& arguments) {
    Settings().hostObjectName = arguments.at(0).As<std::string>();
    return {};
}

// A second play replaces the first.
Value PlayFromAsset(const List& arguments) {
    DesktopMoviePlayer::Instance()->Play(arguments.at(0).As<std::string>(), arguments.at(1).As<std::string>());
    return {};
}

Value PlayURL(const List& arguments) {
    // The empty sound path leaves the movie with its own sound.
    DesktopMoviePlayer::Instance()->Play(arguments.at(0).As<std::string>(), {});
    return {};
}

// Resolves relative paths against the same folder as the player does. A folder is not a match, and
// the error code turns a failed file query into false instead of an exception.
Value AssetExists(const List& arguments) {
    const std::filesystem::path path = arguments.at(0).As<std::string>();
    std::error_code error;
    const std::filesystem::path file = path.is_absolute() ? path : Application::StreamingAssetsPath() / path;
    return std::filesystem::is_regular_file(file, error);
}

ENGINE_NATIVE_METHOD(kClass, "SetBooleanVariable", &SetBooleanVariable);
ENGINE_NATIVE_METHOD(kClass, "SetDelayValue", &SetDelayValue);
ENGINE_NATIVE_METHOD(kClass, "SetVolume", &SetVolume);
ENGINE_NATIVE_METHOD(kClass, "SetScale", &SetScale);
ENGINE_NATIVE_METHOD(kClass, "SetHostObjectName", &SetHostObjectName);
ENGINE_NATIVE_METHOD(kClass, "PlayFromAsset", &PlayFromAsset);
ENGINE_NATIVE_METHOD(kClass, "PlayURL", &PlayURL);
ENGINE_NATIVE_METHOD(kClass, "AssetExists", &AssetExists);

}  // namespace
}  // namespace Host
