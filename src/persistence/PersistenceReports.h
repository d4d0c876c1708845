#pragma once

#include <string>

#include "engine/base/AppState.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"

/// What saves and configurations have to tell telemetry, which is built on top of them. They start before its module
/// does, so it subscribes from a load hook.
struct PersistenceReports {
    static PersistenceReports& Get() { return Engine::AppState<PersistenceReports>(); }

    /// An event's name and its parameters.
    Engine::Event<const std::string&, const Engine::Table&> EventLogged;
    /// A debug report's type and its parameters.
    Engine::Event<const std::string&, const Engine::Table&> DebugLogged;
    /// A user property's name and its value.
    Engine::Event<const std::string&, const std::string&> UserPropertySet;
};
