/*
 * Turns the XML of the flow file into tables of actions and views. Load parses the text and passes
 * the root on to Read, which writes the root's settings into static fields of the flow manager,
 * collects the global actions and then resolves the views by inheritance. Parse failures travel as
 * exceptions up to Load, while a duplicate key is only logged and the first entry stays.
 */
#include "ui/flow/screens/FlowFile.h"

#include "engine/assets/TextAsset.h"
#include "engine/base/Format.h"
#include "engine/base/formats/Xml.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

namespace FlowXml {

std::string ReadKey(const XmlNode& element) {
    if (const std::string* key = element.attributes.Find("key")) return *key;
    throw FormatException(fmt::format("A <{}> has no key.", element.name));
}

bool ReadBool(const XmlNode& element, std::string_view attribute, bool fallback) {
    const std::string text = element.Attribute(attribute);
    return text.empty() ? fallback : Parse<bool>(text);
}

float ReadFloat(const XmlNode& element, std::string_view attribute, float fallback) {
    const std::string text = element.Attribute(attribute);
    return text.empty() ? fallback : Parse<float>(text, NumberStyle::Any);
}

// An empty string parameter ends as an empty value, just like an unknown or absent type. The other
// types hand even an empty text to the parser.
Value ReadParameter(const XmlNode& element) {
    const std::string type = element.Attribute("type");
    const std::string text = element.InnerText();
    if (type == "string" && !text.empty()) return text;
    if (type == "bool") return Parse<bool>(text);
    if (type == "float") return Parse<float>(text, NumberStyle::Any);
    if (type == "int") return Parse<int>(text);
    return {};
}

}  // namespace FlowXml

namespace {

/// False while its base has not been read, and for a key that is taken.
bool TryAddView(FlowFile& file, const XmlNode& element) {
    const std::string baseKey = element.Attribute("base");
    const std::shared_ptr<ViewNode> base = baseKey.empty() ? nullptr : file.views.GetOr(baseKey);
    // No error yet: the element stays pending, and a later pass tries it again.
    if (!baseKey.empty() && !base) return false;

    const auto view = std::make_shared<ViewNode>(element, base.get());
    if (file.views.TryAdd(view->Key, view)) return true;
    Log::Warning("A view with the key {} already exists", view->Key);
    return false;
}

/// In passes, since a view may stand before its base.
void ReadViews(FlowFile& file, std::vector<const XmlNode*> pending) {
    while (!pending.empty()) {
        // Each pass has to take at least one view, or the loop ends; this stops it on circular and
        // missing bases. If C builds on B and B on A, and the file lists C, B, A, the passes take
        // A, then B, then C.
        if (std::erase_if(pending, [&](const XmlNode* element) { return TryAddView(file, *element); }) > 0) continue;
        Log::Error(
            "There are remaining views to be added, however no more views can be qualified. "
            "Fix your inheritance hierarchies!");
        return;
    }
}

FlowFile Read(const XmlNode& root) {
    FlowFile file;
    FlowFile::ReadLayout(root);
    for (const XmlNode* element : root.Elements("action")) {
        const auto action = std::make_shared<ActionNode>(*element);
        if (!file.flowActions.TryAdd(action->Key, action)) {
            Log::Info("An action with the key {} already exists in the FlowManager", action->Key);
        }
    }
    ReadViews(file, root.Elements("view"));
    return file;
}

}  // namespace

// An absent or empty attribute keeps the setting that the last read left.
void FlowFile::ReadLayout(const XmlNode& root) {
    FlowManager::m_ClearActionQueue = FlowXml::ReadBool(root, "clearActionQueue", FlowManager::m_ClearActionQueue);
    FlowManager::m_LoadingDepth = FlowXml::ReadFloat(root, "loadingDepth", FlowManager::m_LoadingDepth);
    FlowManager::m_OverlayDepth = FlowXml::ReadFloat(root, "overlayDepth", FlowManager::m_OverlayDepth);
    FlowManager::m_PopupDepth = FlowXml::ReadFloat(root, "popupDepth", FlowManager::m_PopupDepth);
    FlowManager::m_PopupDepthOffset = FlowXml::ReadFloat(root, "popupDepthOffset", FlowManager::m_PopupDepthOffset);
    FlowManager::m_OverlayOffset = FlowXml::ReadFloat(root, "overlayOffset", FlowManager::m_OverlayOffset);
    // Presence is read afresh each time, so a file without the attribute switches the offset off,
    // though the last number stays stored.
    FlowManager::m_HasOverlayOffset = root.attributes.Contains("overlayOffset");
}

std::optional<FlowFile> FlowFile::Load(std::string_view path) {
    try {
        const Ref<TextAsset> text = Resources::Load<TextAsset>(path);
        if (!text) throw FileNotFound();
        return Read(XmlNode::Parse(text->Text()));
    } catch (const Exception& exception) {
        Log::Error("The flow file {} could not be read: {}", path, exception.Message());
        return std::nullopt;
    }
}
