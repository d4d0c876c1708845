/*
 * Sums each frame's rate until the interval has run out in unscaled time, then rebuilds the text
 * that GetLabel shows.
 */
#include "core/rendering/ShowFPS.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"

ENGINE_CLASS(ShowFPS, Engine::Component);
ENGINE_CLASS(FPSDisplay, Engine::Component);

void ShowFPS::Describe(Engine::Fields<ShowFPS>& fields) {
    fields.Optional("m_ShowFPS", &ShowFPS::m_ShowFPS);
}

void ShowFPS::Update() {
    const float frameTime = Engine::Time::UnscaledDeltaTime();
    // The frame time is a divisor below, so a frame without length is not counted.
    if (frameTime <= 0.0f) return;

    const float rate = Engine::Time::Scale() / frameTime;
    m_Accumulated += rate;
    m_TotalAccumulated += rate;
    ++m_Frames;
    ++m_TotalFrames;
    m_TimeLeft -= frameTime;
    if (m_TimeLeft > 0.0f) return;

    m_OutputText = Engine::Format(Engine::Culture::Current(), "{0:F2} fps {1:F2} avg fps", m_Accumulated / m_Frames,
                                  m_TotalAccumulated / m_TotalFrames);
    // Only the interval's sums restart; the totals run on for the average.
    m_Accumulated = 0.0;
    m_Frames = 0;
    m_TimeLeft = UPDATE_INTERVAL;
}
