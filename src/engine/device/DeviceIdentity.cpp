/*
 * Finds the device's identifier once, when the AppState entry is built, and serves that text
 * afterwards. A valid file in the data folder wins. Otherwise the identifier is derived from the
 * platform's seed, from the machine's own id or, failing both, at random, and then written back.
 * File errors are logged and not passed on, so a caller gets an identifier even when nothing can
 * be stored.
 */
#include "engine/device/DeviceIdentity.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Files.h"
#include "engine/base/AppState.h"
#include "engine/base/Crypto.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"

namespace Engine::DeviceIdentity {
namespace {

constexpr std::size_t kLength = 32;
/// An identifier is one short line: a larger file is damage, and not worth the time it takes to read.
constexpr std::int64_t kLargestFile = 4096;

// A missing, oversized or unreadable file comes back as the same empty string, so callers need
// only one test for having nothing to use.
std::string ReadIfPresent(std::string_view file) {
    try {
        if (!Files::Exists(file)) return "";
        if (const std::int64_t size = Files::Size(file); size > kLargestFile) {
            Log::Error("\"{}\" is damaged: it holds {} bytes, far more than an identifier.", file, size);
            return "";
        }
        return Strings::Trim(Files::ReadAllText(file));
    } catch (const IOException& error) {
        Log::Exception(error);
        return "";
    }
}

// Checks the length and the digits, so a shortened or edited file is not taken for an identifier.
// Capital digits pass too.
bool IsIdentifier(std::string_view text) {
    return text.size() == kLength && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string Derive() {
    // The seed goes before the machine's id, so a virtual platform with seed 1 derives the same
    // identifier on any machine.
    const auto seed = Platform::Current().seed;
    const std::string machine = seed ? std::to_string(*seed) : ReadIfPresent("/etc/machine-id");
    // A random identifier cannot be derived again: it outlives this run only if the write in
    // Identity succeeds.
    if (machine.empty()) return Guid::NewGuid().ToString("N");
    // The machine's own identifier is confidential, so only a digest of it is used.
    return Crypto::ToHex(Crypto::Sha256("device identity " + machine)).substr(0, kLength);
}

struct Identity {
    Identity() {
        const std::string& folder = Platform::Current().dataFolder;
        const std::string file = folder.empty() ? "" : Path::Combine(folder, "device-id");
        text = ReadIfPresent(file);
        if (IsIdentifier(text)) return;
        if (!text.empty())
            Log::Error("\"{}\" is damaged: it holds no identifier of {} hexadecimal digits.", file, kLength);

        text = Derive();
        try {
            // What occupies the path, folder or damaged file, is set aside before the write, so
            // its content is kept instead of overwritten.
            if (Files::DirectoryExists(file)) {
                Log::Error("A folder was in the place of the device's identifier \"{}\", and is set aside.", file);
                Files::SetAside(file);
            }
            if (Files::Exists(file)) Files::SetAside(file);
            // With no data folder the path is empty and nothing is stored. If the write throws,
            // text already holds the derived identifier and serves this run.
            if (!file.empty()) Files::Write(file, text);
        } catch (const IOException& error) {
            Log::Exception(error);
        }
    }

    std::string text;
};

}  // namespace

const std::string& UniqueIdentifier() {
    return AppState<Identity>().text;
}

}  // namespace Engine::DeviceIdentity
