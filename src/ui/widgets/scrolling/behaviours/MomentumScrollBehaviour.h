#pragma once

#include "ui/widgets/scrolling/behaviours/ScrollBehaviour.h"

/// After a release the list coasts at the finger's speed, slows evenly, and then snaps.
class MomentumScrollBehaviour : public ScrollBehaviour {
public:
    using ScrollBehaviour::ScrollBehaviour;

    bool IsScrollingMomentum() const override { return m_IsScrollingMomentum; }
    /// Once around the whole list.
    virtual void Scroll360();
    void ScrollAtMomemtumVelocity(float momentumVelocity);

    void OnScrollTouchEnd(ScrollTouchController& touch) override;
    void OnItemContainerTouchEnd(ItemContainer& container) override;
    void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) override;
    void ResetScrollState() override;

protected:
    float Displacement() const override;
    void CheckScrollEnd() override;

private:
    void Deccelerate();

    bool m_IsScrollingMomentum = false;
    bool m_IsScrolling360 = false;
    float m_RemainingDistanceToAutoScroll = 0.0f;
};

/// Never moves further in one frame than a limit, so that no entry is skipped.
class ClampingMomentumScrollBehaviour final : public MomentumScrollBehaviour {
public:
    using MomentumScrollBehaviour::MomentumScrollBehaviour;

    float MaxDisplacementPerFrame() const { return m_MaxDisplacementPerFrame; }
    void SetMaxDisplacementPerFrame(float distance) { m_MaxDisplacementPerFrame = distance; }

private:
    float Displacement() const override;

    float m_MaxDisplacementPerFrame = std::numeric_limits<float>::max();
};
