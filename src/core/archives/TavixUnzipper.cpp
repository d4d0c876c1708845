/*
 * A coroutine walks the archive's entries in order, checks where each would land, and streams its
 * bytes through one buffer into an output file. The registered component and the completion event
 * live in app state, where the static accessors reach them. Awake claims that slot and OnDestroy
 * gives it up. A failure to open, read or write is logged and ends the routine early, leaving the
 * archive and whatever was already unpacked in place, and no event is raised.
 */
#include "core/archives/TavixUnzipper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/pausing/StoppableCoroutine.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct UnzipperState {
    Ref<TavixUnzipper> instance;
    Event<const std::string&, const std::string&> unzipComplete;
};

UnzipperState& State() {
    return AppState<UnzipperState>();
}

// The archive is opened read-only, so there are no changes to save and discarding is enough to
// close it.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
// An entry must close before its archive. Its reader is declared in a scope inside the archive's,
// so that order holds on every way out, even if the routine is destroyed while it waits.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using ArchiveReader = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryReader = std::unique_ptr<zip_file_t, EntryCloser>;

/// An output file, written straight through so that every chunk is on disk when it is counted.
class OutputFile {
public:
    explicit OutputFile(const fs::path& path) {
        // A link already standing at that name is never followed.
        m_Descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        // A throw from the constructor skips the destructor, so an invalid descriptor is never
        // passed to close.
        if (m_Descriptor < 0) throw std::runtime_error("cannot write " + path.string());
        m_Path = path.string();
    }
    // Each object owns its descriptor; a copy would close it a second time.
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { ::close(m_Descriptor); }

    void Write(const char* data, size_t length) {
        while (length > 0) {
            // The system may take fewer bytes than it is offered. If it takes 1000 of 4096, the
            // next round offers the remaining 3096.
            const ssize_t written = ::write(m_Descriptor, data, length);
            if (written < 0) throw std::runtime_error("cannot write " + m_Path);
            data += written;
            length -= static_cast<size_t>(written);
        }
    }

private:
    int m_Descriptor = -1;
    std::string m_Path;
};

// Compares whole path parts, not text: "/data/package/a" is not inside "/data/pack", though the
// strings share a prefix. The folder counts as inside itself. Both paths must already be
// normalized, since ".." is compared like any other name.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

/// The zip format keeps the entry's unix mode in the high half of its outer attributes.
bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // An entry without readable attributes is treated as no link. It is then written as an
    // ordinary file, for the routine never creates links.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Attributes of 0xA1FF0000 shift down to 0xA1FF, which is mode 0120777, a link. The high half
    // is read as a mode only for entries marked as made on unix.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Looks at the folders only: ".git/config" is hidden, "docs/.keep" is not. A ".." among the
// folders also starts with a dot, so "../a" is passed over here, before the check that would log a
// warning.
bool IsInHiddenFolder(const fs::path& relative) {
    const fs::path folder = relative.parent_path();
    return std::ranges::any_of(folder, [](const fs::path& part) { return part.string().starts_with('.'); });
}

std::string ArchiveError(zip_t* archive) {
    return archive ? zip_strerror(archive) : "unknown";
}

}  // namespace

ENGINE_CLASS(TavixUnzipper, Component);

void TavixUnzipper::Describe(Fields<TavixUnzipper>& fields) {
    fields.Optional("m_DataWriteBufferSize", &TavixUnzipper::m_DataWriteBufferSize);
    fields.Optional("m_NumTimesToWriteBeforeYielding", &TavixUnzipper::m_NumTimesToWriteBeforeYielding);
}

// The new component registers itself in Awake, so the state is read again after the object is
// made.
Ref<TavixUnzipper> TavixUnzipper::Instance() {
    if (!State().instance) GameObject::Create(std::string(GAMEOBJECT_NAME))->AddComponent<TavixUnzipper>();
    return State().instance;
}

Event<const std::string&, const std::string&>& TavixUnzipper::onUnzipComplete() {
    return State().unzipComplete;
}

// A second component stays on its object unregistered, and Instance goes on returning the first.
void TavixUnzipper::Awake() {
    if (State().instance) {
        Log::Error("-- Cannot create more than 1 instance of TavixUnzipper");
        return;
    }
    State().instance = this;
    DontDestroyOnLoad(GetGameObject());
}

void TavixUnzipper::OnDestroy() {
    // The destruction of an unregistered duplicate must not drop the handlers or the slot of the
    // registered one.
    if (State().instance != this) return;
    StopAllRoutines();
    State().unzipComplete.Clear();
    State().instance = nullptr;
}

void TavixUnzipper::Unzip(const std::string& filePath, const std::string& id) {
    MonoBehaviourExtensions::StartStoppableCoroutine(this, UnzipRoutine(filePath, id), false);
}

// Only two bytes are compared, so a file that passes may still fail to open in Unzip. A missing
// file, or one shorter than two bytes, gives false.
bool TavixUnzipper::IsZipFile(const std::string& filePath) {
    std::FILE* file = std::fopen(filePath.c_str(), "rb");
    if (!file) return false;
    char signature[2] = {};
    const size_t read = std::fread(signature, 1, 2, file);
    std::fclose(file);
    return read == 2 && signature[0] == 'P' && signature[1] == 'K';
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine TavixUnzipper::UnzipRoutine(std::string filePath, std::string id) {
    const fs::path archivePath(filePath);
    const std::string archiveName = archivePath.stem().string();
    // For "/data/pack.zip" the name is "pack", the target folder "/data/pack" and the prefix
    // "pack/".
    const std::string topFolder = archiveName + "/";
    std::error_code ignored;
    const fs::path targetFolder = archivePath.parent_path() / archiveName;
    fs::create_directories(targetFolder, ignored);
    // Resolved once, links and all, so that every entry is measured against the real folder.
    const fs::path realTarget = fs::weakly_canonical(targetFolder, ignored);

    int error = 0;
    ArchiveReader archive(zip_open(filePath.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        Log::Error("Cannot unzip {}: {}", filePath, zip_error_strerror(&details));
        zip_error_fini(&details);
        co_return;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // At least one byte, because a read into an empty buffer returns 0, which the loop below takes
    // for the end of the entry. The size is fixed here for the whole archive, while the number of
    // chunks is read afresh as the writing goes on.
    std::vector<char> buffer(static_cast<size_t>(std::max(1, m_DataWriteBufferSize)));

    for (zip_int64_t index = 0; index < count; ++index) {
        // Each entry costs at least one frame, skipped ones included, so 300 entries take 300
        // frames or more.
        co_await WaitForNextFrame();
        const char* rawName = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), 0);
        if (!rawName) {
            Log::Error("Cannot unzip {}: {}", filePath, ArchiveError(archive.get()));
            co_return;
        }
        std::string name = rawName;
        // Keeps an archive that wraps its content in a folder of its own name from nesting it
        // twice: "pack/img/a.png" becomes "img/a.png". The entry "pack/" itself becomes empty and
        // counts as a folder.
        if (name.starts_with(topFolder)) name.erase(0, topFolder.size());
        const bool isFolder = name.empty() || name.ends_with('/');
        const fs::path relative(name);
        const fs::path entryPath = (targetFolder / relative).lexically_normal();
        if (IsInHiddenFolder(relative)) continue;
        // Absolute names, steps up and existing links that lead out all land outside the real folder.
        if (relative.is_absolute() || !IsInside(entryPath, targetFolder.lexically_normal()) ||
            !IsInside(fs::weakly_canonical(entryPath, ignored), realTarget)) {
            Log::Warning("Skipped the entry {} of {}: it leads out of {}", rawName, filePath, targetFolder.string());
            continue;
        }
        if (IsLink(archive.get(), static_cast<zip_uint64_t>(index))) {
            Log::Warning("Skipped the entry {} of {}: links are not unpacked", rawName, filePath);
            continue;
        }

        // A file's folders may have no entries of their own, so they are made here. An error is
        // dropped, but if a file's folder is missing, opening the output fails and is reported.
        fs::create_directories(isFolder ? entryPath : entryPath.parent_path(), ignored);
        if (isFolder) continue;

        // Stays empty when the entry succeeds. By the time a reason is logged, the output and the
        // entry are both closed.
        std::string failure;
        try {
            EntryReader entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
            if (!entry) throw std::runtime_error(ArchiveError(archive.get()));
            // Opened before the first read, so an empty entry still yields an empty file.
            OutputFile output(entryPath);
            // With 4 chunks of 4096 bytes, the first frame writes 4. The fifth waits and then
            // refills the counter without using it up, so each later full frame writes 5, or 20480
            // bytes. The count starts anew with every entry.
            int chunksLeft = std::max(1, m_NumTimesToWriteBeforeYielding);
            while (true) {
                const zip_int64_t length = zip_fread(entry.get(), buffer.data(), buffer.size());
                if (length < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
                if (length == 0) break;
                if (chunksLeft == 0) {
                    // The chunk in hand waits over the frame boundary and opens the next frame's writing.
                    co_await WaitForNextFrame();
                    chunksLeft = std::max(1, m_NumTimesToWriteBeforeYielding);
                } else {
                    --chunksLeft;
                }
                output.Write(buffer.data(), static_cast<size_t>(length));
            }
        } catch (const std::exception& exception) {
            failure = exception.what();
        }
        if (!failure.empty()) {
            Log::Error("Cannot unzip {}: {}", filePath, failure);
            co_return;
        }
    }

    // The archive is closed before its file is deleted, and the handlers run last, when the
    // unpacking and cleanup are over. Errors in the cleanup do not hold back the event.
    archive.reset();
    fs::remove_all(targetFolder / "__MACOSX", ignored);
    fs::remove(archivePath, ignored);
    onUnzipComplete().Raise(filePath, id);
}
