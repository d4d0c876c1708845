/*
 * Loads small YAML texts into objects and records and checks what comes out. sStep, Recipe and
 * Gadget are the types under load: each names its fields in Describe(), and the loader fills them
 * by those names. The tests register texts with AddContent() and then Make() or load from them, so
 * content must be added before anything refers to it. The later tests leave YAML aside and turn
 * values into structs, bind to a single field, and decode baked bytes.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/FieldBinding.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

enum class eMood { CALM, WILD };
ENGINE_ENUM(eMood, CALM, WILD);

struct sStep {
    static void Describe(Fields<sStep>& fields) {
        fields.Optional("Count", &sStep::count);
        fields.Optional("Mood", &sStep::mood);
    }
    // The defaults matter to the tests: a field that the content leaves out, or gives as null,
    // keeps its 7 or CALM.
    int count = 7;
    eMood mood = eMood::CALM;
};

class Recipe final : public Asset {
public:
    static void Describe(Fields<Recipe>& fields) { fields.Optional("steps", &Recipe::steps); }
    std::vector<sStep> steps;
};
ENGINE_CLASS(Recipe, Asset);

class Gadget final : public Component {
public:
    static void Describe(Fields<Gadget>& fields) {
        fields.Optional("label", &Gadget::label);
        fields.Optional("color", &Gadget::color);
        fields.Optional("target", &Gadget::target);
        fields.Optional("recipe", &Gadget::recipe);
    }
    std::string label;
    Color color;
    Ref<GameObject> target;
    Ref<Recipe> recipe;
};
ENGINE_CLASS(Gadget, Component);

using Loading = EngineTest;

TEST_F(Loading, TemplatesExtendNestAndTakeParameters) {
    AddContent("Test/Lamp", R"yaml(
params: {text: Plain, tint: "#ff0000"}
Gadget: {label: "$(text) lamp", color: $(tint), target: /Bulb}
children:
  Bulb: {children: {Wire: {}, Spare: {}}})yaml");
    // The first lamp overrides both parameters. The second passes none and so keeps the template's
    // text and tint, but changes the Gadget's target and, by path, two objects nested in the
    // template.
    const Ref<GameObject> street = Make(R"yaml(
children:
  Bulb: {}
  Lamp: {extends: Test/Lamp, with: {text: Left, tint: [0, 1, 0]}}
  Lamp#2:
    extends: Test/Lamp
    Gadget: {target: /Bulb}
    children: {Bulb/Wire: {position: [3, 0]}, Bulb/Spare: remove})yaml");

    const auto lamps = street->GetComponentsInChildren<Gadget>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->label, "Left lamp");
    EXPECT_EQ(lamps[0]->color, Color::Green);
    // The same path "/Bulb" means two things: written inside the template it leads from the lamp's
    // own root, written in the street it leads from the street's.
    EXPECT_EQ(lamps[0]->target->GetTransform(), lamps[0]->GetTransform()->Find("Bulb"));
    EXPECT_EQ(lamps[1]->label, "Plain lamp");
    EXPECT_EQ(lamps[1]->target->GetTransform(), street->GetTransform()->Find("Bulb"));
    EXPECT_EQ(lamps[1]->GetTransform()->Find("Bulb/Wire")->LocalPosition().x, 3);
    EXPECT_FALSE(lamps[1]->GetTransform()->Find("Bulb/Spare"));
}

TEST_F(Loading, EachFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"Doohickey: {}", "there is no class 'Doohickey'"},
        {"Gadget: {lable: x}", "Gadget has no field 'lable'"},
        {"Gadget: {target: ./Nobody}", "'./Nobody' leads nowhere"},
        {"Gadget: {recipe: No/Such}", "there is no Recipe at 'No/Such'"},
        {"Gadget: {recipe: {steps: [{Mood: SAD}]}}", "'SAD' is no member of eMood"},
        {"position: [1, 2, 3, 4]", "expected 3 numbers"},
        {"layer: Attic", "there is no layer 'Attic'"},
        {"extends: Test/Faulty7", "'Test/Faulty7' extends itself"},
    };
    // The index becomes part of the path, so the entry that extends Test/Faulty7 has to stay at
    // position 7 of the list to extend itself.
    for (size_t i = 0; i < std::size(faults); ++i) {
        const std::string path = fmt::format("Test/Faulty{}", i);
        // "name: X" takes the first line and pushes the fault to the second, which is the ":2:" in
        // the expected message.
        AddContent(path, fmt::format("name: X\n{}", faults[i].first));
        ExpectError(fmt::format("{}.yaml:2: {}", path, faults[i].second));
        Resources::Load<GameObject>(path);
    }
}

TEST_F(Loading, RecordsAreSharedAndOutliveDestroyWhileClonesBelongToTheirOwner) {
    AddContent("Test/Soup", "{class: Recipe, steps: [{Count: 2}, {Mood: WILD}]}");
    AddContent("Bundles/kitchen", "{class: AssetBundle, folders: [Test]}");
    const Ref<Recipe> soup = Resources::Load<Recipe>("Test/Soup");
    EXPECT_EQ(Make<Gadget>("Gadget: {recipe: Test/Soup}")->recipe, soup);
    // The bundle is found by the last part of the path alone, and the asset by its name whatever
    // its case.
    EXPECT_EQ(AssetBundle::Open("some/folder/kitchen")->LoadAsset<Recipe>("SOUP"), soup);
    EXPECT_FALSE(Resources::Load<GameObject>("Test/Soup"));

    // A clone lives as long as its Owned, so Reset() ends it and empties copy. The loaded record
    // is shared, and even DestroyImmediate() leaves it in place.
    Owned<Recipe> owned = Clone(soup);
    const Ref<Recipe> copy = owned;
    EXPECT_EQ(copy->steps[1].mood, eMood::WILD);
    owned.Reset();
    DestroyImmediate(soup);
    EXPECT_TRUE(soup && !copy);
}

TEST_F(Loading, JsonIsReadLenientlyAndWrittenInOrder) {
    sStep step;
    // Keys match whatever their case, null leaves the 7 alone, the number 1 reads as WILD, and an
    // unknown key is passed over.
    FromValue(Table{{"mood", 1}, {"Count", nullptr}, {"Unknown", "x"}}, step);
    EXPECT_EQ(ToValue(step).ToString(), "{Count: 7, Mood: 1}");
    // A fraction is cut, not rounded: 2.9 becomes 2. 1e12 below is beyond an int and throws
    // instead of wrapping.
    FromValue(Table{{"COUNT", 2.9}, {"Mood", "calm"}}, step);
    EXPECT_EQ(ToValue(step).ToString(), "{Count: 2, Mood: 0}");
    EXPECT_THROW(FromValue(Table{{"Count", 1e12}}, step), ContentError);
}

TEST_F(Loading, ABindingWritesOneChannelAndDiesWithItsTarget) {
    const Ref<Gadget> gadget = Make<Gadget>("Gadget: {color: '#ff0000'}");
    const FieldBinding alpha(gadget, "color.a");
    const float half = 0.5f;
    alpha.Set(&half);
    EXPECT_EQ(gadget->color, Color::Red.WithAlpha(0.5f));
    // A path that leads to no channel, here into a string, gives a binding that tests false.
    EXPECT_FALSE(FieldBinding(gadget, "label.x"));
    DestroyImmediate(gadget);
    EXPECT_FALSE(alpha);
}

TEST(BakedNodes, ATruncatedFileIsAnErrorNotACrash) {
    const std::string bytes = ValueToNode(Table{{"a", List{1, "two"}}}).Encode();
    EXPECT_EQ(NodeToValue(Node::Decode(bytes, "x")).ToString(), "{a: [1, two]}");
    // Tries every shorter length from 0 up, so a cut in the middle of any part of the encoding has
    // to be noticed.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Node::Decode(bytes.substr(0, size), "x"), ContentError);
}

}  // namespace
