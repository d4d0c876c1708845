/*
 * Wraps the file system so that failures arrive as FileNotFound or IOException with the action and
 * path in the message. Whole-file writes go to a draft that is synced and then renamed over the
 * target, while reads and appends work on the file itself. OpenFile owns a descriptor for one
 * operation, and Check turns error codes into exceptions. Two global hooks can stand in for the
 * disk: one is called before the steps that touch files, the other replaces the free-space figure.
 */
#include "engine/assets/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"

namespace Engine {

namespace fs = std::filesystem;

namespace Path {

std::string Combine(std::string_view first, std::string_view second) {
    // Appending an empty path would leave a trailing slash, "saves/" for "saves". An absolute
    // second path replaces the first altogether.
    return second.empty() ? fs::path(first) : fs::path(first) / second;
}

std::string DirectoryName(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string FileName(std::string_view path) {
    return fs::path(path).filename();
}

std::string FileNameWithoutExtension(std::string_view path) {
    return fs::path(path).stem();
}

std::string Extension(std::string_view path) {
    // The dot is included: ".gz" for "a.tar.gz", whose stem is "a.tar". A name such as ".hidden"
    // has no extension.
    return fs::path(path).extension();
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    return fs::path(path).replace_extension(extension);
}

}  // namespace Path

namespace Files {
namespace {

std::function<void(Step, const std::string&)> g_FaultHook;
std::function<std::int64_t(const std::string&)> g_FreeSpaceHook;

// Called ahead of the step itself, so a hook that throws keeps the step from happening and its
// exception takes the same way out as a real failure.
void Begin(Step step, std::string_view path) {
    if (g_FaultHook) g_FaultHook(step, std::string(path));
}

void Check(std::error_code error, std::string_view action, std::string_view path) {
    if (!error) return;
    const std::string message = fmt::format("Could not {} \"{}\": {}.", action, path, error.message());
    if (error == std::errc::no_such_file_or_directory) throw FileNotFound(message);
    throw IOException(message);
}

class OpenFile {
public:
    OpenFile(std::string_view path, int flags) : m_Path(path) {
        // A failed open throws from the constructor, so the destructor never sees an invalid
        // descriptor. O_CLOEXEC keeps the descriptor out of programs started later, and 0600 lets
        // only the owner read and write a newly created file.
        m_Descriptor = Retry("open", [&] { return open(m_Path.c_str(), flags | O_CLOEXEC, 0600); });
    }
    // A copy would close the same descriptor twice. OpenForWriting can still return one by value,
    // as the object is built directly in the caller's place.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(m_Descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        // A count of 0 means the end of the file and ends the loop.
        while (const auto count = Retry("read", [&] { return read(m_Descriptor, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            Begin(Step::Write, m_Path);
            // The system may take fewer bytes than offered: if it takes 4096 of 10000, the next
            // round offers the remaining 5904. The hook therefore runs once a round, not once a
            // file.
            bytes.remove_prefix(Retry("write", [&] { return write(m_Descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() {
        Begin(Step::Sync, m_Path);
        Retry("write", [&] { return fsync(m_Descriptor); });
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Retry(std::string_view action, Call call) {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            // A call interrupted by a signal is simply made again; for other errors Check throws,
            // which ends the loop.
            if (errno != EINTR) Check({errno, std::generic_category()}, action, m_Path);
        }
    }

    std::string m_Path;
    int m_Descriptor = -1;
};

OpenFile OpenForWriting(std::string_view file, int mode) {
    CreateDirectory(Path::DirectoryName(file));
    Begin(Step::Open, file);
    return OpenFile(file, O_WRONLY | O_CREAT | mode);
}

template <class Iterator>
std::vector<std::string> ListEntries(std::string_view folder, fs::file_type type) {
    std::vector<std::string> paths;
    if (!DirectoryExists(folder)) return paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        // Kept apart from the loop's error, so that an entry whose status cannot be read is
        // skipped instead of ending the listing.
        std::error_code brokenLink;
        if (entry->status(brokenLink).type() == type) paths.push_back(entry->path());
    }
    Check(error, "list", folder);
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool Exists(std::string_view file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool DirectoryExists(std::string_view folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::int64_t Size(std::string_view file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    Check(error, "measure", file);
    return static_cast<std::int64_t>(size);
}

std::int64_t FreeSpace(std::string_view path) {
    if (g_FreeSpaceHook) return g_FreeSpaceHook(std::string(path));
    // The path need not exist yet. For "saves/a/b" with only "saves" present, the walk up ends at
    // "saves", and a relative path with no existing part falls back to the current folder.
    fs::path folder = path;
    while (!DirectoryExists(folder.native()) && folder.has_relative_path()) folder = folder.parent_path();
    std::error_code error;
    const fs::space_info space = fs::space(folder.empty() ? "." : folder, error);
    Check(error, "measure", path);
    return static_cast<std::int64_t>(space.available);
}

std::vector<std::string> ListFiles(std::string_view folder, bool isRecursive) {
    return isRecursive ? ListEntries<fs::recursive_directory_iterator>(folder, fs::file_type::regular)
                       : ListEntries<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListDirectories(std::string_view folder) {
    return ListEntries<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::string ReadAllBytes(std::string_view file) {
    Begin(Step::Read, file);
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::string ReadAllText(std::string_view file) {
    // The copy is made while the bytes that were read are still alive, before the temporary ends
    // with this statement.
    return std::string(Strings::WithoutByteOrderMark(ReadAllBytes(file)));
}

// Until the rename, the old file keeps its content, so a failure while writing the draft leaves it
// as it was. The draft lies in the same folder, which keeps the rename within one file system.
void Write(std::string_view file, std::string_view bytes) {
    if (file.empty()) throw IOException("Could not write a file: its path is empty.");
    const std::string draft = std::string(file) + ".tmp";
    try {
        OpenFile output = OpenForWriting(draft, O_TRUNC);
        output.WriteAll(bytes);
        // Otherwise the rename could reach the disk before the content does.
        output.Sync();
        Move(draft, file);
    } catch (...) {
        // Calls unlink directly, since Delete runs the hook and can throw, which would replace the
        // error being reported.
        unlink(draft.c_str());
        throw;
    }
}

void Append(std::string_view file, std::string_view bytes) {
    OpenForWriting(file, O_APPEND).WriteAll(bytes);
}

void Copy(std::string_view from, std::string_view to) {
    Write(to, ReadAllBytes(from));
}

void Move(std::string_view from, std::string_view to) {
    CreateDirectory(Path::DirectoryName(to));
    Begin(Step::Rename, to);
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "move", from);
}

// Numbers the name until it is free, because a rename would overwrite an earlier one:
// "save.damaged" comes first, then "save.damaged2".
std::string SetAside(std::string_view file) {
    std::string target = fmt::format("{}.damaged", file);
    for (int number = 2; Exists(target); ++number) target = fmt::format("{}.damaged{}", file, number);
    Move(file, target);
    return target;
}

void CreateDirectory(std::string_view folder) {
    // A bare file name has an empty folder part, which needs no creating. The hook runs only when
    // there is something to create.
    if (folder.empty() || DirectoryExists(folder)) return;
    Begin(Step::CreateDirectory, folder);
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "create", folder);
}

void Delete(std::string_view file) {
    Begin(Step::Delete, file);
    std::error_code error;
    // A file that is already gone is not an error here, so deleting twice is quiet.
    fs::remove(file, error);
    Check(error, "delete", file);
}

void DeleteDirectory(std::string_view folder) {
    Begin(Step::Delete, folder);
    std::error_code error;
    fs::remove_all(folder, error);
    Check(error, "delete", folder);
}

void SetFaultHook(std::function<void(Step, const std::string&)> hook) {
    g_FaultHook = std::move(hook);
}

void SetFreeSpaceHook(std::function<std::int64_t(const std::string&)> hook) {
    g_FreeSpaceHook = std::move(hook);
}

}  // namespace Files
}  // namespace Engine
