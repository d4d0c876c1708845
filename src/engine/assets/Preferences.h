#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

/// Small values that outlive the application, kept in the data folder. A key holds one int, float or text, and a read
/// of another type gives the fallback. Changes reach the disk at Save(), which the application calls when it pauses
/// and when it quits. Each save writes the file in one step and then its backup. A file that cannot be read is set
/// aside, and the store starts from the backup, or else empty. Main thread only.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The value in the type it was stored with; null for a missing key.
Value Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file if anything changed. On failure it returns false, logging an error only for the first of a run of
/// failures; the old file stays, and the changes wait for the next call. With a saver set, the saver does it.
bool Save();

/// The file and its backup. Each holds a checksum of its values, so that damage that still reads as JSON shows.
enum class Copy { File, Backup };

/// For the owner of other files that must be saved with the preferences, in an order of its own: while it is set,
/// Save() calls the saver instead, which writes the copies by WriteCopy().
void SetSaver(std::function<bool()> saver);
/// The values that the copy on the disk holds; none for a copy that is missing or cannot be read.
std::optional<Table> ReadCopy(Copy copy);
/// Writes the values into that copy alone, unless it holds them already. Throws IOException, and the copy then
/// stays as it was and waits for the next call.
void WriteCopy(Copy copy);
/// Both copies hold the values.
bool IsSaved();
/// Takes the values that a copy held, in place of those that the launch read.
void Restore(Table values);

std::string FilePath();

}  // namespace Engine::Preferences
