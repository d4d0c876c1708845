/*
 * Pins down how values are read from tables that came from JSON, where a number may arrive as text
 * and a field may be null. Single values go through a strict reader that throws and a forgiving
 * one that returns the default; lists, maps and enums have rules of their own. Most cases wrap one
 * JSON value under the key "k" and read it back.
 */
#include <gmock/gmock.h>

#include "core/tables/ConversionUtility.h"
#include "core/tables/HashtableExtensions.h"
#include "core/tables/IDictionaryExtensions.h"
#include "core/tables/SerializationUtilities.h"
#include "persistence/json/TavixJson.h"

namespace {

using namespace TavixStudios::Extensions;
using namespace TavixStudios::Velkar::Serialization::SerializationUtilities;
using HashtableExtensions::GetValue;
using testing::ElementsAre;
namespace Forgiving = Tavix::Core::Extensions::IDictionaryExtensions;

// The values leave gaps so that an index and a value cannot be confused: B stands at index 1 but
// has the value 5.
enum class eLetter { A, B = 5, C = 7, Unset = -1 };
ENGINE_ENUM(eLetter, A, B, C, Unset);

Engine::Table Holding(const std::string& json) {
    return TavixStudios::JsonUtilities::TavixJsonExtensions::hashtableFromJson("{\"k\":" + json + "}");
}

TEST(TableReadersTest, TheStrictReadConvertsOrThrowsWhereTheForgivingOneFallsBack) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(GetValue(Holding("2.5"), "k", 0), 2);
    EXPECT_EQ(GetValue(Holding("3.5"), "k", 0), 4);
    EXPECT_EQ(GetValue(Holding(R"("")"), "k", 9), 9);
    EXPECT_TRUE(GetValue(Holding(R"(" TRUE ")"), "k", false));
    EXPECT_EQ(GetValue(Holding("null"), "k", "default"), "default");
    // The number 3e9 is valid JSON but exceeds the largest 32-bit int, 2147483647.
    for (const char* json : {"3e9", "null", R"("abc")", "[]"}) {
        EXPECT_THROW(GetValue(Holding(json), "k", 0), Engine::Exception) << json;
        EXPECT_EQ(Forgiving::GetValue(Holding(json), "k", 9), 9) << json;
    }
    EXPECT_THROW(GetValue(Holding("3"), "k", ""), Engine::InvalidCast);
    EXPECT_EQ(Forgiving::GetValue(Holding("3"), "k", ""), "3");
    EXPECT_THAT(Forgiving::GetArray<std::string>(Holding(R"(["a"])"), "k"), ElementsAre("a"));
}

TEST(TableReadersTest, ANumberIsAnIndexAloneButAValueInAList) {
    EXPECT_EQ(GetValue(Holding("1"), "k", eLetter::A), eLetter::B);
    // Index 3 is the fourth member, Unset, although its value is -1. Index 4 is past the end and
    // throws, while a name in the wrong case quietly gives the default.
    EXPECT_EQ(GetValue(Holding("3"), "k", eLetter::A), eLetter::Unset);
    EXPECT_THROW(GetValue(Holding("4"), "k", eLetter::A), Engine::IndexOutOfRange);
    EXPECT_EQ(GetValue(Holding(R"("c")"), "k", eLetter::A), eLetter::A);
    EXPECT_THAT(ParseEnumList<eLetter>(Holding(R"([5, "C"])"), "k"), ElementsAre(eLetter::B, eLetter::C));
}

TEST(TableReadersTest, ReadsListsAndMaps) {
    EXPECT_THAT(ParseList<int>(Holding(R"([1, "2", 3.0])"), "k"), ElementsAre(1, 2, 3));
    // A list takes 3.0 as a whole number but does not round 2.5, unlike the read of a single
    // value.
    EXPECT_THROW(ParseList<int>(Holding("[2.5]"), "k"), Engine::FormatException);
    EXPECT_EQ(
        ParseDictionary(Holding(R"({"3": 0.5})"), "k", Engine::OrderedMap<int, float>(), ConvertToInt, ConvertToFloat)
            .At(3),
        0.5f);

    namespace Conversion = TavixStudios::Velkar::Common::ConversionUtility;
    EXPECT_THAT(Conversion::ObjectToArray<int>(Holding(R"([1, "2"])").Get("k")), ElementsAre(1, 2));
    EXPECT_THROW(Conversion::ObjectToArray<int>(Holding(R"("1")").Get("k")), Engine::InvalidCast);
    const auto flags = HashtableExtensions::ToDictionary(Holding(R"({"on": true})").Get("k").As<Engine::Table>(),
                                                         [](const Engine::Value& value) { return value.ToBool(); });
    EXPECT_TRUE(flags.At("on"));

    const std::vector<Engine::Vector2> defaults = {{1, 2}, {3, 4}};
    // The unreadable y becomes 4, taken from the second default pair and not from the first. The
    // result keeps the one entry it was given and is not filled up to the length of the defaults.
    EXPECT_THAT(ParseVector2List(Holding(R"([[5, "x"]])"), "k", defaults), ElementsAre(Engine::Vector2(5, 4)));
    // An entry with three numbers is no pair, and it discards the whole list in favour of the
    // defaults.
    EXPECT_EQ(ParseVector2List(Holding("[[1, 2, 3]]"), "k", defaults), defaults);
}

TEST(TableReadersTest, TurnsMemberNamesIntoAssetNamesAndBack) {
    // Leading and doubled underscores are lost, so the way back cannot restore this name.
    EXPECT_EQ(EnumExtensions::EnumToAssetName("_SOFT__CURRENCY_2"), "SoftCurrency2");
    EXPECT_EQ(EnumExtensions::AssetNameToEnum("SoftCurrency2b"), "SOFT_CURRENCY_2B");
}

}  // namespace
