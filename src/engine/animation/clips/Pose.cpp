/*
 * Keeps a link for each field being written and blends the fields from where they were to where
 * the clip wants them. Begin relinks the fields for a new clip and records their present values,
 * and Sample then writes every link at the given time and weight. Links without a track carry the
 * former clip's channels back to rest and go once the weight reaches 1.
 */
#include "engine/animation/clips/Pose.h"

#include <algorithm>

#include "engine/animation/clips/AnimatedField.h"

namespace Engine {

void Pose::Begin(Ref<AnimationClip> clip) {
    m_Clip = clip;
    for (Link& link : m_Links) link.track = nullptr;

    if (clip) {
        const Fields& fields = FieldsOf(clip);
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!fields[i]) continue;
            const FieldTrack& track = clip->Tracks()[i];
            for (Link& old : m_Links) {
                // The new track takes over its channels: an old link on 0b111 meeting a track on
                // 0b001 keeps 0b110 to bring back to rest.
                if (!old.track && old.field == fields[i]) old.channels &= ~track.KeyedChannels();
            }
            m_Links.push_back({fields[i], &track, track.KeyedChannels()});
        }
    }
    // Text links have no channels, so they go as soon as their track does, and the field keeps its
    // last text.
    std::erase_if(m_Links, [](const Link& link) { return !link.track && link.channels == 0; });
    for (Link& link : m_Links) {
        // Read from the field itself, so a fade cut short goes on from the blend that it had
        // reached.
        if (link.channels != 0) link.fadeStart = link.field->Get();
    }
}

const Pose::Fields& Pose::FieldsOf(Ref<AnimationClip> clip) {
    // A child may have been replaced by another of its name since the clip last played.
    const auto isGone = [](const std::shared_ptr<AnimatedField>& field) { return field && !field->IsAlive(); };
    auto bound = std::ranges::find_if(m_BoundClips, [&](const auto& entry) { return entry.first == clip; });
    if (bound != m_BoundClips.end() && std::ranges::none_of(bound->second, isGone)) return bound->second;

    Fields fields;
    // Nulls are stored too, because Begin matches fields to tracks by index.
    for (const FieldTrack& track : clip->Tracks()) fields.push_back(AnimatedField::Find(m_Root, track));
    if (bound == m_BoundClips.end()) return m_BoundClips.emplace_back(clip, std::move(fields)).second;
    return bound->second = std::move(fields);
}

void Pose::Sample(float time, float weight) {
    // By index: switching an object on runs its code, which may evaluate this pose again.
    for (size_t i = 0; i < m_Links.size(); ++i) Write(m_Links[i], time, weight);
    if (weight >= 1.0f) std::erase_if(m_Links, [](const Link& link) { return !link.track; });
}

void Pose::ReturnToRest() {
    // Without a clip every remaining link heads for rest, and the full weight gets it there at
    // once and drops it.
    Begin(nullptr);
    Sample(0.0f, 1.0f);
}

void Pose::Write(Link& link, float time, float weight) {
    AnimatedField& field = *link.field;
    if (link.track && link.track->IsText()) {
        const Node* text = &link.track->TextAt(time);
        // Text cannot be blended, so it ignores the weight and is written only when the key
        // changes.
        if (std::exchange(link.shownText, text) != text) field.SetText(*text);
        return;
    }
    Vector4 value = link.track ? link.track->ValueAt(time, field.Rest()) : field.Rest();
    if (weight < 1.0f) value = field.Blend(link.fadeStart, value, weight);
    field.Set(value, link.channels);
}

}  // namespace Engine
