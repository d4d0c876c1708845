#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"
#include "ui/widgets/scrolling/ScrollData.h"

class CharacterPanel;
class ScrollDataItem;

/// The carousel's cards: the unlocked heroes and then the locked ones, each from weakest to strongest.
class CharacterSelectScroller final : public ScrollData {
public:
    static Engine::Ref<CharacterPanel> PanelOf(Engine::Ref<ScrollDataItem> item);

    /// -1 for a hero without a card.
    int IndexOf(eCars character) const;
    void RefreshComponentList() override;
};
