/*
 * Builds the list of named clips from a record, whose keys are read in order so that a later state
 * replaces an earlier one of the same name. Read sends each key to Include or ReadState, and both
 * end in SetState, which keeps the names unique for FindClip.
 */
#include "engine/animation/clips/AnimatorController.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace Engine {

ENGINE_CLASS(AnimatorController, Asset);

// Pads to three digits: 7 gives "Custom007".
std::string AnimatorController::SlotName(int index) {
    return fmt::format("Custom{:03}", index);
}

Ref<AnimationClip> AnimatorController::FindClip(std::string_view state) const {
    const auto found = std::ranges::find(m_States, state, &State::name);
    return found == m_States.end() ? nullptr : found->clip;
}

void AnimatorController::Read(const Node& node) {
    for (size_t i = 0; i < node.Size(); ++i) {
        const std::string& key = node.KeyAt(i);
        if (key == "include") {
            if (node[i].IsScalar()) Include(node[i]);
            for (const Node& path : node[i].Items()) Include(path);
        } else if (key == "slots") {
            // Each slot reads an empty map, which gives it a clip of its own under the slot's
            // name.
            for (int slot = 0; slot < node[i].AsInteger(); ++slot) ReadState(SlotName(slot), Node(Node::Kind::Map));
        } else {
            ReadState(key, node[i]);
        }
    }
}

void AnimatorController::Include(const Node& path) {
    auto assets = Resources::LoadAll<Asset>(path.AsText());
    // An asset at exactly this path takes the place of whatever LoadAll found.
    if (const auto single = Resources::Load<Asset>(path.AsText())) assets = {single};
    if (assets.empty()) path.Fail(fmt::format("there is no clip, controller or folder \"{}\"", path.AsText()));

    for (const auto& asset : assets) {
        if (const auto clip = asset.As<AnimationClip>()) SetState(clip->Name(), clip);
        // Including itself would change m_States while the loop below walks it.
        if (const auto other = asset.As<AnimatorController>(); other && other != this) {
            for (const State& state : other->States()) SetState(state.name, state.clip);
        }
    }
}

void AnimatorController::ReadState(const std::string& name, const Node& node) {
    const auto clip = AnimationClip::FromNode(node, m_InlineClips);
    // Only a clip written in place is named after its state; one given by path keeps its own name.
    if (node.IsMap()) clip->SetName(name);
    SetState(name, clip);
}

void AnimatorController::SetState(const std::string& name, Ref<AnimationClip> clip) {
    std::erase_if(m_States, [&](const State& state) { return state.name == name; });
    m_States.push_back({name, clip});
}

}  // namespace Engine
