#pragma once

#include "ui/flow/screens/ViewNode.h"

/// The settings on the flow file's root. A smaller z is nearer to the camera.
struct FlowLayout {
    static constexpr float LOADING_DEPTH = -75.0f;
    static constexpr float POPUP_DEPTH = -3.0f;
    static constexpr float POPUP_DEPTH_OFFSET = -1.0f;
    static constexpr float OVERLAY_DEPTH = -2.9f;

    bool m_ClearActionQueue = true;
    float m_LoadingDepth = LOADING_DEPTH;
    float m_OverlayDepth = OVERLAY_DEPTH;  // the farthest that the overlay may lie
    float m_PopupDepth = POPUP_DEPTH;
    float m_PopupDepthOffset = POPUP_DEPTH_OFFSET;  // for each view that is already on the stack
    std::optional<float> m_OverlayOffset;           // from the top view, after an action that closes one
};

/// The views and the global actions of the game. docs/screens.md describes the file.
struct FlowFile {
    /// Logs the reason and gives nothing when the resource is missing or anything in it fails to parse.
    static std::optional<FlowFile> Load(std::string_view path);

    FlowLayout layout;
    Engine::OrderedMap<std::string, std::shared_ptr<ViewNode>> views;
    ActionTable flowActions;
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
