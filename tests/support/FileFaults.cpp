/*
 * Simulates storage failures by hooking into the steps of the file layer and throwing, killing or
 * spoiling data at a chosen moment. Before sees each step ahead of its execution, counts those
 * that belong to the watched file and decides whether the fault strikes. Damage handles the faults
 * that alter the finished bytes. There is one hook for the whole file layer, and the destructor
 * clears it, so two of these must not overlap.
 */
#include "support/FileFaults.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace {

namespace Files = Engine::Files;
// The order must match the FileFault enumerators: Describe indexes with the enum value and
// ParseFileFault casts the index back, so Kill is 0 and Empty is 6.
constexpr std::string_view kNames[] = {"kill", "full-disk", "folder", "no-permission", "truncation", "flip", "empty"};

}  // namespace

std::string Describe(FileFault fault) {
    return std::string(kNames[static_cast<int>(fault)]);
}

std::optional<FileFault> ParseFileFault(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        if (kNames[i] == name) return static_cast<FileFault>(i);
    }
    return std::nullopt;
}

bool IsAtBytes(FileFault fault) {
    return fault == FileFault::Truncation || fault == FileFault::Flip;
}

FileFaults::FileFaults(FileFault fault, std::string file, FaultPoint point, std::function<void()> kill)
    : m_Fault(fault), m_File(std::move(file)), m_Draft(m_File + ".tmp"), m_Point(point), m_Kill(std::move(kill)) {
    Files::SetFaultHook([this](Files::Step step, const std::string& path) { Before(static_cast<int>(step), path); });
}

FileFaults::~FileFaults() {
    Files::SetFaultHook(nullptr);
}

// A write of the file is the writing of its draft, which then takes the file's place.
void FileFaults::Before(int number, const std::string& path) {
    const auto step = static_cast<Files::Step>(number);
    const auto refuse = [&] {
        m_IsStruck = true;
        throw Engine::IOException(fmt::format("Could not open \"{}\": Permission denied.", path));
    };
    if (m_IsReadForbidden && step == Files::Step::Read && path == m_File) refuse();
    if (m_Watcher && step == Files::Step::Open) m_Watcher(path);
    const bool isOfFile = path == m_Draft || (step == Files::Step::Rename && path == m_File);
    if (!isOfFile) {
        // A full disk is not limited to the watched file: once it has struck, writes to other
        // files fail too.
        if (m_IsFull && step == Files::Step::Write) throw Engine::IOException("No space left on device");
        return;
    }
    // An open of the draft starts a new write, so the later steps of that write see the same
    // number.
    if (step == Files::Step::Open) ++m_Writes;
    const bool isHere = m_Writes == m_Point.number;
    // The step count runs on across writes and is not reset at an open. It stands left of the &&
    // so that it advances for every step, whatever the fault.
    if (++m_Steps == m_Point.number && m_Fault == FileFault::Kill) {
        m_IsStruck = true;
        m_Kill();
    }
    if (step == Files::Step::Open && isHere) {
        if (m_Fault == FileFault::FullDisk) m_IsStruck = m_IsFull = true;
        if (m_Fault == FileFault::Folder) {
            m_IsStruck = true;
            std::error_code ignored;
            // Errors are ignored because the file may not exist yet; the folder is made in its
            // place either way.
            std::filesystem::remove(m_File, ignored);
            std::filesystem::create_directories(m_File, ignored);
        }
    }
    // Uses >= rather than isHere, so permission stays lost for every later write as well.
    if (m_Fault == FileFault::NoPermission && step == Files::Step::Open && m_Writes >= m_Point.number) refuse();
    if (m_IsFull && step == Files::Step::Write) throw Engine::IOException("No space left on device");
    // Just before the rename the draft is complete, so the spoiled bytes are what takes the file's
    // place.
    if (step == Files::Step::Rename && isHere) Damage(m_Draft);
}

void FileFaults::Damage(const std::string& draft) {
    if (!IsAtBytes(m_Fault) && m_Fault != FileFault::Empty) return;
    std::ifstream input(draft, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(input), {}};
    // An offset past the data leaves the draft alone and the fault unstruck, which IsStruck tells
    // the caller. With 10 bytes, a truncation at 9 keeps nine of them and one at 10 does nothing.
    if (m_Fault != FileFault::Empty && m_Point.offset >= bytes.size()) return;
    m_IsStruck = true;
    if (m_Fault == FileFault::Flip) {
        // Flips the lowest bit, so the length stays the same and the byte is sure to differ: 'a'
        // (0x61) becomes 0x60.
        bytes[m_Point.offset] ^= 0x01;
    } else {
        bytes.resize(m_Fault == FileFault::Empty ? 0 : m_Point.offset);
    }
    std::ofstream(draft, std::ios::binary | std::ios::trunc) << bytes;
}
