#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"

class GameEntityData;

/// What stands where on a segment, as it is authored. docs/road.md describes the notation.
class SegmentLayout {
public:
    using Records = std::vector<std::shared_ptr<GameEntityData>>;

    SegmentLayout() = default;
    explicit SegmentLayout(Engine::Node entries) : m_Entries(std::move(entries)) {}

    /// One record for each placement, with its identity, extent and dependencies worked out. `length` is the
    /// segment's, in world units. A wrong entry is logged and left out.
    Records Expand(float length) const;

private:
    Engine::Node m_Entries;
};

template <>
struct Engine::Codec<SegmentLayout> {
    static void Read(SegmentLayout& layout, const Node& node, ContentReader&) {
        layout = SegmentLayout(node.ExpectList());
    }
};
