#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What can go wrong with one file of the data folder at one of its writes. A kill ends the process at a step of a
/// write; a full disk fails every write from that one on, a folder is put in the file's place, and without permission
/// the file cannot be opened any more; the last three let the write seem to succeed and leave the file cut short at a
/// byte, with that byte changed, or empty.
enum class FileFault { Kill, FullDisk, Folder, NoPermission, Truncation, Flip, Empty };

std::string Describe(FileFault fault);
/// "kill", "full-disk", "folder", "no-permission", "truncation", "flip" or "empty".
std::optional<FileFault> ParseFileFault(std::string_view name);
/// The faults that strike at a byte of the write.
bool IsAtBytes(FileFault fault);

/// Where a fault strikes: at the step (a kill) or the write (the others) of that number among those of the file, and
/// for a truncation or a flip at that byte.
struct FaultPoint {
    int number = 1;
    std::size_t offset = 0;
};

/// Injects the fault through the file layer's seam for as long as it lives.
class FileFaults {
public:
    /// `kill` ends the process; the fault has struck by then.
    FileFaults(FileFault fault, std::string file, FaultPoint point, std::function<void()> kill);
    FileFaults(const FileFaults&) = delete;
    ~FileFaults();

    bool IsStruck() const { return m_IsStruck; }
    /// Also every read of the file fails, as in the launch after a loss of permission.
    void ForbidReads() { m_IsReadForbidden = true; }
    /// Called with the path of every file that is opened for writing, before any fault strikes there.
    void WatchWrites(std::function<void(const std::string& path)> watcher) { m_Watcher = std::move(watcher); }

private:
    void Before(int step, const std::string& path);
    void Damage(const std::string& draft);

    FileFault m_Fault;
    std::string m_File;
    std::string m_Draft;
    FaultPoint m_Point;
    std::function<void()> m_Kill;
    std::function<void(const std::string& path)> m_Watcher;
    int m_Steps = 0;
    int m_Writes = 0;
    bool m_IsStruck = false;
    bool m_IsFull = false;
    bool m_IsReadForbidden = false;
};
