#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// The codec of every document, save file and server reply; its leniencies and its number and string forms are part
/// of those formats. Objects are Engine::Table, arrays Engine::List, and every number is a double. Main thread only.
namespace TavixStudios::JsonUtilities::TavixJson {

/// Reads the first value and ignores what follows it. Commas may be missing or repeated. Null on failure.
Engine::Value jsonDecode(std::string_view json);

/// Beside a Value's own kinds it takes enumerations, vectors of numbers or texts, sets of texts, and maps or pair
/// lists from text to text or Value. Nothing when the tree holds anything else.
std::optional<std::string> jsonEncode(const Engine::Value& value, bool humanReadable = false,
                                      bool sortKeysAlphabetically = false);

/// Indents compact text by four spaces a level.
std::string jsonFormat(std::string_view json);

bool lastDecodeSuccessful();
/// Where the last decoding gave up, in UTF-16 code units, or -1.
int getLastErrorIndex();
/// The text around that place.
std::string getLastErrorSnippet();

}  // namespace TavixStudios::JsonUtilities::TavixJson

namespace TavixStudios::JsonUtilities::TavixJsonExtensions {

/// Compact text; empty when the value cannot be written.
std::string toJson(const Engine::Value& table, bool sortKeysAlphabetically = false);
/// An empty table for anything but an object.
Engine::Table hashtableFromJson(std::string_view json);
std::optional<Engine::List> arrayListFromJson(std::string_view json);
bool isValidJson(std::string_view json);

}  // namespace TavixStudios::JsonUtilities::TavixJsonExtensions
