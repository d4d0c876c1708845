#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Path texts, with "/" between their parts. Nothing here touches the disk.
namespace Engine::Path {

/// An absolute `second` replaces `first`, so check names that come from outside.
std::string Combine(std::string_view first, std::string_view second);
template <class... Rest>
std::string Combine(std::string_view first, std::string_view second, std::string_view third, const Rest&... rest) {
    return Combine(Combine(first, second), third, rest...);
}

std::string DirectoryName(std::string_view path);
std::string FileName(std::string_view path);
std::string FileNameWithoutExtension(std::string_view path);
/// With its dot, or empty.
std::string Extension(std::string_view path);
/// An empty extension takes the old one off.
std::string ChangeExtension(std::string_view path, std::string_view extension);

}  // namespace Engine::Path

/// The disk. A failure throws IOException (FileNotFound for a missing file) with the path and the system's reason.
namespace Engine::Files {

bool Exists(std::string_view file);
bool DirectoryExists(std::string_view folder);
std::int64_t Size(std::string_view file);
/// In bytes, on the volume that holds the path or would hold it.
std::int64_t FreeSpace(std::string_view path);

/// Full paths in ordinal order; none for a missing folder.
std::vector<std::string> ListFiles(std::string_view folder, bool isRecursive = false);
std::vector<std::string> ListDirectories(std::string_view folder);

std::string ReadAllBytes(std::string_view file);
/// The same without a UTF-8 byte order mark.
std::string ReadAllText(std::string_view file);

/// Replaces the file in one step, making its folder if need be. Whatever fails, and even if the power goes, the
/// file holds either all of its old content or all of the new.
void Write(std::string_view file, std::string_view bytes);
/// Not atomic: for logs.
void Append(std::string_view file, std::string_view bytes);
/// Both replace the target as Write does.
void Copy(std::string_view from, std::string_view to);
void Move(std::string_view from, std::string_view to);
/// Renames a file that cannot be used to "<file>.damaged" (numbered when that is taken), and returns the new path.
std::string SetAside(std::string_view file);

/// With its parents.
void CreateDirectory(std::string_view folder);
/// Neither minds that the target is missing.
void Delete(std::string_view file);
void DeleteDirectory(std::string_view folder);

enum class Step { Read, CreateDirectory, Open, Write, Sync, Rename, Delete };

/// For tests: called before each step, which it can fail by throwing, or by ending the process.
void SetFaultHook(std::function<void(Step step, const std::string& path)> hook);
/// For tests: tells FreeSpace in place of the volume, until it is set to nullptr.
void SetFreeSpaceHook(std::function<std::int64_t(const std::string& path)> hook);

}  // namespace Engine::Files
