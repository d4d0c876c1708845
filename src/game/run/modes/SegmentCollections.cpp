/*
 * Ties the three segment lists to field names, all optional; the single-spawn flags are not
 * described and so start as true.
 */
#include "game/run/modes/SegmentCollections.h"

#include "game/run/road/Segment.h"

using namespace Engine;

void GameModeSegmentCollection::Describe(Fields<GameModeSegmentCollection>& fields) {
    fields.Optional("m_EntrySegments", &GameModeSegmentCollection::m_EntrySegments);
    fields.Optional("m_MainSegments", &GameModeSegmentCollection::m_MainSegments);
    fields.Optional("m_ExitSegments", &GameModeSegmentCollection::m_ExitSegments);
}
