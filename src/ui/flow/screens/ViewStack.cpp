/*
 * Keeps the displayed views in order and works out which of them an action would close, without
 * removing any itself.
 */
#include "ui/flow/screens/ViewStack.h"

#include "ui/flow/screens/ActionNode.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

void ViewStack::Push(Ref<View> view) {
    // The key is copied, so it must be set before the push; a later SetKey does not change what
    // the stack finds.
    m_Entries.push_back({view, view->Key()});
}

Ref<View> ViewStack::Pop() {
    const Ref<View> top = Peek();
    if (!m_Entries.empty()) m_Entries.pop_back();
    return top;
}

int ViewStack::IndexOf(std::string_view viewKey) const {
    const auto found = std::ranges::find(m_Entries, viewKey, &Entry::key);
    return found == m_Entries.end() ? -1 : static_cast<int>(found - m_Entries.begin());
}

bool ViewStack::Contains(Ref<View> view) const {
    return std::ranges::any_of(m_Entries, [&](const Entry& entry) { return entry.view == view; });
}

std::vector<std::string> ViewStack::Keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : m_Entries) keys.push_back(entry.key);
    return keys;
}

std::vector<Ref<View>> ViewStack::ViewsClosedBy(const ActionNode& action) const {
    std::vector<Ref<View>> views;
    for (int index = 0; index < Count(); ++index) {
        if (WillUnload(index, action)) views.push_back(m_Entries[index].view);
    }
    return views;
}

bool ViewStack::WillUnload(int index, const ActionNode& action) const {
    // The target itself closes only for a reload, so this comes before the wider rules.
    if (m_Entries[index].key == action.View) return action.Reload;

    const bool isTop = index == Count() - 1;
    if (action.UnstackAllPopup && index > 0) return true;
    if (!action.HasView()) return isTop;
    if (!action.Popup || (action.UnstackPreviousPopup && isTop)) return true;

    // Going back to a view beneath closes what lies above it. With A, B, C on the stack, a popup
    // action to A closes B and C; one to an absent D gives -1 and closes nothing.
    const int target = IndexOf(*action.View);
    return target >= 0 && index > target;
}
