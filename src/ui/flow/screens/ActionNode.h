#pragma once

#include "engine/base/Value.h"

namespace Engine {
struct XmlNode;
}

/// One action of the flow file: which view it displays, and how.
struct ActionNode {
    static constexpr std::string_view ACTION_PARAM = "ACTION";
    static constexpr std::string_view FROM_PARAM = "FROM";

    /// The attributes of an `action` element.
    struct Keys {
        static constexpr std::string_view KEY = "key";
        static constexpr std::string_view VIEW = "view";
        static constexpr std::string_view LOADING = "loading";
        static constexpr std::string_view POPUP = "popup";
        static constexpr std::string_view RELOAD = "reload";
        static constexpr std::string_view REPOSITION = "reposition";
        static constexpr std::string_view OVERLAY = "overlay";
        static constexpr std::string_view QUEUE = "queue";
        static constexpr std::string_view UNSTACK_ALL_POPUP = "unstackAllPopup";
        static constexpr std::string_view UNSTACK_PREVIOUS_POPUP = "unstackPreviousPopup";
        static constexpr std::string_view PARAMETER = "parameter";
    };
    /// What an absent attribute gives.
    struct Defaults {
        static constexpr bool LOADING = false;
        static constexpr bool POPUP = false;
        static constexpr bool RELOAD = false;
        static constexpr bool REPOSITION = true;
        static constexpr bool OVERLAY = true;
        static constexpr bool QUEUE = false;
        static constexpr bool UNSTACK_ALL_POPUP = false;
        static constexpr bool UNSTACK_PREVIOUS_POPUP = false;
    };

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
    bool Loading = Defaults::LOADING;
    bool Popup = Defaults::POPUP;
    bool Reload = Defaults::RELOAD;
    bool Reposition = Defaults::REPOSITION;
    bool Overlay = Defaults::OVERLAY;
    bool UnstackAllPopup = Defaults::UNSTACK_ALL_POPUP;
    bool UnstackPreviousPopup = Defaults::UNSTACK_PREVIOUS_POPUP;
    bool Queue = Defaults::QUEUE;
    Engine::Table Parameters;  // "ACTION" comes first
};
