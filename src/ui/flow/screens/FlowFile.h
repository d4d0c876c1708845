#pragma once

#include "ui/flow/screens/ViewNode.h"

/// The views and the global actions of the game. docs/screens.md describes the file.
struct FlowFile {
    /// Logs the reason and gives nothing when the resource is missing or anything in it fails to parse. The root's
    /// settings go to the flow manager as they are read, so those read before a failure keep their new values.
    static std::optional<FlowFile> Load(std::string_view path);

    Engine::OrderedMap<std::string, std::shared_ptr<ViewNode>> views;
    ActionTable flowActions;

    /// The root's settings, into the flow manager.
    static void ReadLayout(const Engine::XmlNode& root);
};

/// What the file's elements have in common. All of these throw for a text that does not parse.
namespace FlowXml {

std::string ReadKey(const Engine::XmlNode& element);
/// An attribute that is absent or empty gives the fallback.
bool ReadBool(const Engine::XmlNode& element, std::string_view attribute, bool fallback);
float ReadFloat(const Engine::XmlNode& element, std::string_view attribute, float fallback);
/// The text of a `parameter`, as its `type` says.
Engine::Value ReadParameter(const Engine::XmlNode& element);

}  // namespace FlowXml
