/*
 * Builds actions from code or from an element of the flow file. Each constructor passes through
 * the two-argument one, which enters the action's own key as the first parameter; the flags and
 * any further parameters are filled in after that.
 */
#include "ui/flow/screens/ActionNode.h"

#include "engine/base/formats/Xml.h"
#include "ui/flow/screens/FlowFile.h"

using namespace Engine;

ActionNode::ActionNode(std::string key, std::optional<std::string> view) : Key(std::move(key)), View(std::move(view)) {
    // Reads the member, since the argument has been moved from by now.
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
    // An absent attribute leaves View unset and an empty one stores an empty string; HasView takes
    // both as no view.
    if (const std::string* view = element.attributes.Find(Keys::VIEW)) View = *view;

    Loading = FlowXml::ReadBool(element, Keys::LOADING, Defaults::LOADING);
    Popup = FlowXml::ReadBool(element, Keys::POPUP, Defaults::POPUP);
    Reload = FlowXml::ReadBool(element, Keys::RELOAD, Defaults::RELOAD);
    Reposition = FlowXml::ReadBool(element, Keys::REPOSITION, Defaults::REPOSITION);
    Overlay = FlowXml::ReadBool(element, Keys::OVERLAY, Defaults::OVERLAY);
    Queue = FlowXml::ReadBool(element, Keys::QUEUE, Defaults::QUEUE);
    UnstackAllPopup = FlowXml::ReadBool(element, Keys::UNSTACK_ALL_POPUP, Defaults::UNSTACK_ALL_POPUP);
    UnstackPreviousPopup = FlowXml::ReadBool(element, Keys::UNSTACK_PREVIOUS_POPUP, Defaults::UNSTACK_PREVIOUS_POPUP);

    // ACTION is taken already, so a parameter of that name in the file is logged and dropped.
    for (const XmlNode* parameter : element.Elements(Keys::PARAMETER)) {
        AddParameter(FlowXml::ReadKey(*parameter), FlowXml::ReadParameter(*parameter));
    }
}

void ActionNode::AddParameter(std::string_view parameterKey, Value value) {
    if (Parameters.TryAdd(parameterKey, std::move(value))) return;
    Log::Info("A parameter with the key {} already exists in the action {}", parameterKey, Key);
}
