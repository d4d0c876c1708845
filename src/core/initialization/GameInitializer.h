#pragma once

#include "core/initialization/ScriptableInitializer.h"

namespace Tavix::Initialization {

/// The base of the record "Initialization/GameInitializer", which runs once every module has been started.
class GameInitializer : public ScriptableInitializer {
public:
    void Initialize() override;

protected:
    /// Runs to its end in one call, and throws to fail.
    virtual void InitializeGame() = 0;
};

}  // namespace Tavix::Initialization
