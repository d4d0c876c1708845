/*
 * Advances a clip's time, counted in frames, and turns it into the frame to show. Update adds the
 * elapsed time and asks the subclass's GetNextFrame for an index; SetFrame then shows it and
 * raises the events passed since m_PreviousFrame. Listeners may start or stop clips in the middle
 * of this, which shows as a changed m_PlayNumber.
 */
#include "presentation/sprites/animation/TavixSpriteAnimationBehaviour.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/Time.h"
#include "presentation/sprites/animation/TavixAnimatedSprite.h"

using namespace Engine;

void TavixSpriteAnimationBehaviour::SetClipTime(float time) {
    if (m_CurrentClip) SetFrame(Mathf::ToInt(Mathf::Clamp(time, 0.0f, static_cast<float>(FrameCount() - 1))));
    m_ClipTime = time;
}

void TavixSpriteAnimationBehaviour::Play(int frame, bool playInReverse) {
    ++m_PlayNumber;
    m_CurrentClip = m_AnimatedSprite->CurrentClip();
    m_IsPaused = false;
    m_IsReversed = playInReverse;
    m_ClipTime = static_cast<float>(std::max(frame, 0));
    m_PreviousFrame = -1;
    if (frame >= 0) {
        // From the neighbour that it would have come from, so that only this frame's event is raised.
        m_PreviousFrame = IsGoingBackward() ? frame + 1 : frame - 1;
        SetFrame(frame);
    }
}

void TavixSpriteAnimationBehaviour::Update() {
    if (m_IsPaused || !m_CurrentClip) return;
    m_ClipTime += Time::DeltaTime() * m_CurrentClip->FPS();

    const int play = m_PlayNumber;
    bool isCompleted = false;
    SetFrame(GetNextFrame(isCompleted));
    // If a listener has started another clip meanwhile, completing now would end that one instead.
    if (!isCompleted || play != m_PlayNumber) return;
    // Stopped before the completion call, whose listener may play the next clip on this same
    // behaviour.
    Stop();
    m_AnimatedSprite->OnAnimationCompleted();
}

void TavixSpriteAnimationBehaviour::Stop() {
    ++m_PlayNumber;
    m_IsPaused = true;
    m_PreviousFrame = -1;
    m_CurrentClip = nullptr;
}

void TavixSpriteAnimationBehaviour::SetFrame(int nextFrame) {
    if (nextFrame == m_PreviousFrame) return;
    const TavixSpriteAnimationFrame& frame = m_CurrentClip->ClipFrames().at(nextFrame);
    m_AnimatedSprite->SwitchCollectionAndSprite(frame.SpriteAtlas(), frame.SpriteId());

    const int previous = std::exchange(m_PreviousFrame, nextFrame);
    if (IsGoingBackward()) {
        RaiseFrameEvents(previous < 0 ? FrameCount() : previous, nextFrame, -1);
    } else {
        RaiseFrameEvents(previous, nextFrame, +1);
    }
}

void TavixSpriteAnimationBehaviour::RaiseFrameEvents(int from, int to, int step) {
    const int play = m_PlayNumber;
    const int count = FrameCount();
    for (int index = from; index != to && play == m_PlayNumber;) {
        // In a clip of 10 frames, going forward from 8 to 1 visits 9, 0 and 1. Adding the count
        // keeps a backward step from 0 from turning negative.
        index = (index + step + count) % count;
        if (m_CurrentClip->ClipFrames()[index].TriggerEvent()) m_AnimatedSprite->TriggerFrameEvent(index);
    }
}

int TavixSpriteAnimationBehaviour::FrameCount() const {
    return m_CurrentClip->FrameCount();
}

int TavixSpriteAnimationBehaviour::WrappedFrame(float slack) const {
    if (FrameCount() == 0) throw InvalidOperation("A sprite clip without frames cannot be played.");
    // With 10 frames a time of 12.4 gives frame 2, or 7 when going backward.
    const int frame = Mathf::ToInt(m_ClipTime + slack) % FrameCount();
    return IsGoingBackward() ? FrameCount() - 1 - frame : frame;
}
