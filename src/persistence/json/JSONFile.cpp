/*
 * Turns the text of a resource, a file or a string into one root table and answers lookups on it.
 * The loading routes end in ParseData, which replaces character references and passes the text to
 * the TavixJson decoder. The getters that do not convert go through GetObjectValue, where a
 * missing key falls back to the caller's default. The root is optional: until something is parsed
 * or set, readers see an empty table. SetNestedValue uses no document state and walks a dotted
 * path through whatever table it is given.
 */
#include "persistence/json/JSONFile.h"

#include <charconv>

#include "core/logging/Detavix.h"
#include "core/project/UniqueProjectIdentifier.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Regex.h"
#include "persistence/json/TavixJson.h"

namespace TavixStudios::JsonUtilities {
namespace {

using Engine::List;
using Engine::Table;
using Engine::Value;

constexpr std::string_view kTag = "JSONFile";
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

/// Works on UTF-16, so that two references to the halves of a surrogate pair make one character.
std::u16string DecodeChars(std::u16string_view text, std::u16string_view opening, int base) {
    std::u16string result;
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
        result += text.substr(0, at);
        text.remove_prefix(at + opening.size());

        // The run is scanned with hexadecimal digits for either base, so in the decimal pass
        // "&#6A;" is taken whole and refused, because from_chars stops at the A.
        const std::size_t end = std::min(text.find_first_not_of(u"0123456789abcdefABCDEF"), text.size());
        const std::string digits = Engine::Strings::FromUtf16(text.substr(0, end));
        std::uint32_t code = 0;
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + end, code, base);
        if (error != std::errc() || last != digits.data() + end || !text.substr(end).starts_with(';') ||
            code > kLastCodePoint) {
            // Just the opening is copied and the scan resumes behind it, so a refused reference
            // stays as it was. The decimal pass leaves "&#x41;" this way for the hexadecimal pass.
            result += opening;
            continue;
        }
        // A surrogate half stays a lone unit: 55357 followed by 56832 gives D83D DE00, which is
        // U+1F600. A code above 0xFFFF goes through UTF-32 to get its pair.
        result += code <= 0xFFFF ? std::u16string{static_cast<char16_t>(code)}
                                 : Engine::Strings::ToUtf16(Engine::Strings::FromUtf32(std::u32string{code}));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

std::string DecodeHtmlChars(std::string_view text) {
    if (text.find("&#") == text.npos) return std::string(text);
    return Engine::Strings::FromUtf16(DecodeChars(DecodeChars(Engine::Strings::ToUtf16(text), u"&#", 10), u"&#x", 16));
}

/// The member that "Name" or "Name[2]" stands for, or null.
Value* FindSegment(Table& table, std::string_view segment) {
    // The exact name is tried first, so a member literally named "Name[2]" wins over the third
    // item of "Name".
    if (Value* member = table.Find(segment)) return member;
    static const Engine::Regex indexed(R"(^(.*)\[(\d+)\]$)");
    const auto match = indexed.Find(segment);
    List* list = match ? table.Get(match->Group(1)).TryAs<List>() : nullptr;
    const auto index = list ? Engine::TryParse<unsigned>(match->Group(2)) : std::nullopt;
    // An index past the end, or too large for unsigned, gives null, so a list is never extended.
    return index && *index < list->size() ? &(*list)[*index] : nullptr;
}

// The kind already stored picks the conversion. A conversion that throws does so before the
// assignment, so the old value survives; SetNestedValue catches the exception.
void AssignKeepingKind(Value& current, const Value& value) {
    using Velkar::Common::ConversionUtility::Convert;
    static const Engine::Regex listPlaceholder(R"(ArrayList\[\d+\])");
    switch (current.GetKind()) {
        case Value::Kind::Bool: current = Convert<bool>(value); break;
        case Value::Kind::Integer: current = Convert<std::int64_t>(value); break;
        case Value::Kind::Float: current = Convert<float>(value); break;
        case Value::Kind::Double: current = Convert<double>(value); break;
        case Value::Kind::String: current = Convert<std::string>(value); break;
        case Value::Kind::List:
            // A text is split at commas into items that are texts too: "1,2" gives "1" and "2". A
            // placeholder such as "ArrayList[3]", or a value that is no text, leaves the list as
            // it is.
            if (const auto* text = value.TryAs<std::string>(); text && !listPlaceholder.IsMatch(*text)) {
                const std::vector<std::string> parts = Engine::Strings::Split(*text, ',');
                current = List(parts.begin(), parts.end());
            }
            break;
        default:
            Detavix::LogWarningFormat(kTag,
                                      "Type \"{0}\" is unsupported. Supported types: ArrayList, String, ValueType.",
                                      current.TypeName());
    }
}

}  // namespace

// Existence is tested by loading the asset. For key "Shop" and project "Abc" the candidates are
// "Configs/Shop_GooglePlay_Abc" and then "Configs/Shop".
std::string JSONFile::DefaultPathWithKey(std::string_view key, bool appendPlatform) {
    const std::string path = fmt::format("{}{}", RESOURCES_FILE_PATH, key);
    const std::string project = UniqueProjectIdentifier::GlobalIdentifier();
    const std::string platformPath = path + "_GooglePlay" + (project.empty() ? "" : "_" + project);
    if (appendPlatform && Engine::Resources::Load<Engine::TextAsset>(platformPath)) return platformPath;
    return Engine::Resources::Load<Engine::TextAsset>(path) ? path : "";
}

void JSONFile::Initialize(std::string_view path) {
    if (path.empty()) return;
    // The key ends at the first underscore, so "Shop_GooglePlay_Abc" and "Shop" share the key
    // "Shop". It is set before loading and therefore changes even when nothing is found, while the
    // old values stay.
    m_FileKey = Engine::Strings::Split(Engine::Path::FileNameWithoutExtension(path), '_').front();

    if (path.starts_with(RESOURCES_FILE_PATH)) {
        if (const auto asset = Engine::Resources::Load<Engine::TextAsset>(path)) {
            ParseData(Engine::Strings::WithoutByteOrderMark(asset->Text()));
        } else {
            Detavix::LogFormat(kTag, "Could Load json Data File From Resources: {0}", path);
        }
    } else if (Engine::Files::Exists(path)) {
        ParseData(Engine::Files::ReadAllText(path));
    } else {
        Engine::Log::Info("Could not Load json Data File: {}", path);
    }
}

void JSONFile::ParseFromString(std::string_view json) {
    if (!json.empty()) ParseData(json);
}

void JSONFile::ParseData(std::string_view json) {
    // The assignment fills the optional even for malformed text, so HasValues is true afterwards
    // and earlier values are gone.
    m_Values = TavixJsonExtensions::hashtableFromJson(DecodeHtmlChars(json));
}

// Reading an absent root leaves it absent, so HasValues stays false.
const Table& JSONFile::Values() const {
    static const Table empty;
    return m_Values ? *m_Values : empty;
}

// Asking for a writable root creates it. From then on HasValues is true and ToJson gives an empty
// object, not an empty text.
Table& JSONFile::Values() {
    return m_Values ? *m_Values : m_Values.emplace();
}

std::string JSONFile::GetStringValue(std::string_view key, std::string_view defaultValue) const {
    return Velkar::Common::ConversionUtility::Cast<std::string>(GetObjectValue(key, defaultValue));
}

int JSONFile::GetIntValue(std::string_view key, int defaultValue) const {
    return Engine::Mathf::ToInt(GetDoubleValue(key, defaultValue));
}

float JSONFile::GetFloatValue(std::string_view key, float defaultValue) const {
    return static_cast<float>(GetDoubleValue(key, defaultValue));
}

double JSONFile::GetDoubleValue(std::string_view key, double defaultValue) const {
    const Value value = GetObjectValue(key, defaultValue);
    return value.IsNumber() ? value.ToDouble() : value.As<double>();
}

bool JSONFile::GetBoolValue(std::string_view key, bool defaultValue) const {
    return GetObjectValue(key, defaultValue).As<bool>();
}

Value JSONFile::GetObjectValue(std::string_view key, Value defaultValue) const {
    return Values().GetOr(key, std::move(defaultValue));
}

std::string JSONFile::ToJson(bool sortKeysAlphabetically) const {
    return m_Values ? TavixJsonExtensions::toJson(*m_Values, sortKeysAlphabetically) : "";
}

// Handles one segment per call: "Stats.Speeds[2]" looks up "Stats" here and "Speeds[2]" in the
// next call. A segment that is not found ends that branch silently.
void JSONFile::SetNestedValue(std::string_view path, Table& table, const Value& value) {
    const std::size_t dot = path.find('.');
    Value* current = path.empty() ? nullptr : FindSegment(table, path.substr(0, dot));
    if (!current) return;

    if (dot != path.npos) {
        // A single value is wrapped in a list of one so that tables and lists share the loop.
        // Copies share nested tables, so writing through the wrapped copy reaches the original.
        // "Items.Price" sets Price in all tables of Items, "Items[0].Price" in the first item
        // alone.
        for (const Value& inner : current->AsOr(List(1, *current))) {
            if (inner.Is<Table>()) SetNestedValue(path.substr(dot + 1), inner.As<Table>(), value);
        }
        return;
    }
    try {
        AssignKeepingKind(*current, value);
    } catch (const Engine::Exception& error) {
        Detavix::LogWarningFormat(kTag, "Unable to convert \"{0}\" to \"{1}\". {2}", value, current->TypeName(),
                                  error.what());
    }
}

}  // namespace TavixStudios::JsonUtilities
