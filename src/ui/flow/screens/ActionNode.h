#pragma once

#include "engine/base/Value.h"

namespace Engine {
struct XmlNode;
}

/// One action of the flow file: which view it displays, and how.
struct ActionNode {
    static constexpr std::string_view ACTION_PARAM = "ACTION";
    static constexpr std::string_view FROM_PARAM = "FROM";

    /// Throws for a missing key and for a value that does not parse.
    explicit ActionNode(const Engine::XmlNode& element);
    ActionNode(std::string key, std::optional<std::string> view);
    ActionNode(std::string key, std::optional<std::string> view, bool loading, bool popup, bool reload, bool reposition,
               bool overlay, bool unstackAllPopup, bool unstackPreviousPopup, bool queue);

    /// A key that is taken is logged, and keeps its value.
    void AddParameter(std::string_view parameterKey, Engine::Value value);
    const Engine::Value& GetParameter(std::string_view parameterKey) const { return Parameters.Get(parameterKey); }

    /// An action without a view closes the top one.
    bool HasView() const { return View && !View->empty(); }

    std::string Key;
    std::optional<std::string> View;
    bool Loading = false;
    bool Popup = false;
    bool Reload = false;
    bool Reposition = true;
    bool Overlay = true;
    bool UnstackAllPopup = false;
    bool UnstackPreviousPopup = false;
    bool Queue = false;
    Engine::Table Parameters;  // "ACTION" comes first
};
