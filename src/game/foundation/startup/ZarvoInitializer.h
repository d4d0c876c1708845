#pragma once

#include "core/initialization/GameInitializer.h"

namespace SeededRandom {
class RandomInitializer;
}

/// Starts the game's own managers, once the framework's modules are up. They read each other as they start, so the
/// order matters.
class ZarvoInitializer final : public Tavix::Initialization::GameInitializer {
private:
    void InitializeGame() override;
    void InitializeSeededRandom();

    Engine::Owned<SeededRandom::RandomInitializer> m_SeededRandom;
};
