#pragma once

#include "ui/widgets/scrolling/ScrollItemController.h"

/// A coasting list that never moves by more than about half its smallest entry in one frame.
class ClampingScroller : public ScrollItemController {
public:
    void InitContainers(int startItemIndex, bool isSnapping) override;
    /// The smallest half size of a container plus the gap, on the scroll axis.
    float MaxDisplacementPerFrame() const {
        return m_IsVertical ? m_SmallestItemContainerSize_Y : m_SmallestItemContainerSize_X;
    }
    /// Only ever lowers the smallest sizes, so that a list that once held a small entry keeps its limit.
    void CalculateContainerSizes();

protected:
    void InitBehaviour() override;

private:
    float m_SmallestItemContainerSize_X = std::numeric_limits<float>::max();
    float m_SmallestItemContainerSize_Y = std::numeric_limits<float>::max();
};
