/*
 * Declares the intro screen, whose timer bounds the wait and whose flag keeps it from moving on
 * twice.
 */
#pragma once

#include <string>

#include "core/time/Timer.h"
#include "engine/scene/Routine.h"
#include "ui/flow/screens/View.h"

namespace Tavix::Advertisements {

class AdStatusListener;

/// Shows the "IntroVideo" advertisement where one can come in time, and then moves on.
class AdvertisementIntroView : public View {
public:
    static constexpr const char* INTRO_LOCATION = "IntroVideo";

    static void Describe(Engine::Fields<AdvertisementIntroView>& fields);

protected:
    void Update() override;
    void OnViewOpened() override;
    void OnDestroy() override;

    // After this the timeout can no longer move the view on, so leaving depends on a later status
    // change or preload result.
    virtual void OnInterstitialClick() { StopTimer(); }
    virtual void GoToNextScene();

private:
    void PreloadResult(bool success, const std::string& location);
    void GoToNextSceneError(const std::string& location);
    void OnAdstatusReceived(AdStatusListener& listener);
    void StopTimer() { m_TimeoutTimer.Stop(); }
    void GoToNextSceneClose() { GoToNextScene(); }
    Engine::Routine LeaveWhenFree();

    // The zero length is a placeholder; OnViewOpened passes the configured one to Start.
    Timer m_TimeoutTimer{0.0f, false};
    std::string m_ActionKey;
    // Set by the first GoToNextScene and not cleared again.
    bool m_IsLeaving = false;
};

}  // namespace Tavix::Advertisements
