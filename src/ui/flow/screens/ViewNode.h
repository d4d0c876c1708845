#pragma once

#include "ui/flow/screens/ActionNode.h"

/// Shared, since a view and those that inherit from it hold the very same actions.
using ActionTable = Engine::OrderedMap<std::string, std::shared_ptr<ActionNode>>;

/// One view of the flow file: its scene, what the back key does on it, and the actions that only it has.
struct ViewNode {
    static constexpr float OVERLAY_OFFSET = 1.0f;

    /// Throws for a missing key and for a value that does not parse.
    explicit ViewNode(const Engine::XmlNode& element, const ViewNode* baseView = nullptr);
    /// A view made in code, without parameters or actions.
    ViewNode(std::string key, std::string name, std::optional<float> overlayOffset, bool exitOnBack,
             std::string contextName, bool trackTelemetry);

    /// With both, a key that is taken is logged and keeps what it has.
    void AddParameter(std::string_view parameterKey, Engine::Value value);
    void AddAction(std::shared_ptr<ActionNode> action);

    std::shared_ptr<ActionNode> GetAction(std::string_view actionKey) const { return Actions.GetOr(actionKey); }
    const Engine::Value& GetParameter(std::string_view parameterKey) const { return Parameters.Get(parameterKey); }

    std::string Key;
    std::string Name;                                     // of its scene, and of the view's object in that scene
    std::optional<float> OverlayOffset = OVERLAY_OFFSET;  // always set for a view read from the file
    std::string DefaultAction;
    bool ExitsOnBack = false;
    bool TrackTelemetry = true;
    bool ClearActionQueue = false;
    std::string ContextName;
    Engine::Table Parameters;
    ActionTable Actions;
};
