/*
 * Turns an expanded node tree into game objects in two passes. MakeObject() goes depth first,
 * making each object, its components and then its children, and notes them in m_Entries;
 * ReadFields() then sets the components' fields and calls OnAfterLoad(). References in those
 * fields come back through Resolve(), which follows paths along the entries from m_Reading.
 * Entries hold views and pointers into m_File and m_TemplateName, so neither may change once
 * building has begun.
 */
#include "engine/assets/loading/ObjectBuilder.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/assets/loading/Expansion.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/runtime/Hierarchy.h"

namespace Engine {
namespace {

/// "Lamp#2" is a second thing called Lamp.
std::string_view NameOf(std::string_view key) {
    // Serves component keys as well as child names. Without a "#", find() gives npos and the whole
    // key is kept.
    return key.substr(0, key.find('#'));
}

// Only a ContentError stops here; other exceptions pass on to the caller.
template <class Function>
void LoggingFaults(Function function) {
    try {
        function();
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
}

}  // namespace

std::vector<Ref<GameObject>> ObjectBuilder::BuildScene(std::string_view path, Ref<Scene> scene) {
    ObjectBuilder builder(ExpandFile(path));
    const Node& file = builder.m_File;
    for (size_t i = 0; i < file.Size(); ++i) {
        if (file.KeyAt(i) != "children" && file.KeyAt(i) != kSourcesKey) file[i].Fail("a scene has only `children`");
    }
    // Stands for the scene itself. It has no object, so its children are made without a parent and
    // become the roots.
    Entry& top = builder.m_Entries.emplace_back(Entry{"", &file, nullptr});
    builder.MakeChildren(top, scene);
    builder.ReadFields();

    std::vector<Ref<GameObject>> roots;
    for (const Entry* root : top.children) roots.push_back(root->object);
    return roots;
}

Ref<GameObject> ObjectBuilder::MakeTemplate(std::string name) {
    // Kept in a member because the entry's key is only a view of it.
    m_TemplateName = std::move(name);
    return MakeObject(m_TemplateName, m_File, nullptr, nullptr).object;
}

ObjectBuilder::Entry& ObjectBuilder::MakeObject(std::string_view key, const Node& node, const Entry* parent,
                                                Ref<Scene> scene) {
    const Ref<GameObject> above = parent ? parent->object : nullptr;
    // References to entries stay valid while children are added, since a deque does not move its
    // elements when it grows at the end.
    Entry& entry = m_Entries.emplace_back(Entry{key, &node, parent});
    entry.object = Hierarchy::MakeObject(std::string(NameOf(key)), above ? above->GetTransform() : nullptr, scene);
    // Set before the object's own keys, so that its `layer` can override this, and before the
    // children are made, so that they inherit the result.
    if (above) entry.object->SetLayer(above->Layer());
    for (size_t i = 0; i < node.Size(); ++i) LoggingFaults([&] { ApplyKey(entry, node.KeyAt(i), node[i]); });
    // Loops over a copy, because adding to entry.parts may move its elements. The added parts have
    // no fields to read but still get their OnAfterLoad().
    for (const Part& written : std::vector(entry.parts)) {
        for (const Ref<Component>& added : Hierarchy::AttachRequired(*written.component)) {
            entry.parts.push_back({added->ClassName(), nullptr, added});
        }
    }
    MakeChildren(entry, scene);
    return entry;
}

void ObjectBuilder::MakeChildren(Entry& entry, Ref<Scene> scene) {
    const Node* children = entry.node->Find("children");
    for (size_t i = 0; children && i < children->Size(); ++i) {
        entry.children.push_back(&MakeObject(children->KeyAt(i), (*children)[i], &entry, scene));
    }
}

void ObjectBuilder::ApplyKey(Entry& entry, const std::string& key, const Node& value) {
    GameObject& object = *entry.object;
    if (key == "children" || key == kSourcesKey) return;
    if (key == "name") return object.SetName(value.AsText());
    if (key == "tag") return object.SetTag(value.AsText());
    if (key == "active") return Hierarchy::PresetActive(object, value.AsBool());
    if (key == "layer") {
        const int layer = Layers::Find(value.AsText());
        if (layer < 0) value.Fail(fmt::format("there is no layer '{}'", value.AsText()));
        return object.SetLayer(layer);
    }
    if (const Field* placement = ClassInfo::Of(typeid(Transform)).AllFields().Find(key)) {
        // Read() takes a void pointer and expects the Object base behind it, hence the cast before
        // the conversion.
        return placement->Read(static_cast<Object*>(object.GetTransform().Get()), value, *this);
    }

    const ClassInfo& info = ClassInfo::Require(NameOf(key), typeid(Component), value);
    if (info.Type() == typeid(Transform)) value.Fail("write `position`, `rotation` and `scale` on the object itself");
    // Only attached here, as its fields may refer to objects not made yet. The key is kept with
    // its "#2", by which a reference can tell two of a class apart.
    entry.parts.push_back({key, &value, Hierarchy::Attach(object, info.Make<Component>())});
}

void ObjectBuilder::ReadFields() {
    for (const Entry& entry : m_Entries) {
        m_Reading = &entry;
        for (const Part& part : entry.parts) {
            if (!part.fields) continue;
            LoggingFaults([&] { ClassInfo::Of(*part.component).ReadFields(*part.component, *part.fields, *this); });
        }
    }
    // A separate loop, so that every field of every object has been read before the first
    // OnAfterLoad().
    for (const Entry& entry : m_Entries) {
        for (const Part& part : entry.parts) Guarded([&] { part.component->OnAfterLoad(); });
    }
}

// "../Door:Light#2" goes to the parent's child Door and takes its component with the key
// "Light#2". Without a colon, the object itself is the answer if a GameObject fits the type,
// otherwise its first component that does.
Ref<Object> ObjectBuilder::Resolve(const Node& node, const std::type_info& type) {
    if (!node.IsScalar() || !(node.AsText().starts_with('.') || node.AsText().starts_with('/'))) {
        return ContentReader::Resolve(node, type);
    }

    const std::string_view text = node.AsText();
    const size_t colon = text.find(':');
    const Entry& entry = Follow(text.substr(0, colon), node);
    if (!entry.object) node.Fail("the top of a scene is no object");
    if (colon == std::string_view::npos && DerivesFrom(typeid(GameObject), type)) return entry.object;
    // ApplyKey() never lists the Transform among the parts, so the search below could not find it.
    if (type == typeid(Transform)) return entry.object->GetTransform();
    for (const Part& part : entry.parts) {
        const bool isNamed = colon == std::string_view::npos || part.key == text.substr(colon + 1);
        if (isNamed && DerivesFrom(typeid(*part.component.Get()), type)) return part.component;
    }
    node.Fail(fmt::format("there is no {} at '{}'", TypeName(type), text));
}

const ObjectBuilder::Entry& ObjectBuilder::Follow(std::string_view path, const Node& place) const {
    const Entry* entry = path.starts_with('/') ? RootOfFile(place) : m_Reading;
    // For "../Door" the first step moves to the parent and the second to its child Door, matched
    // by full key. Empty steps are passed over, which also covers a leading "/". Going above the
    // top or to an unknown child gives null and ends the walk.
    while (entry && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        if (step == "..") {
            entry = entry->parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(entry->children, step, &Entry::key);
            entry = child == entry->children.end() ? nullptr : *child;
        }
    }
    if (!entry) place.Fail(fmt::format("'{}' leads nowhere", place.AsText()));
    return *entry;
}

// "/" means the root of the file in which it was written, wherever that file has been nested since.
const ObjectBuilder::Entry* ObjectBuilder::RootOfFile(const Node& place) const {
    // Compared by address: nodes count as from one file only if they share the same file object.
    const auto isThatFile = [&](const Node& source) { return &source.File() == &place.File(); };
    const Entry* entry = m_Reading;
    // Climbs from the object being read, so the nearest root of that file wins; if none matches,
    // the topmost entry is used.
    for (; entry->parent; entry = entry->parent) {
        const Node* sources = entry->node->Find(kSourcesKey);
        if (sources && std::ranges::any_of(sources->Items(), isThatFile)) break;
    }
    return entry;
}

}  // namespace Engine
