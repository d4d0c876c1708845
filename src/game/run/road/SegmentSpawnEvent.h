#pragma once

#include "core/events/GameEventDispatcher.h"
#include "engine/scene/GameObject.h"

class Segment;

/// A segment has been laid at the road's end. None of its entities is built yet.
struct SegmentSpawnEvent final : TavixStudios::Velkar::GameEvents::BaseGameEvent {
    SegmentSpawnEvent(int segmentLength, Engine::Ref<Engine::GameObject> segmentObject, Engine::Ref<::Segment> segment)
        : Length(segmentLength), SegmentObject(segmentObject), Segment(segment) {}

    int Length;  ///< In segment units.
    Engine::Ref<Engine::GameObject> SegmentObject;
    Engine::Ref<::Segment> Segment;
};
