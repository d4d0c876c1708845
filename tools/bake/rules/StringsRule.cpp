/*
 * Merges all the string files in a single job, because a key must be unique across files and not
 * just within one. The job reads the list of locales first, then adds every file to shared tables,
 * and writes the tables only when all files have passed the checks. Any fault throws a BakeError,
 * so no partial set of tables is returned. Texts for Chinese locales get break marks on their way
 * into the table.
 */
#include "bake/rules/StringsRule.h"

#include <unicode/brkiter.h>
#include <yaml-cpp/yaml.h>

#include <nlohmann/json.hpp>

#include "bake/pipeline/BakeError.h"

namespace Bake {
namespace {

const Path kDocument = "Configs/Localization.json";
constexpr char16_t kWordMark = u'\u2420';
constexpr int kLongestUnmarkedText = 10;  // characters; labels this short are never wrapped

// Gathers the digit after each opening brace. As a set it ignores order and repeats, so "{0} of
// {1}" and "{1}: {0}" agree, and a translation may reorder its holes.
std::set<char> HolesOf(const std::string& text) {
    std::set<char> holes;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) holes.insert(text[i + 1]);
    }
    return holes;
}

/// Chinese has no spaces, so the places where a line may break between its words are marked. A text that its author
/// has marked is left alone, and so are holes and tags, which are ASCII.
std::string MarkWords(const std::string& utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    // The length counts UTF-16 units, not the bytes of the UTF-8 text.
    if (text.length() <= kLongestUnmarkedText || text.indexOf(kWordMark) >= 0) return utf8;

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance("zh", status));
    const std::unique_ptr<icu::BreakIterator> lines(icu::BreakIterator::createLineInstance("zh", status));
    // One check covers both calls, since ICU functions do nothing when handed a status that has
    // already failed.
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    words->setText(text);
    lines->setText(text);

    icu::UnicodeString marked;
    for (int i = 0; i < text.length(); ++i) {
        const bool isInsideChinese = i > 0 && text[i - 1] > 0x7F && text[i] > 0x7F;
        // The word iterator finds where words meet, and the line iterator rules out places where a
        // line must not break, such as before a closing punctuation mark. Both neighbours must be
        // beyond ASCII, so no mark lands inside or right beside "{0}" or a tag.
        if (isInsideChinese && words->isBoundary(i) && lines->isBoundary(i)) marked += kWordMark;
        marked += text[i];
    }
    std::string result;
    return marked.toUTF8String(result);
}

// Read must be called for every file before Write. The first locale is the reference whose holes
// the others must match.
class StringTables {
public:
    explicit StringTables(std::vector<std::string> locales) : m_Locales(std::move(locales)) {}

    void Read(const Path& file) try {
        const std::string text = ReadFile(file);
        CheckUtf8(file, text);
        const YAML::Node root = YAML::Load(text);
        if (!root.IsMap() && !root.IsNull()) throw BakeError(file, "expected `KEY: {en: ..., fr: ...}` entries");
        // An empty file has a null root and adds no keys. The parser counts lines from zero, hence
        // the + 1.
        for (const auto& entry : root) Add(file, entry.first.Mark().line + 1, entry.first.Scalar(), entry.second);
    } catch (const YAML::Exception& fault) {
        throw BakeError(file, fault.mark.line + 1, fault.msg);
    }

    Products Write() {
        Products products;
        // Indexing creates a missing table, so every locale gets a file even when there are no
        // keys at all.
        for (const std::string& locale : m_Locales) {
            products.files["Configs/Localization/" + locale + "/strings.json"] =
                nlohmann::json(m_Tables[locale]).dump(1);
        }
        return products;
    }

private:
    void Add(const Path& file, int line, const std::string& key, const YAML::Node& texts) {
        const auto fail = [&](const std::string& fault) { throw BakeError(file, line, key + " " + fault); };
        // When the key is already there, emplace keeps the old entry, so the message can point to
        // the first definition.
        const auto [place, isNew] = m_Places.emplace(key, fmt::format("{}:{}", file.filename().string(), line));
        if (!isNew) fail("is already defined at " + place->second);

        for (const std::string& locale : m_Locales) {
            if (!texts.IsMap() || !texts[locale] || !texts[locale].IsScalar()) fail("has no text for " + locale);
            const std::string& text = texts[locale].Scalar();
            // The first locale was checked in the first round of this loop, so its text is known
            // to exist here.
            if (HolesOf(text) != HolesOf(texts[m_Locales.front()].Scalar())) {
                fail(fmt::format("has other holes in {} than in {}", locale, m_Locales.front()));
            }
            m_Tables[locale][key] = locale.starts_with("zh") ? MarkWords(text) : text;
        }
        // Every locale has a text by now, so a different size means extra entries. In {en: Yes,
        // sir, fr: Oui} the bare comma makes "sir" a third key. A language outside the supported
        // list fails here too.
        if (texts.size() != m_Locales.size()) fail("has more than one text for each language; quote texts with commas");
    }

    std::vector<std::string> m_Locales;
    std::map<std::string, std::string> m_Places;
    std::map<std::string, std::map<std::string, std::string>> m_Tables;
};

// Broken JSON, a missing field and a field of the wrong type all throw from within this body, so
// each is reported against the document.
std::vector<std::string> SupportedLocales(const Path& document) try {
    return nlohmann::json::parse(ReadFile(document)).at("SupportedLocales");
} catch (const nlohmann::json::exception& fault) {
    throw BakeError(document, fault.what());
}

}  // namespace

bool StringsRule::Claims(const Path& source) const {
    // Only the first folder of the path counts: "Strings/Menu.yaml" is claimed,
    // "Other/Strings/Menu.yaml" is not.
    return *source.begin() == "Strings" && source.extension() == ".yaml";
}

std::vector<Job> StringsRule::Plan(const Workspace& workspace, const std::vector<Path>& sources) const {
    if (sources.empty()) return {};
    const auto run = [&workspace, sources] {
        StringTables tables(SupportedLocales(workspace.content / kDocument));
        for (const Path& source : sources) tables.Read(workspace.content / source);
        Products products = tables.Write();
        // The locale list is read but is not among the job's sources, so it is reported here.
        products.alsoRead = {kDocument};
        return products;
    };
    return {{"Strings", sources, run}};
}

}  // namespace Bake
