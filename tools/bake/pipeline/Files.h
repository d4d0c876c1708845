#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// Throws BakeError when the file cannot be read.
std::string ReadFile(const Path& file);

/// Makes the folders on the way. A reader sees the old file or the whole new one, never a part of it.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file under `folder`, sorted, without hidden files and folders. None when the folder is missing.
std::vector<Path> ListFiles(const Path& folder);

/// The line, counted from 1, that holds the byte at `offset`.
int LineAt(std::string_view text, size_t offset);

/// Throws BakeError "not UTF-8" with the line of the first byte that is not.
void CheckUtf8(const Path& file, std::string_view text);

}  // namespace Bake
