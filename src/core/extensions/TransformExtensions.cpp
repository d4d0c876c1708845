/*
 * Sets or resets a transform's local values and collects transforms by name from a tree.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/base/Strings.h"

using namespace Engine;

namespace TavixStudios::Extensions::TransformExtensions {

void SetLossyScale(Transform& self, Vector3 lossyScale) {
    // World scale is the parent's times the local one, hence the division: a wanted 6 under a
    // parent of 2 needs a local 3.
    self.SetLocalScale(self.Parent() ? lossyScale / self.Parent()->WorldScale() : lossyScale);
}

void ResetLocalValues(Transform& self) {
    self.SetLocalScale(Vectors::One);
    self.SetLocalPosition(Vectors::Zero);
    self.SetLocalRotation(Quaternions::Identity);
}

void FindChildrenByName(Transform& self, std::vector<Ref<Transform>>& children, std::string_view name,
                        bool ignoreCase) {
    const auto comparison = ignoreCase ? StringComparison::CurrentCultureIgnoreCase : StringComparison::CurrentCulture;
    if (Strings::Contains(self.Name(), name, comparison)) children.emplace_back(&self);
    // The descent continues below a match too, and the caller's list is never cleared, so earlier
    // contents remain.
    for (const Ref<Transform>& child : self.Children()) FindChildrenByName(*child, children, name, ignoreCase);
}

}  // namespace TavixStudios::Extensions::TransformExtensions
