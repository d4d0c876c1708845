/*
 * Sets off one visual or scoring effect on demand, so that a script can show it without playing up
 * to it. The step's first word picks an entry from a table, and that entry reaches its controller
 * through a named scene object or the in-game service locator. Each entry only starts or stops its
 * effect: no frame is run here and nothing is waited for.
 */
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/road/effects/RainController.h"
#include "game/run/score/ScoreController.h"
#include "play/driver/Driver.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"
#include "presentation/effects/road/GlitchController.h"
#include "presentation/transitions/ColorDodgeTransitioner.h"
#include "ui/flow/transitions/CircleTransitionManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;
using namespace Play;
using TavixStudios::Velkar::GlitchController;
using TavixStudios::Velkar::GameScene::RainController;

namespace {

template <class T>
Ref<T> EffectOn(std::string_view objectName) {
    return GameObject::Find(objectName)->GetComponent<T>();
}

Ref<CircleTransitionManager> Circle() {
    return EffectOn<CircleTransitionManager>("CircleTransition(Clone)");
}

}  // namespace

PLAY_STEP("effect") {
    // Built once, on the first use of the step. The entries capture nothing, which lets them
    // convert to plain function pointers.
    static const std::map<std::string, void (*)()> kEffects{
        {"rain", [] { EffectOn<RainController>("Weather")->TriggerRainOn(); }},
        {"no-rain", [] { EffectOn<RainController>("Weather")->TriggerRainOff(); }},
        {"light", [] { InGameServiceLocator::Find<ColorDodgeTransitioner>()->TransitionOn(false); }},
        {"score",
         [] {
             InGameServiceLocator::Find<ScoreController>()->SetBoostMultiplier(2.0f);
             // The hero's position is read once, so all three near misses below are scored at the
             // same place, with the boost of 2 already set. The boost is not set back afterwards.
             const ScoreEvent event(eScoreType::NEAR_MISS, 1.0f,
                                    GameObject::Find("Player/Hero")->GetTransform()->Position());
             for (int i = 0; i < 3; ++i) InGameServiceLocator::Find<ScoreController>()->AddScore(event);
         }},
        {"glitch", [] { InGameServiceLocator::Find<GlitchController>()->StartGlitch(1.0f, 0.5f); }},
        {"circle", [] { Circle()->HideScreen({.Radius = 200.0f, .Alpha = 0.8f}, nullptr); }},
        {"bolts",
         [] {
             const Ref<Transform> hero = GameObject::Find("Player/Hero")->GetTransform();
             const auto bolts =
                 Instantiate(Resources::Load<ElectricityDamageEffect>("Prefabs/Effects/DamageBolts"), hero);
             // Beside the hero, over the road, where they show best.
             bolts->GetTransform()->Translate({2.5f, 0.0f, -0.5f});
             bolts->SetEnabled(true);
         }},
    };
    const auto found = kEffects.find(line.Text(0));
    if (found == kEffects.end()) throw StepFailed("there is no such effect");
    found->second();
}
