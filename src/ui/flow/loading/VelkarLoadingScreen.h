#pragma once

#include "ui/flow/loading/LoadingScreen.h"

namespace TavixStudios::Velkar::AppLauncher {

class LoadingScreenAnimator;

/// The game's loading screen. Over a run it stays until there is a road to show.
class VelkarLoadingScreen final : public LoadingScreen {
public:
    static void Describe(Engine::Fields<VelkarLoadingScreen>& fields);

    /// For the run to call. It may come before or after the flow asks the screen to hide.
    void OnFirstSegmentSpawned();

private:
    void OnShowSequenceStarted() override;
    void OnHidingSequenceStarted() override;
    void OnLoadingDone();

    Engine::Ref<LoadingScreenAnimator> m_Animator;
    bool m_IsRoadReady = false;
    bool m_IsWaitingForRoad = false;
};

}  // namespace TavixStudios::Velkar::AppLauncher
