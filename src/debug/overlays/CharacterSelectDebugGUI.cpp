/*
 * Draws a centred column of figures for the last selected hero, with buttons below them that spend
 * on it. The pass is subscribed while the component is enabled, and it reads everything anew from
 * the heroes' data manager each time. No state is kept here: a press calls the manager directly,
 * and the next pass shows the result.
 */
#include "debug/overlays/CharacterSelectDebugGUI.h"

#include <fmt/format.h>
#include <imgui.h>

#include "debug/gui/DebugGUI.h"
#include "engine/assets/Fields.h"
#include "engine/base/EnumNames.h"
#include "engine/canvas/ImmediateGui.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;

ENGINE_CLASS(CharacterSelectDebugGUI, Engine::Component);

namespace {

// Shared by the window, the labels and the buttons. DrawPass centres the column with half of it
// written out as 125, so change the two together.
constexpr float kWidth = 250;

/// A label over a dark band, clipped to its rectangle as the fixed layout expects: a long text is cut, not spilled
/// over the next line.
void Label(float x, float y, float height, const std::string& text) {
    ImDrawList* drawList = ImGui::GetWindowDrawList();
    // Drawn straight into the window's draw list, which takes screen coordinates and leaves the
    // layout cursor alone. It comes before the text so that the text lies on top.
    drawList->AddRectFilled({x, y}, {x + kWidth, y + height}, IM_COL32(16, 26, 58, 200));
    ImGui::PushClipRect({x, y}, {x + kWidth, y + height}, true);
    ImGui::SetCursorScreenPos({x + 4, y + 2});
    ImGui::PushTextWrapPos(x + kWidth - 4);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopClipRect();
}

bool Button(float x, float y, const std::string& text) {
    ImGui::SetCursorScreenPos({x, y});
    return ImGui::Button(text.c_str(), {kWidth, 50});
}

}  // namespace

void CharacterSelectDebugGUI::OnEnable() {
    ImmediateGui::Frame().Add(this, &CharacterSelectDebugGUI::DrawPass);
}

void CharacterSelectDebugGUI::OnDisable() {
    ImmediateGui::Frame().Remove(this, &CharacterSelectDebugGUI::DrawPass);
}

void CharacterSelectDebugGUI::DrawPass() {
    // Only over hero select itself, not over the screens that open on it.
    if (!DebugGUI::IsGUIOn() || FlowManager::Instance()->CurrentViewKey() != FlowManagerUtility::CHARACTER_SELECT)
        return;
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const eCars car = heroes->PreviouslySelectedCharacter();
    // The hero's figures are read only past this point, so a hero without configuration shows
    // nothing at all.
    if (!heroes->IsConfigured(car)) return;
    const PlayerCarsDataManager::Hero hero(car);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Halved in whole pixels to keep the column off fractions: a screen 1081 wide gives 540 - 125
    // = 415.
    const float x = float(int(screen.x) / 2) - 125;

    ImGui::SetNextWindowPos({x, 50});
    ImGui::SetNextWindowSize({kWidth, 600});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin("Hero stats", nullptr, flags)) {
        ImGui::SetWindowFontScale(0.6f);
        // Each as tall as the gap to the next one.
        Label(x, 50, 25, fmt::format("{} lvl {}", EnumName(car), heroes->CurrentEvolutionLevel(hero) + 1));
        Label(x, 75, 25, heroes->CurrentHealthData(hero).ToString());
        Label(x, 100, 50, heroes->CurrentBoostData(hero).ToString());
        Label(x, 150, 250, heroes->CurrentBlasterData(hero).ToString());
        // Just one of three offers is drawn, in this order: a locked hero can only be unlocked,
        // and one that is ready to evolve hides its stat upgrades until it has.
        if (!heroes->HasUnlockedCharacter(hero)) {
            const CharacterPrice price =
                CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(car);
            if (Button(x, 450, fmt::format("Unlock for {}E", price.Amount))) heroes->UnlockCar(car, true);
        } else if (heroes->CanEvolve(hero)) {
            if (Button(x, 450, fmt::format("Evolve for {}E", heroes->NextEvolvePrice(hero)))) heroes->Evolve(car);
        } else {
            for (const eStat stat : {eStat::HEALTH, eStat::BOOST, eStat::BLASTER}) {
                // The stat's enum value picks its row: value 2 gives 550, and the row ends at 600,
                // inside the window's bottom at 650.
                const float y = 450 + 50 * float(int(stat));
                // ImGui tells widgets apart by id, so each stat gets its own scope whatever its
                // text says.
                ImGui::PushID(int(stat));
                if (heroes->CanUpgradeStat(hero, stat)) {
                    // The button lies over the stat's line and names the price.
                    const std::string text =
                        fmt::format("Upgrade {} for {}B", EnumName(stat), heroes->NextUpgradePrice(hero, stat));
                    // The figures above are already drawn by now, so they change on the next pass.
                    if (Button(x, y, text)) heroes->UpgradeStat(hero, stat, true);
                } else {
                    // Levels count from zero in the data and from one on screen: level 0 reads as
                    // lvl 1.
                    Label(x, y, 50, fmt::format("{}, lvl {}", EnumName(stat), heroes->StatLevel(hero, stat) + 1));
                }
                ImGui::PopID();
            }
        }
    }
    // ImGui wants End even when Begin returned false, so it stands outside the condition.
    ImGui::End();
    ImGui::PopStyleVar();
}
