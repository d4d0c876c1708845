#include <gmock/gmock.h>

#include "game/meta/economy/powerups/BoostsView.h"

using namespace Engine;

namespace {

TEST(PowerUpScreen, EightTabsSpreadIntoTwoColumnsFromTheirThirdRow) {
    const std::vector<Vector3> offsets = BoostsView::TabOffsets(8, {{9.0f, 19.5f}, 40.0f, 10.0f});
    const std::vector<Vector3> expected = {{-20, 20, 0}, {-20, 10, 0}, {-20, 0, 0}, {-20, -10, 0},
                                           {20, 20, 0},  {20, 10, 0},  {20, 0, 0},  {20, -10, 0}};
    EXPECT_EQ(offsets, expected);
}

}  // namespace
