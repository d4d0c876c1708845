#pragma once

#include "persistence/json/JSONFile.h"

namespace TavixStudios::JsonUtilities::JSONFileExtensions {

/// Members named ":hash" are ignored at every depth, so a document that was only signed anew is unchanged.
bool IsEqualByValue(const JSONFile& a, const JSONFile& b);
bool IsEqualByValue(const Engine::Value& a, const Engine::Value& b);

/// A copy that shares nothing with the original.
JSONFile Clone(const JSONFile& document);

/// Writes indented text. Nothing happens for an empty path or a document that was never read.
void WriteFile(const JSONFile& document, std::string_view path);

}  // namespace TavixStudios::JsonUtilities::JSONFileExtensions
