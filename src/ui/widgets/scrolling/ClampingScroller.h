#pragma once

#include "ui/widgets/scrolling/ScrollItemController.h"

/// A coasting list that never moves by more than about half its smallest entry in one frame.
class ClampingScroller : public ScrollItemController {
public:
    void InitContainers(int startItemIndex, bool isSnapping) override;
    float MaxDisplacementPerFrame() const { return m_SmallestItemContainerSize; }

protected:
    void InitBehaviour() override;

private:
    float m_SmallestItemContainerSize = std::numeric_limits<float>::max();
};
