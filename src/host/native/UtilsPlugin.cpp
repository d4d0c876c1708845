// The desktop's native utilities: the machine's own storage, uptime, country and version facts, files inside the data
// folder, and store pages in the browser. What a desktop has no use for answers as a phone without it would.

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Browser.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/GameObject.h"

namespace Host {
namespace {

namespace fs = std::filesystem;
using Engine::List;
using Engine::Value;

// Registers the answers to the calls the game makes on one native class, from disk figures to
// files and store pages. A single initialiser near the end binds each method name to a small
// handler, and the helpers above it do the work that needs more than a line. Handlers take their
// arguments by position from a list and return a Value. They read the platform when they are
// called, not when they are registered. File handlers that take a folder and a name pass both
// through InDataFolder before they touch the disk.
constexpr std::string_view kUtils = "com.NativeUtilities.Utils.Utils";

const Engine::Platform& Here() {
    return Engine::Platform::Current();
}

/// Storage is counted on the disk that holds the player's data.
std::optional<struct statvfs> DataDisk() {
    // A data folder that does not exist yet cannot be measured, so the loop climbs to the nearest
    // parent that does: for a missing /home/a/share/game it may settle on /home/a/share. With no
    // data folder set, the temporary folder's disk is counted.
    fs::path folder = Here().dataFolder.empty() ? fs::temp_directory_path() : fs::path(Here().dataFolder);
    std::error_code error;
    // The root is its own parent path, so the last test keeps the climb from looping there. A
    // relative path with no parent left also ends it.
    while (!fs::exists(folder, error) && folder.has_parent_path() && folder != folder.parent_path())
        folder = folder.parent_path();
    struct statvfs disk {};
    // The disk is empty on failure, which both space handlers turn into 0.
    if (statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    return disk;
}

/// Inside the data folder only: a path that climbs out of it names nothing.
std::optional<fs::path> InDataFolder(const std::string& folder, const std::string& name) {
    // Both paths are made canonical first, so that ".." steps and links in the existing part are
    // resolved before they are compared. With the root /data, the folder "saves" and the name
    // "../../x", the path becomes /x, which differs from the root at its second component and is
    // refused.
    const fs::path root = fs::weakly_canonical(Here().dataFolder);
    // Joining an absolute path would replace the root, so a leading slash is taken off the folder:
    // "/saves" means "saves" under the root.
    const fs::path path = fs::weakly_canonical(root / fs::path(folder).relative_path() / name);
    // The comparison goes component by component, so /data2 does not pass for a path inside /data,
    // as it would with a plain text prefix.
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    // An empty data folder is refused by its own test, since a root without components has nothing
    // to mismatch and would match any path.
    if (Here().dataFolder.empty() || rootEnd != root.end()) return std::nullopt;
    return path;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // the same as an empty file.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// "fr_CA" is "CA"; a locale without a region has no country.
std::string Country() {
    const std::string& locale = Here().systemLocale;
    const size_t separator = locale.find_first_of("_-");
    if (separator == std::string::npos) return "";
    const std::string region = locale.substr(separator + 1, 2);
    // A numeric region is no country: "es_419" is cut to "41" and answers "", as does "fr_" with
    // nothing after the separator. The cast is needed because isalpha is undefined for negative
    // char values.
    return region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) ? region : "";
}

// The arguments are the file's name, its folder among the assets and the destination path, in that
// order. The result is empty on success and the system's error text otherwise.
std::string CopyFromAssets(const List& arguments) {
    const fs::path source = fs::path(Here().assetsFolder) / arguments.at(1).ToString() / arguments.at(0).ToString();
    const fs::path destination = arguments.at(2).ToString();
    std::error_code error;
    fs::create_directories(destination.parent_path(), error);
    // This call overwrites the error left by create_directories, so the answer tells only whether
    // the copy itself worked. An existing destination is replaced.
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    return error ? error.message() : "";
}

void Register(std::string_view method, Engine::NativeBridge::Method answer) {
    Engine::Detail::RegisterNativeMethod(kUtils, method, std::move(answer));
}

// The lambda runs as the program's static objects are initialised, which registers every handler
// without a call from elsewhere. The constant exists only to have an initialiser.
const bool kIsAnswered = [] {
    Register("GetDeviceFreeSpace", [](const List&) -> Value {
        const auto disk = DataDisk();
        // Blocks are counted in units of f_frsize, and f_bavail leaves out those reserved for
        // privileged users. Both factors are widened first: 1,000,000 blocks of 4,096 bytes make
        // 4,096,000,000, too much for 32 bits.
        return disk ? static_cast<std::int64_t>(disk->f_bavail) * static_cast<std::int64_t>(disk->f_frsize) : 0;
    });
    Register("GetTotalDeviceSpace", [](const List&) -> Value {
        const auto disk = DataDisk();
        return disk ? static_cast<std::int64_t>(disk->f_blocks) * static_cast<std::int64_t>(disk->f_frsize) : 0;
    });
    Register("GetDeviceArchitecture", [](const List&) -> Value { return Engine::SystemInfo::ProcessorType(); });
    // The number is answered as text, so build 42 gives "42".
    Register("GetApplicationVersionCode",
             [](const List&) -> Value { return std::to_string(Engine::Application::BuildNumber()); });
    Register("GetApplicationVersion", [](const List&) -> Value { return Engine::Application::Version(); });
    Register("GetApplicationName", [](const List&) -> Value { return Engine::Application::ProductName(); });
    // The maker's other games are not installed beside this one on a desktop.
    Register("GetInstalledApps", [](const List&) -> Value { return std::string(); });
    Register("IsAppInstalled", [](const List&) -> Value { return false; });
    Register("IsYouTubeAppOnDevice", [](const List&) -> Value { return false; });
    Register("GetDeviceName", [](const List&) -> Value { return Engine::SystemInfo::DeviceModel(); });
    Register("GetDeviceCameraAvailability", [](const List&) -> Value { return 0; });
    Register("CheckIfPrimaryCameraAvailable", [](const List&) -> Value { return false; });
    Register("GetDeviceAPILevel", [](const List&) -> Value { return 0; });
    Register("GetDeviceAPICodename", [](const List&) -> Value { return Engine::SystemInfo::OperatingSystem(); });
    Register("GetDeviceVolume", [](const List&) -> Value { return 1.0f; });
    Register("DeviceHasMicrophone", [](const List&) -> Value { return false; });
    Register("GetDeviceAudioSource", [](const List&) -> Value {
        return Here().audio == Engine::AudioMode::Device ? std::string("Speaker") : std::string("None");
    });
    Register("GetExternalStorageDirectory", [](const List&) -> Value { return Here().dataFolder; });
    Register("PersistentDataPath", [](const List&) -> Value { return Here().dataFolder; });
    // A refused path, a missing file and an empty file all answer "". HasInternalFile tells them
    // apart.
    Register("RetrieveLocalFile", [](const List& arguments) -> Value {
        const auto path = InDataFolder(arguments.at(0).ToString(), arguments.at(1).ToString());
        return path ? ReadFile(*path) : std::string();
    });
    Register("HasInternalFile", [](const List& arguments) -> Value {
        const auto path = InDataFolder(arguments.at(0).ToString(), arguments.at(1).ToString());
        std::error_code error;
        // The error overload makes a failed lookup answer false instead of throwing. A folder of
        // that name is also false.
        return path && fs::is_regular_file(*path, error);
    });
    Register("CreateLocalFile", [](const List& arguments) -> Value {
        const auto path = InDataFolder(arguments.at(0).ToString(), arguments.at(1).ToString());
        if (!path) return false;
        std::error_code error;
        fs::create_directories(path->parent_path(), error);
        // An existing file is emptied before the new text goes in, so nothing of a longer old text
        // remains.
        std::ofstream file(*path, std::ios::binary | std::ios::trunc);
        file << arguments.at(2).ToString();
        // Output is buffered, so without the flush a full disk would show only after the answer
        // was given. The stream's state also covers a file that could not be opened.
        return static_cast<bool>(file.flush());
    });
    Register("getUserCountry", [](const List&) -> Value { return Country(); });
    Register("GetDeviceUptime",
             [](const List&) -> Value { return static_cast<std::int64_t>(Here().clock->Uptime() * 1000.0); });
    // The argument is taken as a whole path, whereas getAssetList joins its argument to the assets
    // folder.
    Register("fileExistsInStreamingAssets", [](const List& arguments) -> Value {
        std::error_code error;
        return fs::is_regular_file(arguments.at(0).ToString(), error);
    });
    Register("getAssetList", [](const List& arguments) -> Value {
        const fs::path folder = fs::path(Here().assetsFolder) / arguments.at(0).ToString();
        std::error_code error;
        // A missing folder answers a null value, while an existing empty one answers an empty
        // list.
        if (!fs::is_directory(folder, error)) return Value();
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename());
        // Directory iteration has no defined order, so sorting keeps the answer the same from run
        // to run. The names include subfolders, but not what is inside them.
        std::ranges::sort(names);
        return List(names.begin(), names.end());
    });
    Register("OpenGoogleStoreWithURL", [](const List& arguments) -> Value {
        Engine::Browser::Open(arguments.at(0).ToString());
        return {};
    });
    // The address is the second argument here, but the first in OpenGoogleStoreWithURL.
    Register("OpenStore", [](const List& arguments) -> Value {
        Engine::Browser::Open(arguments.at(1).ToString());
        return {};
    });
    Register("MoveFileFromApkToDisk", [](const List& arguments) -> Value { return CopyFromAssets(arguments); });
    // A desktop build carries its expansion content among its assets.
    Register("MoveFileFromObbToDisk", [](const List& arguments) -> Value { return CopyFromAssets(arguments); });
    Register("ShowSpinner", [](const List&) -> Value { return {}; });
    Register("HideSystemUI", [](const List&) -> Value { return {}; });
    // No advertising identifier leaves a game for children: the answer is the empty one of a phone that withholds it.
    Register("GetAndroidAdvertisingID", [](const List& arguments) -> Value {
        // The answer travels as a message to the object and method that the caller names, not as
        // the return value. Without such an object nothing is sent.
        if (const auto target = Engine::GameObject::Find(arguments.at(0).ToString()))
            target->SendMessage(arguments.at(1).ToString(), std::string());
        return {};
    });
    Register("clearAllData", [](const List&) -> Value {
        std::error_code error;
        // Only the contents go and the folder itself stays. Removal errors are collected in the
        // variable, so an entry that cannot be removed does not stop the others.
        for (const auto& entry : fs::directory_iterator(Here().dataFolder, error)) fs::remove_all(entry.path(), error);
        Engine::Log::Warning("The game's data has been wiped.");
        return {};
    });
    Register("TriggerAndroidBackButton", [](const List&) -> Value {
        // The press needs its release, or the key would count as held from then on.
        Engine::InputFeed::Current().Key(Engine::KeyCode::Escape, true);
        Engine::InputFeed::Current().Key(Engine::KeyCode::Escape, false);
        return {};
    });
    Register("OpenSettings", [](const List&) -> Value {
        Engine::Log::Info("The desktop has no settings page for the game.");
        return {};
    });
    return true;
}();

}  // namespace
}  // namespace Host
