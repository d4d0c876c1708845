/*
 * Turns the compiler's mangled type names into readable ones and walks the base classes recorded
 * in type information. Both name functions read one cache, which NamesOf fills at the first
 * request for a type; the ancestry functions walk afresh on each call.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Names {
    std::string full;
    std::string brief;
};

// Keeps only text outside angle brackets and starts again at each colon there, so "A::B<C::D>"
// gives "B". Depth rises before the tests and falls after them, which keeps both brackets out of
// the result.
std::string Shorten(const std::string& full) {
    std::string brief;
    int depth = 0;
    for (const char c : full) {
        if (c == '<') ++depth;
        if (depth == 0 && c == ':') brief.clear();
        if (depth == 0 && c != ':') brief += c;
        if (c == '>') --depth;
    }
    return brief;
}

const Names& NamesOf(const std::type_info& type) {
    // Never destroyed, so the returned references hold even during static destruction. Growth of
    // the map doesn't move its entries either.
    static auto& known = *new std::unordered_map<std::type_index, Names>;
    const auto [entry, isNew] = known.try_emplace(type);
    if (isNew) {
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        entry->second.full = demangled ? demangled : type.name();
        entry->second.brief = Shorten(entry->second.full);
        // __cxa_demangle allocates its result with malloc, and returns null on failure; free
        // accepts both.
        std::free(demangled);
    }
    return entry->second;
}

// The platform's ABI records each class's bases in its type information.
void CollectAncestry(const std::type_info& type, std::vector<const std::type_info*>& ancestry) {
    // Covers a lone public, non-virtual base; other inheritance takes the branch below. A base
    // reached by two paths is listed twice.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        CollectAncestry(*single->__base_type, ancestry);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* bases = multiple->__base_info;
        for (unsigned i = 0; i < multiple->__base_count; ++i) CollectAncestry(*bases[i].__base_type, ancestry);
    }
    ancestry.push_back(&type);
}

}  // namespace

const std::string& FullTypeName(const std::type_info& type) {
    return NamesOf(type).full;
}

const std::string& TypeName(const std::type_info& type) {
    return NamesOf(type).brief;
}

std::vector<const std::type_info*> Ancestry(const std::type_info& type) {
    std::vector<const std::type_info*> ancestry;
    CollectAncestry(type, ancestry);
    return ancestry;
}

bool DerivesFrom(const std::type_info& type, const std::type_info& base) {
    return type == base || std::ranges::any_of(Ancestry(type), [&](const auto* each) { return *each == base; });
}

}  // namespace Engine
