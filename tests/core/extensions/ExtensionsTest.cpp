#include "core/collections/SerializableDictionary.h"
#include "core/collections/SerializableList.h"
#include "core/collections/StringGameObjectDictionary.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/extensions/MethodInvoker.h"
#include "core/extensions/PlatformDirectoryResolver.h"
#include "core/extensions/StringExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::Extensions;
namespace CoreExtensions = Tavix::Core::Extensions;
using testing::ElementsAre;

namespace {

struct DictionaryHolder final : Component {
    static void Describe(Fields<DictionaryHolder>& fields) {
        fields.Optional("flags", &DictionaryHolder::flags);
        fields.Optional("rows", &DictionaryHolder::rows);
        fields.Optional("objects", &DictionaryHolder::objects);
        fields.Optional("names", &DictionaryHolder::names);
    }

    TavixStudios::Velkar::Common::SDictionaryBool flags;
    Utilities::EditableSerializableDictionary<std::string, int> rows;
    Utilities::StringGameObjectDictionary objects;
    SerializableList<std::string> names;
};
ENGINE_CLASS(DictionaryHolder, Component);

struct Tally {
    void Add(int amount) { total += amount; }
    static constexpr std::pair<const char*, void (Tally::*)(int)> kNamedMethods[] = {
        {"OnHit", &Tally::Add}, {"OnMiss", &Tally::Add}, {"Stop", &Tally::Add}};
    int total = 0;
};

class ExtensionsTest : public EngineTest {};

TEST_F(ExtensionsTest, EachDictionaryHasItsRuleForRepeatedKeys) {
    const auto holder = Make<DictionaryHolder>(R"(DictionaryHolder: {flags: {keys: [a, b], values: [false, true]},
        rows: [{Key: A, Value: 1}, {Key: A, Value: 3}], objects: [{Key: door, Value: .}, {Key: door}, {Key: ""}]})");
    EXPECT_TRUE(holder->flags.At("b"));
    EXPECT_THAT(holder->rows.Values(), ElementsAre(1));
    EXPECT_THAT(holder->objects.Keys(), ElementsAre("door", "door1", "2"));
    EXPECT_EQ(holder->objects.At("door"), holder->GetGameObject());

    // A list comes back from its stored elements, and is stored as them.
    const auto lists = Make<DictionaryHolder>("DictionaryHolder: {names: {elements: [b, a]}}");
    EXPECT_THAT(lists->names, ElementsAre("b", "a"));
    lists->names.push_back("c");
    EXPECT_EQ(WriteField(lists->names), Value(Table{{"elements", List{"b", "a", "c"}}}));

    ExpectError("There are 2 keys and 1 values after deserialization.");
    EXPECT_TRUE(Make<DictionaryHolder>("DictionaryHolder: {flags: {keys: [a, b], values: [true]}}")->flags.empty());
}

TEST_F(ExtensionsTest, TextsAndTimes) {
    EXPECT_EQ(CoreExtensions::StringExtensions::ToTitleCaseInvariant("fOO_éBAR", '_'), "Foo_Ébar");
    EXPECT_EQ(VectorExtensions::ParseVector3("(1.5, -2, 3e2)"), Vector3(1.5f, -2, 300));
    EXPECT_EQ(VectorExtensions::ParseVector2Int("(1.5,2)"), Vector2Int(0, 0));
    EXPECT_TRUE(HasWarned("Cannot parse vectorString: 1.5,2"));
    EXPECT_EQ(CoreExtensions::DateTimeExtensions::ToUnixTime(DateTime::FromUnixSeconds(-1.9)), -1);
    EXPECT_EQ(CoreExtensions::TimeSpanExtensions::GetTotalYears(TimeSpan::FromDays(365)), 0);

    StringComparison comparison = StringComparison::Ordinal;
    EXPECT_TRUE(CoreExtensions::StringExtensions::TryParse("ordinalignorecase", true, comparison));
    EXPECT_EQ(comparison, StringComparison::OrdinalIgnoreCase);
    EXPECT_FALSE(CoreExtensions::StringExtensions::TryParse("Sideways", true, comparison));
    EXPECT_EQ(comparison, StringComparison::CurrentCulture);
    EXPECT_TRUE(StringExtensions::Contains("abc", "", StringComparison::Ordinal));
    EXPECT_THROW(StringExtensions::Contains("abc", "b", static_cast<StringComparison>(6)), ArgumentException);
    EXPECT_EQ(PathHelper::Combine({}), "");
    EXPECT_EQ(PathHelper::Combine({"a", "", "b/", "c"}), "a/b/c");
    EXPECT_EQ(PathHelper::Combine({"a", "/root"}), "/root");
}

TEST_F(ExtensionsTest, ListsTablesAndMethods) {
    std::vector<int> list{0, 1, 2, 3, 4};
    SeededRandom::SubtractiveGenerator random(0);
    ListExtensions::Shuffle(list, random);
    EXPECT_THAT(list, ElementsAre(0, 1, 2, 4, 3));
    EXPECT_FALSE(ListExtensions::ContainsWithin(list, 1, 0, 5));

    int value = 7;
    EXPECT_FALSE(DictionaryExtensions::TryGetValue(Table{{"a", "many"}}, "a", value));
    EXPECT_EQ(value, 7);

    Tally tally;
    Utilities::MethodInvoker::CallMethodWithNameContaining(tally, "On", 2);
    EXPECT_EQ(tally.total, 4);

    std::set<int> set{1};
    HashSetExtensions::AddRange(set, std::vector{2, 1, 3});
    int sum = 0;
    IEnumerableExtensions::ForEach(set, [&](int each) { sum = sum * 10 + each; });
    EXPECT_EQ(sum, 123);
    DelegateExtensions::SafeInvoke(Action<int>(), 5);
    const auto owner = std::make_shared<int>();
    DelegateExtensions::SafeInvoke(Action<int>(owner, [&](int each) { sum = each; }), 5);
    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_EQ(
        TavixStudios::Core::PlatformDirectoryResolver::GetPlatformName(TavixStudios::Core::RuntimePlatform::OSXEditor),
        "OSX");
    EXPECT_EQ(TavixStudios::Core::PlatformDirectoryResolver::GetPlatformName(
                  TavixStudios::Core::RuntimePlatform::LinuxPlayer),
              "LinuxPlayer");
}

TEST_F(ExtensionsTest, ReachesDeepIntoATree) {
    const auto root = Make("{scale: 4, children: {Arm: {children: {rotatinganchor: {scale: 0}}}}}")->GetTransform();
    std::vector<Ref<Transform>> found;
    TransformExtensions::FindChildrenByName(*root, found, "RotatingAnchor", true);
    TransformExtensions::SetLossyScale(*found.at(0), Vector3(2));
    EXPECT_EQ(found[0]->WorldScale(), Vector3(2));

    const Ref<GameObject> arm = root->Find("Arm")->GetGameObject();
    GameObjectPre4Support::SetActiveRecursivelyPre4(*root->GetGameObject(), false);
    EXPECT_TRUE(arm->IsActiveSelf());
    EXPECT_FALSE(GameObjectPre4Support::GetActivePre4(*arm));
}

}  // namespace
