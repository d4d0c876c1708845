/*
 * Looks up an animator in Awake, takes away its idle animations and automatic play, and then has
 * it play one named animation. Play is requested when the component is enabled, at Start and when
 * the name is changed.
 */
#include "presentation/sprites/TavixAnimatorStarter.h"

#include "core/animation/TavixAnimator.h"
#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"

using namespace Engine;
using TavixStudios::TavixAnimations::TavixAnimator;

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(TavixAnimatorStarter, Component);

void TavixAnimatorStarter::Describe(Fields<TavixAnimatorStarter>& fields) {
    fields.Optional("m_AnimationToStart", &TavixAnimatorStarter::m_AnimationToStart);
    fields.Optional("m_WrapMode", &TavixAnimatorStarter::m_WrapMode);
    fields.Optional("m_Speed", &TavixAnimatorStarter::m_Speed);
}

void TavixAnimatorStarter::OnValidate() {
    // The search is the same as in Awake, inactive children included, so content that passes here
    // gives Awake an animator to configure.
    if (!GetComponentInChildren<TavixAnimator>(Search::IncludeInactive)) {
        throw InvalidOperation("A starter needs a TavixAnimator on or below its object.");
    }
}

void TavixAnimatorStarter::Awake() {
    m_TavixAnimator = GetComponentInChildren<TavixAnimator>(Search::IncludeInactive);
    m_TavixAnimator->SetIdleAnimations({});
    m_TavixAnimator->SetPlayAutomatically(false);
}

void TavixAnimatorStarter::Start() {
    // An animator on a child had not woken yet when this was enabled.
    m_TavixAnimator->Play(m_AnimationToStart, {.wrapMode = m_WrapMode});
}

void TavixAnimatorStarter::SetAnimationToStart(std::string name) {
    m_AnimationToStart = std::move(name);
    StartAnimator();
}

void TavixAnimatorStarter::StartAnimator() {
    // Awake fills in the animator reference, so a call before then plays nothing. A name set that
    // early is still stored, and is played once the component is enabled or started.
    if (IsAwake()) m_TavixAnimator->Play(m_AnimationToStart, {.speed = m_Speed, .wrapMode = m_WrapMode});
}

}  // namespace TavixStudios::Velkar::Common
