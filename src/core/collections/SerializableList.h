#pragma once

#include <vector>

#include "engine/assets/Fields.h"

/// A list that is stored as `{elements: [...]}`. Content may also write it as a plain list.
template <class TElement>
class SerializableList : public std::vector<TElement> {
public:
    using std::vector<TElement>::vector;

    /// Copies the list into `elements`, which is what is stored.
    void OnBeforeSerialize() { elements.assign(this->begin(), this->end()); }
    /// Makes the list what was loaded into `elements`.
    void OnAfterDeserialize() { this->assign(elements.begin(), elements.end()); }

    std::vector<TElement> elements;
};

template <class TElement>
struct Engine::Codec<SerializableList<TElement>> {
    using List = SerializableList<TElement>;

    static void Read(List& list, const Node& node, ContentReader& reader) {
        const Node* elements = node.IsMap() ? node.Find("elements") : &node;
        list.elements = elements ? ReadField<std::vector<TElement>>(*elements, reader) : std::vector<TElement>();
        list.OnAfterDeserialize();
    }
    static void Copy(List& to, const List& from, const RefMap& counterparts) {
        CopyField(static_cast<std::vector<TElement>&>(to), static_cast<const std::vector<TElement>&>(from),
                  counterparts);
    }
    static Value Write(const List& list) {
        List stored = list;
        stored.OnBeforeSerialize();
        return Table{{"elements", WriteField(stored.elements)}};
    }
};
