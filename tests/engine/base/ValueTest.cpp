/*
 * Checks the dynamically typed Value, the names of enums and the map that keeps insertion order.
 * Values hand back only the exact type they hold, and tables and lists inside them are shared by
 * copying and separated by Clone(). The enum here has names out of order, a negative number and a
 * trailing underscore to test the name table.
 */
#include "engine/base/Value.h"

#include <gmock/gmock.h>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

enum class eSide { Right = 4, Left = -1, new_ = 7 };
ENGINE_ENUM(eSide, Right, Left, new_);

TEST(ValueTest, GivesBackOnlyTheTypeItWasGiven) {
    // 1 << 40 is 1099511627776, which no int can hold. A float is not a double either, and an enum
    // does not pass for its number.
    const Table table{{"count", 3}, {"huge", std::int64_t{1} << 40}, {"ratio", 0.5f}, {"side", eSide::Left}};
    EXPECT_EQ(table.Get("count").As<int>(), 3);
    EXPECT_FALSE(table.Get("huge").Is<int>());
    EXPECT_FALSE(table.Get("ratio").Is<double>());
    EXPECT_EQ(table.Get("side"), eSide::Left);
    EXPECT_THROW(table.Get("side").As<int>(), InvalidCast);
    EXPECT_EQ(table.Get("missing", 9), 9);
    EXPECT_EQ(Value(table).ToString(), "{count: 3, huge: 1099511627776, ratio: 0.5, side: Left}");
}

TEST(ValueTest, CopiesShareTablesAndClonesDoNot) {
    const Value original = Table{{"items", List{1}}};
    const Value copy = original;
    const Value clone = original.Clone();
    EXPECT_EQ(clone, original);
    // The change goes two levels down through the copy and is seen through the original, while the
    // clone keeps its single item.
    copy.As<Table>().At("items").As<List>().push_back(2);
    EXPECT_EQ(original.As<Table>().At("items"), Value(List{1, 2}));
    EXPECT_NE(clone, original);
}

TEST(EnumNamesTest, ReadsNamesAndNumbers) {
    // Names come in the order of their numbers, -1, 4 and 7, not as declared, and new_ loses its
    // underscore.
    EXPECT_THAT(EnumNames<eSide>(), testing::ElementsAre("Left", "Right", "new"));
    EXPECT_EQ(TryParseEnum<eSide>("right"), std::nullopt);
    EXPECT_EQ(TryParseEnum<eSide>(" right ", true), eSide::Right);
    // A number without a name is accepted, and its digits then serve as the name.
    EXPECT_EQ(EnumName(ParseEnum<eSide>("5")), "5");
    EXPECT_THROW(ParseEnum<eSide>(""), ArgumentException);
}

TEST(OrderedMapTest, KeepsItsOrderAndFindsItsKeysAsItGrowsAndShrinks) {
    OrderedMap<int, int> map;
    // Multiples of 64 have the same low six bits, so a table that picks its slots by those gets
    // many collisions, and each removal has to leave the other keys findable.
    for (int key = 200; key > 0; --key) map.Add(key * 64, key);
    EXPECT_THROW(map.Add(64, 0), ArgumentException);
    for (int key = 200; key > 3; --key) {
        ASSERT_EQ(map.At(key * 64), key);
        map.Remove(key * 64);
        ASSERT_FALSE(map.Contains(key * 64));
    }
    // Writing to an existing key keeps its place: after the removals 3, 2 and 1 are left, and only
    // the middle one changes.
    map[128] = 20;
    EXPECT_THAT(map.Values(), testing::ElementsAre(3, 20, 1));
    EXPECT_THROW(map.At(1), KeyNotFound);
}

}  // namespace
}  // namespace Engine
