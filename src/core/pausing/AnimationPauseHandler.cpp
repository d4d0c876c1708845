/*
 * Disables the clip players that are playing when a pause begins, remembers them in application
 * state, and enables just those again when it ends.
 */
#include "core/pausing/AnimationPauseHandler.h"

#include "core/pausing/PauseManager.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/base/AppState.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace {

struct HeldAnimations {
    std::vector<Ref<ClipPlayer>> players;
};

}  // namespace

void AnimationPauseHandler::Initialize() {
    PauseManager::Paused().Add(&OnPaused);
    PauseManager::Resumed().Add(&OnResumed);
}

void AnimationPauseHandler::OnPaused() {
    for (const auto& player : FindObjectsOfType<ClipPlayer>()) {
        // A player that was already disabled is not recorded, so resuming does not switch it on.
        if (!player->IsEnabled() || !player->IsPlaying()) continue;
        player->SetEnabled(false);
        AppState<HeldAnimations>().players.push_back(player);
    }
}

void AnimationPauseHandler::OnResumed() {
    // The list is taken out first, so the next pause starts from an empty one; a player destroyed
    // meanwhile is skipped.
    for (const auto& player : std::exchange(AppState<HeldAnimations>().players, {})) {
        if (player) player->SetEnabled(true);
    }
}
