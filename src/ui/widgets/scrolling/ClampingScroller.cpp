/*
 * Limits how far a coasting list may move in one frame, using the smallest container measured each
 * time the containers are set up.
 */
#include "ui/widgets/scrolling/ClampingScroller.h"

#include "engine/physics/touch/BoxCollider.h"
#include "ui/widgets/scrolling/behaviours/MomentumScrollBehaviour.h"

using namespace Engine;

ENGINE_CLASS(ClampingScroller, ScrollItemController);

void ClampingScroller::InitBehaviour() {
    m_ScrollBehaviour = std::make_shared<ClampingMomentumScrollBehaviour>(*this);
    m_ScrollBehaviour->ResetBounds();
}

void ClampingScroller::InitContainers(int startItemIndex, bool isSnapping) {
    ScrollItemController::InitContainers(startItemIndex, isSnapping);
    CalculateContainerSizes();
    // Has to follow the measuring, or the behaviour would get the previous limit. The cast relies
    // on InitBehaviour() having installed this type.
    GetScrollBehaviour().As<ClampingMomentumScrollBehaviour>()->SetMaxDisplacementPerFrame(MaxDisplacementPerFrame());
}

void ClampingScroller::CalculateContainerSizes() {
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        const Ref<BoxCollider> box = container ? container->GetComponent<BoxCollider>() : nullptr;
        if (!box) continue;
        // Extents are half sizes: a container 120 wide with a padding of 50 gives 60 + 50 = 110.
        const Vector3 sizes = container->GetBounds().extents + m_FixedPadding;
        // A limit of nothing would stop the list for good.
        if (sizes.x > 0.0f) m_SmallestItemContainerSize_X = std::min(m_SmallestItemContainerSize_X, sizes.x);
        if (sizes.y > 0.0f) m_SmallestItemContainerSize_Y = std::min(m_SmallestItemContainerSize_Y, sizes.y);
    }
}
