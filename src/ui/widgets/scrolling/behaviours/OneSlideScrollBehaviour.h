#pragma once

#include <optional>

#include "ui/widgets/scrolling/behaviours/ScrollBehaviour.h"

/// A quick swipe or a long enough drag goes to the neighbouring entry; anything else snaps back. It measures a drag
/// from the origin, so the list's touch area must rest at 0 on the axis.
class OneSlideScrollBehaviour final : public ScrollBehaviour {
public:
    static constexpr float MIN_SCROLL_THRESHOLD = 0.01f;
    static constexpr float MAX_SCROLL_THRESHOLD = 0.5f;

    explicit OneSlideScrollBehaviour(ScrollItemController& controller);

    /// The first and the last entries stop at the centre point, not at the clipping points.
    bool AreLimitItemsCentered() const { return m_AreLimitItemsCentered; }
    void SetAreLimitItemsCentered(bool isCentered) { m_AreLimitItemsCentered = isCentered; }
    /// The release speed from which a swipe goes to the neighbouring entry.
    float VelocityThreshold() const { return m_VelocityThreshold; }
    void SetVelocityThreshold(float velocity) { m_VelocityThreshold = velocity; }
    /// The share of an entry's space that a slow drag must cover; none or less counts as the least.
    float ScrollThreshold() const { return m_ScrollThreshold; }
    void SetScrollThreshold(float fraction);

    bool OnScrollTouchStart(ScrollTouchController& touch) override;
    void OnScrollTouchEnd(ScrollTouchController& touch) override;
    void StopScroll() override;

private:
    float DistancePastLimit(const ItemContainer& container, bool isLast) const override;
    /// +1 for the next entry, -1 for the previous one, 0 to stay; none for a swipe past an end, which stays put.
    std::optional<int> ChooseStep(const ScrollTouchController& touch) const;

    int m_StartContainerIndex = 0;
    int m_StartItemIndex = 0;
    bool m_AreLimitItemsCentered = true;
    float m_VelocityThreshold = 1136.0f;
    float m_ScrollThreshold = 0.25f;
};
