#pragma once

#include "ui/widgets/scrolling/behaviours/ScrollBehaviour.h"

/// After a release the list coasts at the finger's speed, slows evenly, and then snaps.
class MomentumScrollBehaviour : public ScrollBehaviour {
public:
    explicit MomentumScrollBehaviour(ScrollItemController& controller);

    /// World units a second, each second.
    float Decceleration() const { return m_Decceleration; }
    void SetDecceleration(float decceleration) { m_Decceleration = decceleration; }
    /// A release on a container stops the coasting without counting as a tap.
    bool IgnoreTapOnScrollingMomentum() const { return m_IgnoreTapOnScrollingMomentum; }
    void SetIgnoreTapOnScrollingMomentum(bool ignores) { m_IgnoreTapOnScrollingMomentum = ignores; }

    bool IsScrollingMomentum() const override { return m_IsScrollingMomentum; }
    /// Once around the whole list.
    virtual void Scroll360();
    void ScrollAtMomemtumVelocity(float momentumVelocity);
    /// Coasts on at the release's speed; a still release, or one without time since the move before, does nothing.
    virtual void StartScrollMomentum(ScrollTouchController& touch);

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
    float m_Decceleration = 5000.0f;
    bool m_IgnoreTapOnScrollingMomentum = false;
    bool m_IsScrolling360 = false;
    float m_RemainingDistanceToAutoScroll = 0.0f;
};

/// Never moves further in one frame than a limit, so that no entry is skipped.
class ClampingMomentumScrollBehaviour final : public MomentumScrollBehaviour {
public:
    using MomentumScrollBehaviour::MomentumScrollBehaviour;

    /// The largest float while no limit is set.
    float MaxDisplacementPerFrame() const {
        return m_MaxDisplacementPerFrame < 0.0f ? std::numeric_limits<float>::max() : m_MaxDisplacementPerFrame;
    }
    /// -1 (or any value below 0) for no limit.
    void SetMaxDisplacementPerFrame(float distance) { m_MaxDisplacementPerFrame = distance; }

private:
    float Displacement() const override;

    float m_MaxDisplacementPerFrame = -1.0f;
};
