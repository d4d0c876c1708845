/*
 * Checks the JSON reader and writer, and the documents and record conversions that work with JSON
 * text. The reader forgives much and the writer has one form, so many tests send text through both
 * and compare the result. Input that cannot be read fails as a whole instead of giving a partial
 * value.
 */
#include "persistence/json/TavixJson.h"

#include "engine/base/Random.h"
#include "persistence/json/JSONFile.h"
#include "persistence/json/JsonConvert.h"
#include "support/EngineTest.h"

namespace TavixStudios::JsonUtilities {
namespace {

using namespace TavixJson;
using TavixJsonTest = EngineTest;

TEST_F(TavixJsonTest, ReadsLenientlyAndWritesOneForm) {
    // A repeated key keeps its first place and takes the last value. In {1":2} the 1 stands where
    // the opening quote belongs and the quote after it closes the key, which leaves it empty. An
    // unknown escape such as \q vanishes with its letter.
    const std::pair<const char*, const char*> cases[] = {
        {"[,1 2,,]", "[1, 2]"},
        {R"({"a":1 "b":null,"a":true} trailing)", R"({"a":true, "b":null})"},
        {R"({1":2})", R"({"":2})"},
        {"[5-, 7., 1e15, 0.00001]", "[-5, 7, 1E+15, 1E-05]"},
        {R"("a\qb\/é\ud83d\ude00\n")", R"("ab/\u00e9\ud83d\ude00\n")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(jsonEncode(jsonDecode(text)), expected);

    // Keys are sorted without regard to case, so C follows b. The float 0.1f is written with the
    // digits of its double value.
    EXPECT_EQ(jsonEncode(Engine::Table{{"b", 0.1f}, {"C", 2}, {"a", 1}}, false, true),
              R"({"a":1, "b":0.10000000149011612, "C":2})");
    EXPECT_EQ(jsonFormat(R"({"a \\":[1, 2]})"), "{\n    \"a \\\\\": [\n        1,\n        2\n    ]\n}");
    EXPECT_EQ(jsonEncode(Engine::List{Engine::Vector2()}), std::nullopt);
}

TEST_F(TavixJsonTest, FailsAsAWholeAndSaysWhere) {
    for (const char* text : {"", "[", "tru", "NaN", "-", "1e400", R"({"a":{"b" 1}})", R"("\u00zz")", R"("open)"}) {
        EXPECT_FALSE(TavixJsonExtensions::isValidJson(text)) << text;
    }
    // The brackets match, but nesting this deep must be refused rather than followed until the
    // stack runs out.
    EXPECT_FALSE(TavixJsonExtensions::isValidJson(std::string(100'000, '[') + std::string(100'000, ']')));
    jsonDecode("[1, 2, 3, x, 5, 6, 7, 8, 9, 10]");
    // The snippet keeps six characters before the x and fourteen after it.
    EXPECT_EQ(getLastErrorSnippet(), "2, 3, x, 5, 6, 7, 8, ");
}

TEST_F(TavixJsonTest, WhateverIsReadFromMangledTextWritesAndReadsBack) {
    const std::string original = R"({"a":[1.5e3,-2,true,null],"b":{"c":"x\u00e9\n&#65;&#x42;"}})";
    const auto anywhere = [](const std::string& text) {
        return Engine::Random::Range(0, static_cast<int>(text.size()));
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        for (int edit = 0; edit < 3; ++edit) text[anywhere(text)] = original[anywhere(original)];
        // Every fourth round plants the next byte value, 750 in all, so each of the 256 occurs at
        // least twice. Shortening comes last, as it may leave no text to index.
        if (round % 4 == 0) text[anywhere(text)] = static_cast<char>(round / 4);
        if (round % 3 == 0) text.resize(anywhere(text));

        JSONFile().ParseFromString(text);
        const Engine::Value value = jsonDecode(text);
        ASSERT_EQ(jsonDecode(jsonEncode(value).value()), value) << text;
    }
}

TEST_F(TavixJsonTest, ADocumentPrefersThePlatformsResourceAndDecodesReferences) {
    AddText("Configs/Cars", "{}");
    AddText("Configs/Cars_GooglePlay", R"({"n": 1.9, "s": "&#65;&#x42;&#128512;&#x110000;&#xyz;"})");
    JSONFile document;
    document.Initialize(JSONFile::DefaultPathWithKey("Cars", true));
    EXPECT_EQ(document.FileKey(), "Cars");
    EXPECT_EQ(document.GetIntValue("n"), 1);
    // 0x110000 lies just past the last Unicode code point, so that reference stays as text, as
    // does the malformed one.
    EXPECT_EQ(document.GetStringValue("s"), "AB😀&#x110000;&#xyz;");
    EXPECT_THROW(document.GetStringValue("n"), Engine::InvalidCast);
}

TEST_F(TavixJsonTest, NestedValuesKeepTheirKind) {
    JSONFile document;
    document.ParseFromString(R"({"Stats": {"Speeds": [1, 2]}, "Cars": [{"On": false}, {"On": false}]})");
    // New text is converted to the kind of the value it replaces: "5" becomes a number, while
    // "fast" cannot and leaves 2. An absent path is not created, and a path through a list without
    // an index reaches both its elements.
    JSONFile::SetNestedValue("Stats.Speeds[0]", document.Values(), "5");
    JSONFile::SetNestedValue("Stats.Speeds[1]", document.Values(), "fast");
    JSONFile::SetNestedValue("Stats.Missing", document.Values(), "5");
    JSONFile::SetNestedValue("Cars.On", document.Values(), "true");
    EXPECT_EQ(document.ToJson(), R"({"Stats":{"Speeds":[5, 2]}, "Cars":[{"On":true}, {"On":true}]})");
    EXPECT_TRUE(HasWarned("Unable to convert \"fast\""));
}

struct Tank {
    static void Describe(Engine::Fields<Tank>& fields) {
        fields.Optional("Fuel", &Tank::fuel);
        fields.Optional("Rate", &Tank::rate);
    }
    int fuel = 0;
    float rate = 0.1f;
};

TEST_F(TavixJsonTest, RecordsConvertByFieldName) {
    // Names match without regard to case, unknown ones are ignored, and an absent Rate keeps its
    // initial 0.1.
    EXPECT_EQ(JsonConvert::Serialize(JsonConvert::Deserialize<Tank>(R"({"fuel": 3, "other": 1})")),
              "{\n    \"Fuel\": 3,\n    \"Rate\": 0.1\n}");
    EXPECT_THAT(JsonConvert::FlattenJson(R"({"a": {"b": [1, {}]}})").Keys(), testing::ElementsAre("a.b[0]", "a.b[1]"));
}

}  // namespace
}  // namespace TavixStudios::JsonUtilities
