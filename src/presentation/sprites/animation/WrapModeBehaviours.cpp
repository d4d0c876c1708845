/*
 * Turns the clip time into a frame index, and decides when the clip is over, for the modes that
 * can end.
 */
#include "presentation/sprites/animation/WrapModeBehaviours.h"

#include "engine/base/Math.h"

using namespace Engine;

int TavixSpriteAnimationBehaviourPlayOnce::GetNextFrame(bool& animCompleted) {
    const int elapsed = Mathf::ToInt(m_ClipTime);
    const int last = FrameCount() - 1;
    // With 4 frames, forward play completes at time 4, when the last frame has had its full time,
    // and reverse play at time 3, as soon as frame 0 is reached.
    animCompleted = m_IsReversed ? elapsed >= last : elapsed > last;
    return m_IsReversed ? std::max(last - elapsed, 0) : std::min(elapsed, last);
}

void TavixSpriteAnimationBehaviourPingPong::Play(int frame, bool playInReverse) {
    m_IsGoingForward = !playInReverse;
    m_HasChangedDirection = false;
    TavixSpriteAnimationBehaviour::Play(frame, playInReverse);
}

int TavixSpriteAnimationBehaviourPingPong::GetNextFrame(bool& animCompleted) {
    const auto length = static_cast<float>(FrameCount());
    // A time of exactly the length would wrap to the far end for one update, so it still shows the turning frame.
    if (m_ClipTime == length) return m_IsGoingForward ? FrameCount() - 1 : 0;

    if (m_ClipTime > length) {
        m_IsGoingForward = !m_IsGoingForward;
        animCompleted = !m_Looping && m_HasChangedDirection;
        // With 4 frames, a time of 4.2 becomes 1.2, so the way back goes on at frame 2 instead of
        // showing 3 again.
        if (!animCompleted) m_ClipTime -= length - 1.0f;
        m_HasChangedDirection = true;
    }
    return WrappedFrame();
}

int TavixSpriteAnimationBehaviourSingleFrame::GetNextFrame(bool& animCompleted) {
    animCompleted = true;
    return 0;
}
