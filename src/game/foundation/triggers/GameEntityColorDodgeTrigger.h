#pragma once

#include "game/foundation/triggers/GameEntityZone.h"

/// Fades the screen's colour dodge in or out.
class GameEntityColorDodgeTrigger final : public GameEntityZone {
public:
    static void Describe(Engine::Fields<GameEntityColorDodgeTrigger>& fields);

private:
    void OnPlayerEnter() override;

    bool m_ColorDodgeOn = false;
};
