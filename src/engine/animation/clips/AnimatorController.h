#pragma once

#include <string>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/ISelfReading.h"

namespace Engine {

/// The named clips that an animator can play: every key of its record is a clip, written there or given by its path.
class AnimatorController final : public Asset, public ISelfReading {
public:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
    };

    /// "Custom000" and so on: the empty states that `slots` asks for, to be overridden at run time.
    static std::string SlotName(int index);

    const std::vector<State>& States() const { return m_States; }
    Ref<AnimationClip> FindClip(std::string_view state) const;

    void Read(const Node& node) override;

private:
    void Include(const Node& path);
    void SetState(const std::string& name, Ref<AnimationClip> clip);
    void ReadState(const std::string& name, const Node& clip);

    std::vector<State> m_States;
    std::vector<Owned<AnimationClip>> m_InlineClips;
};

}  // namespace Engine
