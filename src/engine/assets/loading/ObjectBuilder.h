#pragma once

#include <deque>

#include "engine/assets/fields/FieldTable.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// Builds the objects of one expanded scene or template: first all of them, then their fields, which may therefore
/// refer to any. A fault is logged with its place, and costs only the field or component that has it.
class ObjectBuilder final : private ContentReader {
public:
    explicit ObjectBuilder(Node file) : m_File(std::move(file)) {}

    /// The roots, not yet awake.
    static std::vector<Ref<GameObject>> BuildScene(std::string_view path, Ref<Scene> scene);

    Ref<GameObject> MakeTemplate(std::string name);
    void ReadFields();

private:
    struct Part {
        std::string_view key;
        const Node* fields;  // null for one that only another required
        Ref<Component> component;
    };

    struct Entry {
        std::string_view key;
        const Node* node;
        const Entry* parent;
        Ref<GameObject> object;  // none for the top of a scene
        std::vector<const Entry*> children;
        std::vector<Part> parts;
    };

    Entry& MakeObject(std::string_view key, const Node& node, const Entry* parent, Ref<Scene> scene);
    void MakeChildren(Entry& entry, Ref<Scene> scene);
    void ApplyKey(Entry& entry, const std::string& key, const Node& value);

    Ref<Object> Resolve(const Node& node, const std::type_info& type) override;
    const Entry& Follow(std::string_view path, const Node& place) const;
    const Entry* RootOfFile(const Node& place) const;

    Node m_File;
    std::string m_TemplateName;
    std::deque<Entry> m_Entries;
    const Entry* m_Reading = nullptr;
};

}  // namespace Engine
