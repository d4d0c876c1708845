#include "engine/animation/tween/TweenRunner.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/AppState.h"
#include "engine/render/Material.h"

namespace Engine::Tweens {
namespace {

Tween ChannelTo(Ref<Material> target, const std::string& property, int channel, float end, float duration) {
    const auto apply = [=](float value) {
        Vector4 vector = target->GetVector(property);
        vector[channel] = value;
        target->SetVector(property, vector);
    };
    const auto state = AppState<TweenRunner>().Add({target, apply}, duration);
    state->to = end;
    state->readStartValue = [=, self = state.get()] { self->from = target->GetVector(property)[channel]; };
    return Tween(state);
}

}  // namespace

Tween MaterialFloat(Ref<Material> target, std::string property, float value, float duration) {
    return ChannelTo(target, property, 0, value, duration);
}

Tween MaterialAlpha(Ref<Material> target, float alpha, float duration) {
    return ChannelTo(target, std::string(Material::MAIN_COLOR), 3, alpha, duration);
}

}  // namespace Engine::Tweens
