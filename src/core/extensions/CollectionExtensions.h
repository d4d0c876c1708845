#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/base/Callback.h"

namespace TavixStudios::Extensions {

namespace HashSetExtensions {

/// Those already in the set stay as they are.
template <class Set, class Items>
void AddRange(Set& set, const Items& items) {
    for (const auto& item : items) set.insert(item);
}

}  // namespace HashSetExtensions

namespace IEnumerableExtensions {

/// In order. What the action throws ends the walk.
template <class Sequence, class Action>
void ForEach(const Sequence& sequence, Action&& action) {
    for (const auto& item : sequence) action(item);
}

}  // namespace IEnumerableExtensions

namespace DelegateExtensions {

/// Calls the callback when it is set.
template <class... Args>
void SafeInvoke(const Engine::Action<Args...>& callback, const std::type_identity_t<Args>&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace DelegateExtensions

namespace PathHelper {

/// Joins the parts with "/": an empty part is passed over, and an absolute one starts the path again.
std::string Combine(std::initializer_list<std::string_view> paths);

}  // namespace PathHelper

}  // namespace TavixStudios::Extensions
