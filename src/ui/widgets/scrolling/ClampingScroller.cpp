#include "ui/widgets/scrolling/ClampingScroller.h"

#include "ui/widgets/scrolling/behaviours/MomentumScrollBehaviour.h"

using namespace Engine;

ENGINE_CLASS(ClampingScroller, ScrollItemController);

void ClampingScroller::InitBehaviour() {
    m_ScrollBehaviour = std::make_shared<ClampingMomentumScrollBehaviour>(*this);
    m_ScrollBehaviour->ResetBounds();
}

void ClampingScroller::InitContainers(int startItemIndex, bool isSnapping) {
    ScrollItemController::InitContainers(startItemIndex, isSnapping);
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        const float size = Axis().Of(container->GetBounds().extents) + m_FixedPadding;
        if (size > 0.0f) m_SmallestItemContainerSize = std::min(m_SmallestItemContainerSize, size);
    }
    GetScrollBehaviour().As<ClampingMomentumScrollBehaviour>()->SetMaxDisplacementPerFrame(MaxDisplacementPerFrame());
}
