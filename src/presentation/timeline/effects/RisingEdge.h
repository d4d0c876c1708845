#pragma once

#include <utility>

namespace TavixStudios::Velkar::Timeline {

/// Watches a keyed flag, which must go back to false before it can act again.
class RisingEdge {
public:
    /// Asked once a frame.
    bool HasRisen(bool flag) { return !std::exchange(m_WasSet, flag) && flag; }

private:
    bool m_WasSet = false;
};

}  // namespace TavixStudios::Velkar::Timeline
