/*
 * Keeps one ClassInfo per class in a process-wide registry and uses it to find, make, fill and
 * copy objects. Register fills the entries; a lookup by name first moves newly registered ones
 * into a name index, then narrows the namesakes down by namespace. ReadFields, CopyFields and
 * CallMethod go through AllFields, which gathers the descriptions of a class and its bases on
 * first use and keeps them, so a describer registered after that has no effect on the table.
 */
#include "engine/assets/fields/ClassInfo.h"

#include "engine/assets/ISelfReading.h"
#include "engine/assets/fields/KnownClasses.h"
#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

// The other two members point into byType. That holds because an unordered_map does not move its
// elements when it grows, and no entry is ever erased.
struct Registry {
    std::unordered_map<std::type_index, ClassInfo> byType;
    std::vector<const ClassInfo*> unindexed;  // names are worked out on first use, not before main
    std::multimap<std::string_view, const ClassInfo*> byName;
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

const std::multimap<std::string_view, const ClassInfo*>& ClassesByName() {
    Registry& registry = TheRegistry();
    // The pending list is emptied as it is indexed, so a class is added once, and one registered
    // after this call is picked up by the next.
    for (const ClassInfo* info : std::exchange(registry.unindexed, {})) registry.byName.emplace(info->Name(), info);
    return registry.byName;
}

}  // namespace

void ClassInfo::Register(const std::type_info& type, Factory make, Describer describe, bool isNamed) {
    ClassInfo& info = TheRegistry().byType.try_emplace(type, type).first->second;
    info.m_Describe = describe;
    // The first named registration sets the factory and queues the class; a repeat only replaces
    // the describer, so the name index gets no duplicates.
    if (isNamed && !std::exchange(info.m_IsNamed, true)) {
        info.m_Make = make;
        TheRegistry().unindexed.push_back(&info);
    }
}

std::vector<const ClassInfo*> ClassInfo::Namesakes(std::string_view name) {
    // The index holds bare names: 'UI::Button' is looked up as 'Button', then kept if the full
    // name, say 'Game::UI::Button', ends with it.
    const size_t colon = name.rfind(':');
    const auto [first, last] =
        ClassesByName().equal_range(colon == std::string_view::npos ? name : name.substr(colon + 1));
    std::vector<const ClassInfo*> found;
    for (auto entry = first; entry != last; ++entry) {
        const std::string& fullName = FullTypeName(entry->second->Type());
        if (fullName == name) return {entry->second};
        if (fullName.ends_with(name)) found.push_back(entry->second);
    }
    return found;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const std::vector<const ClassInfo*> found = Namesakes(name);
    return found.size() == 1 ? found.front() : nullptr;
}

const ClassInfo& ClassInfo::Require(std::string_view name, const std::type_info& base, const Node& place) {
    std::vector<const ClassInfo*> found = Namesakes(name);
    if (found.empty()) place.Fail(fmt::format("there is no class '{}'", name));
    // Unfit classes go before the count is checked, so a namesake that cannot be made or has
    // another base does not make the name ambiguous.
    std::erase_if(found, [&](const ClassInfo* info) { return !info->CanMake() || !DerivesFrom(info->Type(), base); });
    if (found.empty()) place.Fail(fmt::format("'{}' is no {} that content can make", name, TypeName(base)));
    if (found.size() > 1) {
        place.Fail(fmt::format("'{}' may be {} or {}; write its namespace", name, FullTypeName(found[0]->Type()),
                               FullTypeName(found[1]->Type())));
    }
    return *found.front();
}

const ClassInfo& ClassInfo::Of(const std::type_info& type) {
    return TheRegistry().byType.try_emplace(type, type).first->second;
}

std::vector<const ClassInfo*> ClassInfo::Subclasses(const std::type_info& base) {
    std::vector<const ClassInfo*> found;
    for (const auto& [name, info] : ClassesByName()) {
        if (info->CanMake() && DerivesFrom(info->Type(), base)) found.push_back(info);
    }
    return found;
}

// Unlike Subclasses this walks byType, so it also returns classes that cannot be made and those
// that only Of has added. The hash map has no useful order, hence the sort.
std::vector<const ClassInfo*> KnownSubclasses(const std::type_info& base) {
    std::vector<const ClassInfo*> found;
    for (const auto& [type, info] : TheRegistry().byType) {
        if (DerivesFrom(info.Type(), base)) found.push_back(&info);
    }
    std::ranges::sort(found, {}, &ClassInfo::Name);
    return found;
}

const std::string& ClassInfo::Name() const {
    return TypeName(*m_Type);
}

Object* ClassInfo::MakeObject() const {
    if (!m_Make) throw InvalidOperation(Name() + " needs ENGINE_CLASS and a public default constructor to be made.");
    return m_Make();
}

const FieldTable& ClassInfo::AllFields() const {
    if (!m_Fields) {
        m_Fields.emplace();
        for (const std::type_info* type : Ancestry(*m_Type)) {
            if (const Describer describe = Of(*type).m_Describe) describe(*m_Fields);
        }
    }
    return *m_Fields;
}

void ClassInfo::ReadFields(Object& object, const Node& node, ContentReader& reader) const {
    if (auto* selfReading = dynamic_cast<ISelfReading*>(&object)) {
        Guarded([&] { selfReading->Read(node); });
    } else {
        AllFields().Read(&object, node, reader, Name());
    }
}

void ClassInfo::CopyFields(Object& to, const Object& from, const RefMap& counterparts) const {
    AllFields().Copy(&to, &from, counterparts);
}

bool CallMethod(Object& target, std::string_view method, const Value& argument) {
    const FieldTable::Method* found = ClassInfo::Of(target).AllFields().FindMethod(method);
    // A failure inside the method still gives true: the result tells only whether the method
    // exists.
    if (found) Guarded([&] { (*found)(target, argument); });
    return found != nullptr;
}

}  // namespace Engine
