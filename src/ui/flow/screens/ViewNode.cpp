/*
 * Builds a view's description from its element in the flow file, optionally on top of a base view.
 * Values of the base are copied first and the element's attributes written over them, while
 * parameters and actions go the other way round, because their tables keep the first entry for a
 * key.
 */
#include "ui/flow/screens/ViewNode.h"

#include "engine/base/formats/Xml.h"
#include "ui/flow/screens/FlowFile.h"

using namespace Engine;

ViewNode::ViewNode(const XmlNode& element, const ViewNode* baseView) {
    // Only these four are copied. The overlay offset and the two flags read below come from the
    // element or from their defaults, whatever the base has.
    if (baseView) {
        Name = baseView->Name;
        DefaultAction = baseView->DefaultAction;
        ExitsOnBack = baseView->ExitsOnBack;
        ContextName = baseView->ContextName;
    }

    // A view with a base may leave out its key and then takes over that of the base.
    Key = baseView ? element.Attribute("key", baseView->Key) : FlowXml::ReadKey(element);
    // A new name also replaces an inherited context name, and contextName, read further down, has
    // the last word. With name "Shop" over a base context "Menu" the context is "Shop"; with
    // contextName "Deals" as well, it is "Deals".
    if (element.attributes.Contains("name")) ContextName = Name = element.Attribute("name");
    DefaultAction = element.Attribute("defaultAction", DefaultAction);
    // An absent attribute keeps the inherited value. Of those present, exactly "true" turns it on
    // and other texts turn it off.
    if (const std::string exits = element.Attribute("exitsOnBack"); !exits.empty()) ExitsOnBack = exits == "true";
    if (const std::string context = element.Attribute("contextName"); !context.empty()) ContextName = context;
    OverlayOffset = FlowXml::ReadFloat(element, "overlayOffset", OVERLAY_OFFSET);
    TrackTelemetry = FlowXml::ReadBool(element, "trackTelemetry", TrackTelemetry);
    ClearActionQueue = FlowXml::ReadBool(element, "clearActionQueue", ClearActionQueue);

    for (const XmlNode* parameter : element.Elements("parameter")) {
        AddParameter(FlowXml::ReadKey(*parameter), FlowXml::ReadParameter(*parameter));
    }
    for (const XmlNode* action : element.Elements("action")) AddAction(std::make_shared<ActionNode>(*action));

    // Added last, so that the view's own win.
    if (!baseView) return;
    // An action that the view redefines meets its own key here and is logged, so that log line is
    // normal for an override.
    for (const auto& [key, action] : baseView->Actions) AddAction(action);
    for (const auto& [key, value] : baseView->Parameters) AddParameter(key, value);
}

ViewNode::ViewNode(std::string key, std::string name, std::optional<float> overlayOffset, bool exitOnBack,
                   std::string contextName, bool trackTelemetry)
    : Key(std::move(key)),
      Name(std::move(name)),
      OverlayOffset(overlayOffset),
      ExitsOnBack(exitOnBack),
      TrackTelemetry(trackTelemetry),
      ContextName(std::move(contextName)) {}

void ViewNode::AddParameter(std::string_view parameterKey, Value value) {
    if (Parameters.TryAdd(parameterKey, std::move(value))) return;
    Log::Info("A parameter with the key {} already exists in the view {}", parameterKey, Key);
}

void ViewNode::AddAction(std::shared_ptr<ActionNode> action) {
    if (Actions.TryAdd(action->Key, action)) return;
    Log::Info("An action with the key {} already exists in the view {}", action->Key, Key);
}
