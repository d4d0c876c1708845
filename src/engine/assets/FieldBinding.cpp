/*
 * Resolves a field name, with an optional one-letter channel, to a Field once, and then moves its
 * value as floats or as a node. A null m_Field marks a failed lookup, and m_Channel is -1 when the
 * whole field is bound.
 */
#include "engine/assets/FieldBinding.h"

#include "engine/assets/fields/ClassInfo.h"

namespace Engine {

FieldBinding::FieldBinding(Ref<Object> target, std::string_view name) : m_Target(target) {
    if (!target) return;
    const bool namesChannel = name.size() > 2 && name[name.size() - 2] == '.';
    m_Field = ClassInfo::Of(*target).AllFields().Find(namesChannel ? name.substr(0, name.size() - 2) : name);
    if (!m_Field || !namesChannel) return;

    // Both spellings share the remainder: 'a' is at 7 and 'g' at 5, giving channels 3 and 1. An
    // unknown letter also leaves a remainder, hence the separate test for npos.
    const size_t place = std::string_view("xyzwrgba").find(name.back());
    m_Channel = static_cast<int>(place % kMostChannels);
    if (place == std::string_view::npos || m_Channel >= m_Field->Type().channelCount) m_Field = nullptr;
}

int FieldBinding::ChannelCount() const {
    if (!m_Field) return 0;
    return m_Channel < 0 ? m_Field->Type().channelCount : 1;
}

void FieldBinding::Get(float* channels) const {
    if (!*this || ChannelCount() == 0) return;
    float all[kMostChannels];
    m_Field->Visit(m_Target.Get(), false, [&](void* value) { m_Field->Type().getChannels(value, all); });
    std::copy_n(all + std::max(m_Channel, 0), ChannelCount(), channels);
}

void FieldBinding::Set(const float* channels) const {
    if (!*this || ChannelCount() == 0) return;
    m_Field->Visit(m_Target.Get(), true, [&](void* value) {
        if (m_Channel < 0) return m_Field->Type().setChannels(value, channels);
        float all[kMostChannels];
        // Read first, so that the other channels keep their values.
        m_Field->Type().getChannels(value, all);
        all[m_Channel] = *channels;
        m_Field->Type().setChannels(value, all);
    });
    // A setter run by Visit may have destroyed the target.
    if (m_Target) m_Target->OnFieldsChanged();
}

void FieldBinding::Set(const Node& node) const {
    if (!*this) return;
    ContentReader reader;
    m_Field->Read(m_Target.Get(), node, reader);
    if (m_Target) m_Target->OnFieldsChanged();
}

}  // namespace Engine
