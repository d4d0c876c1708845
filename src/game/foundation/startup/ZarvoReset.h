#pragma once

namespace TavixStudios::Velkar {

/// What the settings screen's reset does.
class ZarvoReset {
public:
    /// Forgets the player's progress and quits. The next launch finds the ordinary keys gone, the heroes locked and
    /// the three balances at 0, and starts afresh from there.
    static void ResetGame();
};

}  // namespace TavixStudios::Velkar
