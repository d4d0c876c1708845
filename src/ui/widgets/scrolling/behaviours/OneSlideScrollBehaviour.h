#pragma once

#include "ui/widgets/scrolling/behaviours/ScrollBehaviour.h"

/// A quick swipe or a long enough drag goes to the neighbouring entry; anything else snaps back. It measures a drag
/// from the origin, so the list's touch area must rest at 0 on the axis.
class OneSlideScrollBehaviour final : public ScrollBehaviour {
public:
    using ScrollBehaviour::ScrollBehaviour;

    bool OnScrollTouchStart(ScrollTouchController& touch) override;
    void OnScrollTouchEnd(ScrollTouchController& touch) override;
    void StopScroll() override;

private:
    float DistancePastLimit(const ItemContainer& container, bool isLast) const override;
    /// +1 for the next entry, -1 for the previous one, 0 to stay.
    int ChooseStep(const ScrollTouchController& touch) const;

    int m_StartContainerIndex = 0;
    int m_StartItemIndex = 0;
};
