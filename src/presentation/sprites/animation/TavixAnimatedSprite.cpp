/*
 * Picks a clip by id or name and lets a behaviour for its wrap mode step through it. Every start
 * goes through PlayFromFrame, which announces the clip, stops the running behaviour, sets
 * m_CurrentClip, keeps or builds a behaviour and hands it the first frame. From then on Update
 * just drives that behaviour, which calls back to switch the sprite, raise frame events and report
 * the end. m_ClipId is the chosen clip and outlives the end, while m_CurrentClip is dropped there.
 */
#include "presentation/sprites/animation/TavixAnimatedSprite.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "presentation/sprites/animation/TavixAnimatedSpritePauseHandler.h"
#include "presentation/sprites/animation/WrapModeBehaviours.h"

using namespace Engine;

// A listener may replace the behaviour while that is calling it, so the calls that can reach a listener go through a
// copy of the pointer.

ENGINE_CLASS(TavixAnimatedSprite, TavixSprite);

void TavixAnimatedSprite::Describe(Fields<TavixAnimatedSprite>& fields) {
    fields.Optional("m_AnimationData", &TavixAnimatedSprite::m_AnimationData);
    fields.Optional("m_ClipId", &TavixAnimatedSprite::m_ClipId);
    fields.Optional("m_PlayAutomaticallyOnStart", &TavixAnimatedSprite::m_PlayAutomaticallyOnStart);
    fields.Optional("m_PlayReverseOnStart", &TavixAnimatedSprite::m_PlayReverseOnStart);
}

void TavixAnimatedSprite::Awake() {
    TavixSprite::Awake();
    GetGameObject()->GetOrAddComponent<Tavix::Sprites::Animations::TavixAnimatedSpritePauseHandler>();
}

void TavixAnimatedSprite::Start() {
    if (m_PlayAutomaticallyOnStart) Play(m_ClipId, m_PlayReverseOnStart);
}

void TavixAnimatedSprite::Update() {
    if (const auto behaviour = m_CurrentBehaviour) behaviour->Update();
}

void TavixAnimatedSprite::OnValidate() {
    TavixSprite::OnValidate();
    if (m_PlayAutomaticallyOnStart && !HasClip(m_ClipId)) {
        throw InvalidOperation(fmt::format("There is no sprite clip {} to play on start.", m_ClipId));
    }
}

void TavixAnimatedSprite::SetAnimationData(Ref<TavixSpriteAnimationData> data) {
    if (data == m_AnimationData) return;
    m_AnimationData = data;
    SetClipId(0);
}

void TavixAnimatedSprite::SetClipId(int clipId) {
    m_ClipId = clipId;
    if (m_AnimationData->AnimationClips().empty()) return;
    const TavixSpriteAnimationFrame& first = m_AnimationData->AnimationClips().at(clipId)->ClipFrames().at(0);
    SwitchCollectionAndSprite(first.SpriteAtlas(), first.SpriteId());
}

TavixSpriteAnimationClip::eWrapMode TavixAnimatedSprite::AnimationWrapMode() const {
    return m_CurrentClip ? m_CurrentClip->WrapMode() : Clip::eWrapMode::ONCE;
}

bool TavixAnimatedSprite::IsPlaying() const {
    return m_CurrentClip && m_CurrentBehaviour && m_CurrentBehaviour->IsPlaying();
}

bool TavixAnimatedSprite::IsReverse() const {
    return m_CurrentClip && m_CurrentBehaviour && m_CurrentBehaviour->IsInReverse();
}

float TavixAnimatedSprite::ClipTime() const {
    return m_CurrentBehaviour ? m_CurrentBehaviour->ClipTime() : 0.0f;
}

void TavixAnimatedSprite::PlayFromFrame(std::string_view name, int frame, bool playInReverse) {
    PlayFromFrame(m_AnimationData ? m_AnimationData->GetClipIdByName(name) : -1, frame, playInReverse);
}

void TavixAnimatedSprite::PlayFromFrame(int clipId, int frame, bool playInReverse) {
    m_ClipId = clipId;
    m_AnimationStartedDelegate(*this, clipId);  // which may choose another clip

    // The old clip ends here without a completion call. After the delegate m_ClipId holds the
    // choice, not the parameter, so the lines below read that.
    Stop();
    // Completing instead of just returning keeps a listener that waits for the end from waiting
    // forever. An unknown name arrives here as -1.
    if (!HasClip(m_ClipId)) return OnAnimationCompleted();
    // Set before the behaviour is prepared and started, as PrepareBehaviour takes the wrap mode
    // from it and the behaviour's Play fetches it through CurrentClip.
    m_CurrentClip = m_AnimationData->AnimationClips()[m_ClipId];
    PrepareBehaviour();
    const auto behaviour = m_CurrentBehaviour;
    behaviour->Play(frame, playInReverse);
}

bool TavixAnimatedSprite::HasClip(int clipId) const {
    return m_AnimationData && clipId >= 0 && clipId < std::ssize(m_AnimationData->AnimationClips());
}

void TavixAnimatedSprite::PrepareBehaviour() {
    if (m_IsUsingCustomBehaviour) return;
    const Clip::eWrapMode wrapMode = m_CurrentClip->WrapMode();
    // A behaviour is kept when its name is that of the wrap mode. An override of GetBehaviour has
    // to use those names too, or it is asked again on every play.
    if (!m_CurrentBehaviour || m_CurrentBehaviour->BehaviourName() != EnumName(wrapMode)) {
        m_CurrentBehaviour = GetBehaviour(wrapMode);
    }
}

std::shared_ptr<TavixSpriteAnimationBehaviour> TavixAnimatedSprite::GetBehaviour(Clip::eWrapMode wrapMode) {
    using enum Clip::eWrapMode;
    switch (wrapMode) {
        case ONCE: return std::make_shared<TavixSpriteAnimationBehaviourPlayOnce>(this);
        case PING_PONG: return std::make_shared<TavixSpriteAnimationBehaviourPingPong>(this, true);
        case PING_PONG_ONCE: return std::make_shared<TavixSpriteAnimationBehaviourPingPong>(this, false);
        case SINGLE: return std::make_shared<TavixSpriteAnimationBehaviourSingleFrame>(this);
        default: return std::make_shared<TavixSpriteAnimationBehaviourPlayLoop>(this);
    }
}

void TavixAnimatedSprite::Pause() {
    if (m_CurrentBehaviour) m_CurrentBehaviour->Pause();
}

void TavixAnimatedSprite::Resume() {
    if (m_CurrentBehaviour) m_CurrentBehaviour->Resume();
}

void TavixAnimatedSprite::Stop() {
    if (m_CurrentBehaviour) m_CurrentBehaviour->Stop();
}

void TavixAnimatedSprite::SetRatio(float ratio) {
    const auto behaviour = m_CurrentBehaviour;
    if (!behaviour || !m_CurrentClip) return;
    // In a clip of 10 frames a ratio of 0.5 gives a time of 5. A ratio of 1 gives 10, one past the
    // last index; the behaviour clamps the frame to 9 but keeps the time.
    behaviour->SetClipTime(Mathf::Clamp01(ratio) * static_cast<float>(m_CurrentClip->FrameCount()));
}

void TavixAnimatedSprite::SetCustomBehaviourForAllAnimations(std::shared_ptr<Behaviour> behaviour) {
    m_CurrentBehaviour = std::move(behaviour);
    // While this is set, PrepareBehaviour leaves the given behaviour in place whatever the wrap
    // mode. Null hands the choice back, and the next play asks GetBehaviour for one.
    m_IsUsingCustomBehaviour = m_CurrentBehaviour != nullptr;
}

void TavixAnimatedSprite::RemoveCustomBehaviour() {
    if (m_IsUsingCustomBehaviour) SetCustomBehaviourForAllAnimations(nullptr);
}

void TavixAnimatedSprite::TriggerFrameEvent(int frameIndex) {
    // Held for the whole call, since a listener may start or end a clip and so drop m_CurrentClip
    // while the frame is still in use.
    const auto clip = m_CurrentClip;
    if (clip) m_AnimationEventDelegate(*this, *clip, clip->ClipFrames().at(frameIndex), frameIndex);
}

void TavixAnimatedSprite::OnAnimationCompleted() {
    // Dropped first, since the listener may start the next clip.
    m_CurrentClip = nullptr;
    m_AnimationCompleteDelegate(*this, m_ClipId);
}
