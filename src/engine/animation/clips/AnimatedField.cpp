/*
 * Binds the tracks of clips to the fields they write, and reads, blends and writes those fields as
 * up to four channels. Find resolves a track's target and takes the field from a table in
 * AppState, keyed by transform and name, so that tracks on the same field share one object and one
 * rest value. Position, rotation, scale and active go straight to the transform or its object;
 * other names are looked up among the components.
 */
#include "engine/animation/clips/AnimatedField.h"

#include <map>

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The table holds its fields strongly, so a field and its rest value outlast the tracks that use
// it until its target is gone and a sweep comes.
class SharedFields {
public:
    std::shared_ptr<AnimatedField> Get(Ref<Transform> target, const std::string& name) {
        // Sweeping when the table has doubled keeps the cost per call low: with 100 entries left,
        // the next sweep comes at 456. The initial 0 makes the first call set the limit to 256.
        if (m_Fields.size() >= m_SweepSize) {
            std::erase_if(m_Fields, [](const auto& entry) { return !entry.first.first; });
            m_SweepSize = 2 * m_Fields.size() + 256;
        }
        auto& field = m_Fields[{target, name}];
        // A field that found no component, or has lost it, is bound anew, so an earlier failure
        // does not last. The rest value is then read again too.
        if (!field || !field->IsAlive()) field = std::make_shared<AnimatedField>(target, name);
        return field;
    }

private:
    std::map<std::pair<Ref<Transform>, std::string>, std::shared_ptr<AnimatedField>> m_Fields;
    size_t m_SweepSize = 0;
};

/// "Class.name" is a field of that component, and "name" one of the first component that has it.
FieldBinding BindDescribed(const Transform& target, std::string_view name) {
    // Just the first dot splits: "Lamp.glow.size" means "glow.size" in the class Lamp.
    const size_t dot = name.find('.');
    const bool namesClass = dot != std::string_view::npos;
    for (const auto& component : target.GetComponents<Component>()) {
        // Every component has "enabled", and the transform, which comes first, has no use for it.
        if (component == &target && name == "enabled") continue;
        if (namesClass && component->ClassName() != name.substr(0, dot)) continue;
        if (const FieldBinding binding(component, namesClass ? name.substr(dot + 1) : name); binding) return binding;
    }
    return {};
}

}  // namespace

std::shared_ptr<AnimatedField> AnimatedField::Find(Ref<Transform> root, const FieldTrack& track) {
    const Ref<Transform> target = track.Target().Resolve(root, track.Place());
    if (!target) return nullptr;

    const auto field = AppState<SharedFields>().Get(target, track.Field());
    if (!field->IsAlive()) {
        Log::Error("{}: no component of {} has a field \"{}\".", track.Place(), target->Path(), track.Field());
        return nullptr;
    }
    // Text keys need a described field. For numbers, no keyed bit may lie beyond the field's
    // channels: a key on the fourth channel of a position leaves 8 >> 3 = 1 and is refused, while
    // 7 >> 3 = 0 passes.
    if (track.IsText() ? field->m_Kind != Kind::Described : track.KeyedChannels() >> field->ChannelCount() != 0) {
        Log::Error("{}: these keys do not fit the field \"{}\" of {}.", track.Place(), track.Field(), target->Path());
        return nullptr;
    }
    return field;
}

AnimatedField::AnimatedField(Ref<Transform> target, std::string_view name) : m_Target(target), m_Kind(KindOf(name)) {
    if (m_Kind == Kind::Described) m_Binding = BindDescribed(*target, name);
    // Must follow the binding, through which Get reads; without one the rest value is zero.
    m_Rest = Get();
}

AnimatedField::Kind AnimatedField::KindOf(std::string_view name) {
    if (name == "position") return Kind::Position;
    if (name == "rotation") return Kind::Rotation;
    if (name == "scale") return Kind::Scale;
    return name == "active" ? Kind::Active : Kind::Described;
}

int AnimatedField::ChannelCount() const {
    if (m_Kind == Kind::Described) return m_Binding.ChannelCount();
    return m_Kind == Kind::Active ? 1 : 3;
}

Vector4 AnimatedField::Get() const {
    Vector4 value(0.0f);
    if (!IsAlive()) return value;
    switch (m_Kind) {
        case Kind::Position: return {m_Target->LocalPosition(), 0.0f};
        case Kind::Rotation: return {m_Target->LocalEulerAngles(), 0.0f};
        case Kind::Scale: return {m_Target->LocalScale(), 0.0f};
        case Kind::Active: value.x = m_Target->GetGameObject()->IsActiveSelf() ? 1.0f : 0.0f; break;
        case Kind::Described: m_Binding.Get(&value[0]); break;
    }
    return value;
}

// Writes the channels whose bits are set and fills in the others: with 2 for a position, y is
// written while x and z keep their current values.
void AnimatedField::Set(Vector4 value, FieldTrack::Channels channels) const {
    if (!IsAlive()) return;
    // Euler angles cannot be read back as they were written, so the unkeyed ones stay at rest.
    const Vector4 unkeyed = m_Kind == Kind::Rotation ? m_Rest : Get();
    for (int i = 0; i < FieldBinding::kMostChannels; ++i) {
        if ((channels >> i & 1) == 0) value[i] = unkeyed[i];
    }
    switch (m_Kind) {
        case Kind::Position: m_Target->SetLocalPosition(value); break;
        case Kind::Rotation: m_Target->SetLocalEulerAngles(value); break;
        case Kind::Scale: m_Target->SetLocalScale(value); break;
        case Kind::Active: m_Target->GetGameObject()->SetActive(value.x > 0.5f); break;
        case Kind::Described:
            // A described field that already holds the value is not written again.
            if (value != unkeyed) m_Binding.Set(&value[0]);
            break;
    }
}

Vector4 AnimatedField::Blend(Vector4 from, Vector4 to, float weight) const {
    // A switch has no halfway state, so the weight is ignored.
    if (m_Kind == Kind::Active) return to;
    if (m_Kind != Kind::Rotation) return glm::mix(from, to, weight);
    // Plain mixing from 350 to 10 would pass through 180, so angles go through LerpAngle, axis by
    // axis.
    for (int axis = 0; axis < 3; ++axis) to[axis] = Mathf::LerpAngle(from[axis], to[axis], weight);
    return to;
}

}  // namespace Engine
