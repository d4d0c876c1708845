#pragma once

#include "engine/base/Ref.h"

class View;
struct ActionNode;

/// The displayed views, bottom first.
class ViewStack {
public:
    void Push(Engine::Ref<View> view);
    /// These two give none when it is empty.
    Engine::Ref<View> Pop();
    Engine::Ref<View> Peek() const { return m_Entries.empty() ? nullptr : m_Entries.back().view; }

    int Count() const { return static_cast<int>(m_Entries.size()); }
    /// Of the lowest view with that key, or -1.
    int IndexOf(std::string_view viewKey) const;
    bool IsOnTop(std::string_view viewKey) const { return Count() > 0 && m_Entries.back().key == viewKey; }
    bool Contains(Engine::Ref<View> view) const;
    /// Bottom first.
    std::vector<std::string> Keys() const;

    /// Those that the action asks to close, bottom first.
    std::vector<Engine::Ref<View>> ViewsClosedBy(const ActionNode& action) const;

private:
    struct Entry {
        Engine::Ref<View> view;
        std::string key;
    };

    bool WillUnload(int index, const ActionNode& action) const;

    std::vector<Entry> m_Entries;
};
