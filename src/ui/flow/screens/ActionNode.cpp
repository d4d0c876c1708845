#include "ui/flow/screens/ActionNode.h"

#include "engine/base/formats/Xml.h"
#include "ui/flow/screens/FlowFile.h"

using namespace Engine;

ActionNode::ActionNode(std::string key, std::optional<std::string> view) : Key(std::move(key)), View(std::move(view)) {
    Parameters.Add(ACTION_PARAM, Key);
}

ActionNode::ActionNode(std::string key, std::optional<std::string> view, bool loading, bool popup, bool reload,
                       bool reposition, bool overlay, bool unstackAllPopup, bool unstackPreviousPopup, bool queue)
    : ActionNode(std::move(key), std::move(view)) {
    Loading = loading;
    Popup = popup;
    Reload = reload;
    Reposition = reposition;
    Overlay = overlay;
    UnstackAllPopup = unstackAllPopup;
    UnstackPreviousPopup = unstackPreviousPopup;
    Queue = queue;
}

ActionNode::ActionNode(const XmlNode& element) : ActionNode(FlowXml::ReadKey(element), std::nullopt) {
    if (const std::string* view = element.attributes.Find("view")) View = *view;

    Loading = FlowXml::ReadBool(element, "loading", Loading);
    Popup = FlowXml::ReadBool(element, "popup", Popup);
    Reload = FlowXml::ReadBool(element, "reload", Reload);
    Reposition = FlowXml::ReadBool(element, "reposition", Reposition);
    Overlay = FlowXml::ReadBool(element, "overlay", Overlay);
    Queue = FlowXml::ReadBool(element, "queue", Queue);
    UnstackAllPopup = FlowXml::ReadBool(element, "unstackAllPopup", UnstackAllPopup);
    UnstackPreviousPopup = FlowXml::ReadBool(element, "unstackPreviousPopup", UnstackPreviousPopup);

    for (const XmlNode* parameter : element.Elements("parameter")) {
        AddParameter(FlowXml::ReadKey(*parameter), FlowXml::ReadParameter(*parameter));
    }
}

void ActionNode::AddParameter(std::string_view parameterKey, Value value) {
    if (Parameters.TryAdd(parameterKey, std::move(value))) return;
    Log::Info("A parameter with the key {} already exists in the action {}", parameterKey, Key);
}
