/*
 * Checks that an item counts as inactive only if the configuration's INACTIVE list names it
 * exactly, and that loading new JSON replaces that list.
 */
#include "persistence/activeitems/ActiveItemManager.h"

#include "support/EngineTest.h"

namespace TavixStudios::PackDefinitionModule {
namespace {

class ActiveItemManagerTest : public EngineTest {};

TEST_F(ActiveItemManagerTest, TheInactiveListDecidesAndIsReplacedAtEachReload) {
    EXPECT_FALSE(ActiveItemManager::Instance().IsInactive("A")) << "before start-up";
    AddText("Configs/ActiveItems", R"({"ACTIVE": ["B"], "INACTIVE": ["A"]})");
    ActiveItemManager::Instance().Initialize();
    EXPECT_TRUE(ActiveItemManager::Instance().IsInactive("A"));
    EXPECT_FALSE(ActiveItemManager::Instance().IsInactive("a"));

    const auto record = ActiveItemManager::Instance().Configuration();
    record->LoadFromJsonString(R"({"ACTIVE": ["B"]})");
    EXPECT_FALSE(ActiveItemManager::Instance().IsInactive("A"));
    // A text where a list is expected is not read as a single item; the inactive list ends up
    // empty.
    record->LoadFromJsonString(R"({"INACTIVE": "A"})");
    EXPECT_TRUE(record->InactiveItems().empty());
}

}  // namespace
}  // namespace TavixStudios::PackDefinitionModule
