/*
 * Takes the type's name from behind "T = " in a function signature, so "[T = Foo]" is reported as
 * Foo; without that marker the whole signature is shown.
 */
#include "engine/base/Ref.h"

#include "engine/base/Exceptions.h"

namespace Engine::Detail {

void ThrowNullReference(const char* context) {
    constexpr std::string_view kMarker = "T = ";
    std::string_view type = context;
    if (const size_t start = type.find(kMarker); start != std::string_view::npos) {
        type.remove_prefix(start + kMarker.size());
        type = type.substr(0, type.find_first_of(";]"));
    }
    throw NullReference("A reference to " + std::string(type) + " is empty, or its target was destroyed.");
}

}  // namespace Engine::Detail
