/*
 * Carries a boss's name to the listeners of game events, with separate types so that they can tell
 * its trigger from its defeat.
 */
#pragma once

#include "core/events/GameEventDispatcher.h"

class BossEvent : public TavixStudios::Velkar::GameEvents::BaseGameEvent {
public:
    explicit BossEvent(std::string bossName = {}) : BossName(std::move(bossName)) {}

    std::string BossName;
};

/// The hero has touched a boss's trigger zone.
class BossTriggeredEvent final : public BossEvent {
public:
    using BossEvent::BossEvent;
};

class BossDefeatedEvent final : public BossEvent {
public:
    using BossEvent::BossEvent;
};
