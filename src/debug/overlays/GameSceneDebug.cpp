/*
 * Draws two overlays during a run: a row of squares that each drop a pickup, and a read-out of the
 * world shifter. While enabled, the component is called on every immediate GUI frame, and a press
 * leads from the button table through DrawPass to DropPickup. DropPickup takes the object from the
 * pool, hands it to the pickup controller and starts it. Objects not set on the component are
 * looked up through the service locator, and whatever is missing there drops out quietly.
 */
#include "debug/overlays/GameSceneDebug.h"

#include <fmt/core.h>
#include <imgui.h>

#include "debug/gui/DebugGUI.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/scene/Transform.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupController.h"
#include "game/run/road/WorldShifter.h"
#include "presentation/ramps/ColorizeController.h"

using namespace Engine;

ENGINE_CLASS(GameSceneDebug, Engine::Component);

namespace {

// One square of the row. fromRight runs from the screen's right edge to the square's left edge, so
// larger values lie further left.
struct PickupButton {
    float fromRight;
    const char* label;
    ePickup pickup;
};

// Neighbours differ by exactly kButtonSize, so the squares touch without overlapping. DrawPass
// takes the window's left edge from the last entry, which must therefore stay the leftmost, and
// has the first entry's 150 written out.
constexpr PickupButton kButtons[] = {
    {150, "Magnet", ePickup::MAGNET_PICKUP},    {225, "Damage", ePickup::DAMAGE_PICKUP},
    {300, "Trishot", ePickup::TRI_SHOT_PICKUP}, {375, "Repair", ePickup::REPAIR_PICKUP},
    {450, "Score", ePickup::SCORE_PICKUP},      {525, "Laser", ePickup::LASER_PICKUP},
    {600, "Shield", ePickup::SHIELD_PICKUP},    {675, "Missile", ePickup::HOMING_PICKUP},
};
constexpr float kButtonSize = 75;

}  // namespace

void GameSceneDebug::Describe(Fields<GameSceneDebug>& fields) {
    fields.Optional("m_PlayerCar", &GameSceneDebug::m_PlayerCar);
    fields.Optional("m_RoadObjectPool", &GameSceneDebug::m_RoadObjectPool);
    fields.Optional("m_ColorizeController", &GameSceneDebug::m_ColorizeController);
}

void GameSceneDebug::OnEnable() {
    ImmediateGui::Frame().Add(this, &GameSceneDebug::DrawPass);
}

void GameSceneDebug::OnDisable() {
    ImmediateGui::Frame().Remove(this, &GameSceneDebug::DrawPass);
}

void GameSceneDebug::DrawPass() {
    if (!DebugGUI::IsGUIOn()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // On a screen 1080 wide the window starts at 1080 - 675 = 405 and is 675 - 150 + 75 = 600
    // wide, which is eight squares of 75.
    ImGui::SetNextWindowPos({screen.x - kButtons[std::size(kButtons) - 1].fromRight, screen.y - 125});
    ImGui::SetNextWindowSize({kButtons[std::size(kButtons) - 1].fromRight - 150 + kButtonSize, kButtonSize});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    // Solid navy squares with a light edge, so that they read over the road.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.063f, 0.102f, 0.227f, 0.92f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.12f, 0.2f, 0.42f, 0.95f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.21f, 0.88f, 1.0f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.6f, 0.75f, 1.0f, 0.9f));
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    // The press is only noted inside the loop and acted on once the window is closed and the
    // styles are popped, so game code never runs in the middle of ImGui's open state.
    std::optional<ePickup> pressed;
    if (ImGui::Begin("Pickups", nullptr, flags)) {
        ImGui::SetWindowFontScale(0.62f);  // the longest name fits its square
        for (const PickupButton& button : kButtons) {
            ImGui::SetCursorScreenPos({screen.x - button.fromRight, screen.y - 125});
            if (ImGui::Button(button.label, {kButtonSize, kButtonSize})) pressed = button.pickup;
        }
    }
    ImGui::End();
    // The counts must match the four colours and two style variables pushed above, or the styles
    // leak into other windows.
    ImGui::PopStyleColor(4);
    ImGui::PopStyleVar(2);
    // The result is dropped, so a press that finds no pool or controller simply shows nothing.
    if (pressed) DropPickup(*pressed);
    DrawWorldShifterData(screen.y);
}

void GameSceneDebug::DrawWorldShifterData(float screenHeight) {
    const Ref<WorldShifter> shifter = InGameServiceLocator::Find<WorldShifter>();
    if (!shifter) return;
    // 300 pixels below the middle of a 1920-pixel screen, and as low on any other; sized to its text.
    ImGui::SetNextWindowPos({0, screenHeight * (0.5f + 300.0f / 1920.0f)});
    // Taking no input lets touches through to whatever lies beneath the text.
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize;
    if (ImGui::Begin("World Shifter", nullptr, flags)) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.0f, 0.0f, 1.0f));
        ImGui::TextUnformatted(fmt::format("World Shifter Data:\nTimes world has shifted: {}\nTime since last world "
                                           "shift: {}\nDistance until the next shift: {}\n",
                                           shifter->TimesWorldHasShifted(), shifter->TimeOfLastShiftInSeconds(),
                                           shifter->DistanceUntilNextShift())
                                   .c_str());
        ImGui::PopStyleColor();
    }
    ImGui::End();
}

bool GameSceneDebug::DropPickup(ePickup kind) {
    // References set on the component win over the locator. The pool is required, while the car
    // only supplies a position.
    const Ref<RoadObjectPool> pool = m_RoadObjectPool ? m_RoadObjectPool : InGameServiceLocator::Find<RoadObjectPool>();
    const Ref<PlayerCar> car = m_PlayerCar ? m_PlayerCar : InGameServiceLocator::Find<PlayerCar>();
    if (!pool) return false;
    const Ref<Pickup> pickup = pool->GetPickup(CarUtilities::GetPickupPath(kind));
    const Ref<PickupController> controller = InGameServiceLocator::Find<PickupController>();
    if (!pickup || !controller) return false;
    // The pickup goes on the controller's own list as well as under its transform.
    controller->NotInSegmentPickups.push_back(pickup);
    pickup->GetTransform()->SetParent(controller->GetTransform());
    // Set after the parent, so the car's place holds whatever the change of parent did to the
    // position. Without a car the pickup stays where it was.
    if (car) pickup->GetTransform()->SetPosition(car->GetTransform()->Position());
    // Comes last, so the pickup starts with its parent and place already settled.
    pickup->Initialize(m_ColorizeController);
    return true;
}
