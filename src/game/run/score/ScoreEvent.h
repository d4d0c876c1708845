#pragma once

#include "core/events/GameEventDispatcher.h"

enum class eScoreType {
    DISTANCE,
    NEAR_MISS,
    ENTITY_HIT,
    ENTITY_AVOID,
    ENTITY_DESTROY,
    RAMMER_HIT,
    RAMMER_DESTROY,
    BASE_DESTROY
};
ENGINE_ENUM(eScoreType, DISTANCE, NEAR_MISS, ENTITY_HIT, ENTITY_AVOID, ENTITY_DESTROY, RAMMER_HIT, RAMMER_DESTROY,
            BASE_DESTROY);

/// Something worth points has happened. Send it through the GameEventDispatcher.
class ScoreEvent final : public TavixStudios::Velkar::GameEvents::BaseGameEvent {
public:
    ScoreEvent(eScoreType type, float modifier) : Type(type), Modifier(modifier) {}
    ScoreEvent(eScoreType type, float modifier, Engine::Vector3 worldPosition, std::string objectID = {});

    static Engine::Vector2 ConvertWorldToUIPosition(Engine::Vector3 worldPosition);

    eScoreType Type;
    float Modifier;                  // the source's factor on the points of its type
    Engine::Vector2 ScreenPosition;  // of the popup, in interface units
    std::string ObjectID;
    bool ShouldShowScoreVisual = true;
};
