/*
 * Reads, writes and lists files for the baker, and finds the line numbers for its error messages.
 * WriteFile and ListFiles depend on each other's naming: drafts start with a dot, which the
 * listing skips.
 */
#include "bake/pipeline/Files.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/pipeline/BakeError.h"

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    // Made absolute first, since a bare file name has no parent folder to create.
    const Path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    // The draft sits beside its target so that the rename stays within one file system. The thread
    // id keeps writers apart: thread 41 writes a.png through .a.png.41.
    const Path draft = folder / fmt::format(".{}.{}", file.filename().string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows up in the check below, before the old file
    // is replaced.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw BakeError(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;

    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        if (entry->path().filename().native().starts_with('.')) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void CheckUtf8(const Path& file, std::string_view text) {
    const char* end = nullptr;
    // A zero byte fails this check as well.
    if (!g_utf8_validate_len(text.data(), text.size(), &end)) {
        throw BakeError(file, LineAt(text, end - text.data()), "not UTF-8");
    }
}

}  // namespace Bake
