/*
 * Builds the network's debug panel with a child menu and checks that the menu is inactive right
 * after creation, before anything opens it.
 */
#include "engine/scene/GameObject.h"
#include "services/network/core/TNWDebug.h"
#include "support/EngineTest.h"

namespace {

class DebugPanelTest : public EngineTest {};

TEST_F(DebugPanelTest, TheNetworksPanelStartsHidden) {
    const auto panel = Make(R"(
TNWDebug: {m_DebugMenu: ./Menu}
children:
  Menu: {}
)");
    ASSERT_TRUE(panel->GetComponent<TavixStudios::TavixNetwork::TNWDebug>());
    EXPECT_FALSE(panel->GetTransform()->Find("Menu")->GetGameObject()->IsActiveSelf());
}

}  // namespace
