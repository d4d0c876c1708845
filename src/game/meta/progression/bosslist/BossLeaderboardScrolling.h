/*
 * Declares the list's two scrolling types: an item that carries its boss's panel, found again by
 * item id, and the scroller that moves such items.
 */
#pragma once

#include "ui/widgets/scrolling/ClampingScroller.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"

namespace TavixStudios::Velkar::BossLeaderboard {

class BossLeaderboardPanel;

class BossLeaderboardScrollDataItem final : public ScrollDataItem {
public:
    static void Describe(Engine::Fields<BossLeaderboardScrollDataItem>& fields);

    Engine::Ref<BossLeaderboardPanel> BossPanel() const { return m_BossPanel; }

private:
    Engine::Ref<BossLeaderboardPanel> m_BossPanel;
};

/// Draws only the entries that reach between its clipping points.
class BossLeaderboardScrollItemController final : public ClampingScroller {
public:
    static void Describe(Engine::Fields<BossLeaderboardScrollItemController>& fields);

    void Initialize(bool force) override;

private:
    void Update() override;

    // Initialize copies this into the scroller's selection sounds, so a change made later needs
    // another Initialize.
    Engine::Ref<Engine::AudioClip> selectionSFX;
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
