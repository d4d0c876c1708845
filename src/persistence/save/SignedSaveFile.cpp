/*
 * Keeps the save document in memory as one table and guards it with a SHA-256 signature over its
 * version, its data and salts. Loading computes the signature of what was read and compares it
 * with the embedded one before the content is taken over; saving computes it anew and writes it
 * along with the data. Values are brought into a stable form as they are stored, because the
 * signature must come out the same once the file has been read back. Listeners hear of loads,
 * saves and changed keys through the events.
 */
#include "persistence/save/SignedSaveFile.h"

#include <cmath>

#include "core/logging/Detavix.h"
#include "core/tables/HashtableExtensions.h"
#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Base64.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/InvalidSignatureException.h"
#include "persistence/save/SaltTokens.h"

namespace TavixStudios::SaveManagerModule::FileStorage {
namespace {

using Engine::Table;
using Engine::Value;
using Extensions::HashtableExtensions::GetValue;
namespace TavixJson = JsonUtilities::TavixJson;

constexpr std::string_view kSigned = Format::Signed::KEY;
constexpr std::string_view kVersion = Format::Signed::Version::KEY;
constexpr std::string_view kData = Format::Signed::Data::KEY;
constexpr std::string_view kSignature = Format::Signature::KEY;
constexpr int kCurrentVersion = Format::Signed::Version::VALUE;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Returns a pointer into the document itself, through which Store, Remove and SetSignedData make
// their changes. It is null when either level is missing or is not a table.
Table* GetSignedDataHashtable(const Table& content) {
    const Table* signedPart = content.Get(kSigned).TryAs<Table>();
    return signedPart ? signedPart->Get(kData).TryAs<Table>() : nullptr;
}

int GetVersion(const Table& content) {
    const Table* signedPart = content.Get(kSigned).TryAs<Table>();
    // A document without a signed part gives -1, and a signed part without a version gives 0, so
    // neither is taken for version 1.
    return signedPart ? GetValue(*signedPart, kVersion, 0) : -1;
}

/// In canonical Base64.
std::optional<std::string> GetEmbeddedSignature(const Table& content) {
    // Decoding and encoding again gives the digest the same spelling that ComputeSignature
    // produces, so the two can be compared as text. A signature that is missing, empty or not
    // Base64 gives no value.
    const std::string digest = Engine::Base64::TryDecode(content.Get(kSignature, "")).value_or("");
    return digest.empty() ? std::nullopt : std::optional(Engine::Base64::Encode(digest));
}

/// Version 1 signed its fractions in a form that did not survive being read back.
bool NeedsUpgrade(const Table& content) {
    const Table* data = GetSignedDataHashtable(content);
    return data && GetVersion(content) == 1 && std::ranges::any_of(data->Values(), &Value::IsNumber);
}

/// The text as it will read back from the file, which the signature must be made from.
std::string WellFormed(std::string_view text) {
    return Engine::Strings::FromUtf32(Engine::Strings::ToUtf32(text));
}

std::string HashText(const Value& value) {
    // Numbers go through double, so an int 3 and a double 3.0 yield the same text, and it does not
    // matter which type comes back from the JSON.
    return value.IsNumber() || value.IsEnum() ? Engine::ToText(value.ToDouble(), "R") : value.ToString();
}

template <class T>
T Read(const Table& content, std::string_view key, T defaultValue) {
    const Table* data = GetSignedDataHashtable(content);
    return data ? GetValue<T>(*data, key, defaultValue) : defaultValue;
}

Value ReadContentFromFile(const std::string& path) {
    try {
        if (path.empty()) throw Engine::IOException("The path is empty.");
        // A missing file gives an empty value, which Load treats as nothing to load rather than as
        // an error.
        return Engine::Files::Exists(path) ? TavixJson::jsonDecode(Engine::Files::ReadAllText(path)) : Value();
    } catch (const Engine::IOException& cause) {
        // Adds the path to the message. Other kinds of exception pass through unchanged.
        throw Engine::IOException(
            Engine::Format("Failed to read content from file (\"{0}\"): {1}", path, cause.what()));
    }
}

void WriteContentToFile(const std::string& path, const Table& content) {
    try {
        const auto json = TavixJson::jsonEncode(content);
        // The whole text is made before the file is touched, so content that cannot be encoded
        // leaves the old file as it was.
        if (!json) throw Engine::IOException("The content cannot be written as JSON.");
        Engine::Files::Write(path, std::string(kByteOrderMark) + *json);
    } catch (const Engine::IOException& cause) {
        throw Engine::IOException(Engine::Format("Failed to write content to file (\"{0}\"): {1}", path, cause.what()));
    }
}

}  // namespace

// Starts with an empty Data table in place, because Store refuses values when there is none.
SignedSaveFile::SignedSaveFile(std::string filePath, std::vector<std::string> salts)
    : m_FilePath(std::move(filePath)),
      m_Salts(std::move(salts)),
      m_Content{
          {std::string(kSigned), Table{{std::string(kData), Table()}, {std::string(kVersion), kCurrentVersion}}}} {}

int SignedSaveFile::Version() const {
    return GetVersion(m_Content);
}

void SignedSaveFile::Load() {
    const Value document = ReadContentFromFile(m_FilePath);
    const Table* content = document.TryAs<Table>();
    if (!content) return;

    // Works on the document just read, not on m_Content, so a mismatch that throws leaves the
    // values already in memory untouched.
    const std::string signature = ComputeSignature(*content);
    const auto embedded = GetEmbeddedSignature(*content);
    // An absent embedded signature never equals the computed one.
    if (signature == embedded) {
        m_Content = *content;
        m_IsTrusted = true;
        FileLoaded(*this);
    } else if (NeedsUpgrade(*content)) {
        m_Content = *content;
        // The version is part of the signed text, so it must be raised before Save computes the
        // new signature.
        m_Content.At(kSigned).As<Table>().Set(kVersion, kCurrentVersion);
        Save();
    } else {
        const Table* data = GetSignedDataHashtable(*content);
        throw InvalidSignatureException(signature, embedded, data ? TavixJson::jsonEncode(*data) : std::nullopt);
    }
}

bool SignedSaveFile::Save() {
    // Cleared first, so that an exception from SaveAs leaves the object untrusted and FileSaved
    // unraised.
    m_IsTrusted = false;
    SaveAs(m_FilePath);
    m_IsTrusted = true;
    FileSaved(*this);
    return true;
}

void SignedSaveFile::SaveAs(const std::string& path) {
    // Only the signed part enters the digest, so a signature left from an earlier save does not
    // affect the new one. Trust and the events are left to Save.
    m_Content.Set(kSignature, ComputeSignature(m_Content));
    WriteContentToFile(path, m_Content);
}

bool SignedSaveFile::ContainsKey(std::string_view key) const {
    const Table* data = GetSignedDataHashtable(m_Content);
    return data && data->Contains(key);
}

float SignedSaveFile::Load(std::string_view key, float defaultValue) const {
    return Read(m_Content, key, defaultValue);
}

int SignedSaveFile::Load(std::string_view key, int defaultValue) const {
    return Read(m_Content, key, defaultValue);
}

std::string SignedSaveFile::Load(std::string_view key, std::string_view defaultValue) const {
    return Read(m_Content, key, std::string(defaultValue));
}

void SignedSaveFile::Save(std::string_view key, const Value& value) {
    // A value that Store refuses raises no event.
    if (Store(key, value)) ValueSet(*this, key);
}

bool SignedSaveFile::Store(std::string_view key, const Value& value) {
    Table* data = GetSignedDataHashtable(m_Content);
    if (!data) return false;
    if (value.IsNumber() && !std::isfinite(value.ToDouble())) {
        Detavix::LogErrorFormat("SignedSaveFile", "The value {0} cannot be saved under \"{1}\".", value, key);
        return false;
    }
    Value stored = value;
    // The float is widened to the double that HashText prints: 0.1f is kept as about
    // 0.10000000149.
    if (value.Is<float>()) stored = value.ToDouble();
    if (value.Is<std::string>()) stored = WellFormed(value.As<std::string>());
    // The key is signed too, so it gets the same treatment as text values.
    data->Set(WellFormed(key), std::move(stored));
    return true;
}

void SignedSaveFile::Remove(std::string_view key) {
    Table* data = GetSignedDataHashtable(m_Content);
    if (data && data->Remove(key)) KeyRemoved(*this, key);
}

Table SignedSaveFile::SignedData() const {
    const Table* data = GetSignedDataHashtable(m_Content);
    return data ? *data : Table();
}

void SignedSaveFile::SetSignedData(const Table& data) {
    if (Table* current = GetSignedDataHashtable(m_Content)) current->Clear();
    // Each value passes the checks of Store, so a number that is not finite is left out. No
    // ValueSet is raised for any of them.
    for (const auto& [key, value] : data) Store(key, value);
}

// Nothing here may follow the culture: a file must verify after the player changes language.
std::string SignedSaveFile::PrepareHashInput(const Table& content) const {
    // The parts follow a fixed order: prefix, version, keys with their values, salts, suffix.
    // Version 2 with b = "y" and a = "x" gives "2axby" between the prefix and the salts. Any
    // change to this order or form makes existing files fail to verify.
    std::string input = SaltTokens::Get().saveFilePrefix;
    if (content.Get(kSigned).Is<Table>()) input += std::to_string(GetVersion(content));
    if (const Table* data = GetSignedDataHashtable(content)) {
        std::vector<std::string> keys = data->Keys();
        // Sorting makes the text independent of the order in which the keys were stored or read.
        std::ranges::sort(keys);
        for (const std::string& key : keys) input += key + HashText(data->At(key));
    }
    return input + Engine::Strings::Join(m_Salts, "") + SaltTokens::Get().saveFileSuffix;
}

std::string SignedSaveFile::ComputeSignature(const Table& content) const {
    return Engine::Base64::Encode(Engine::Crypto::Sha256(PrepareHashInput(content)));
}

}  // namespace TavixStudios::SaveManagerModule::FileStorage
