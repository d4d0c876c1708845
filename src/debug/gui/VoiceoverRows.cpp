/*
 * Ties a list row to one voice-over resource, plays it on a press, and stamps history entries. A
 * row hears of plays by two paths: the callbacks it hands to Play drive its bar, while the
 * manager's broadcast of each start drives its check mark. Setup must give the row its resource
 * first, since presses and broadcasts are ignored without one.
 */
#include "debug/gui/VoiceoverRows.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DateTime.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "media/voiceover/VoiceoverResource.h"

using namespace Engine;
using TavixStudios::Voiceovers::ManagedVoiceover;
using TavixStudios::Voiceovers::VoiceoverManager;

ENGINE_CLASS(VOElement, Engine::Component);
ENGINE_CLASS(HistoryElement, Engine::Component);

void VOElement::Describe(Fields<VOElement>& fields) {
    fields.Optional("m_Text", &VOElement::m_Text);
    fields.Optional("m_FillImage", &VOElement::m_FillImage);
    fields.Optional("m_Checkmark", &VOElement::m_Checkmark);
    fields.Optional("m_VOResource", &VOElement::m_VOResource);
    fields.Optional("m_LanguageOverride", &VOElement::m_LanguageOverride);
}

void VOElement::Awake() {
    VoiceoverManager::VoiceoverStarted().Add(this, &VOElement::OnAnyStarted);
    m_NarratorAudioSource = AudioManager::Instance()->NarratorAudioSource();
    // An image that already has a sprite keeps it. Otherwise the row makes a single white pixel to
    // fill and holds both texture and sprite itself, as the image is only handed plain references
    // to them.
    if (m_FillImage && !m_FillImage->GetSprite()) {
        m_FillTexture = Create<Texture>(Image(1, 1, {255, 255, 255, 255}));
        m_FillSprite = Create<Sprite>(m_FillTexture.Get(), Rect{0, 0, 1, 1}, Vector2{1, 1}, 1.0f);
        m_FillImage->SetSprite(m_FillSprite.Get());
        m_FillImage->SetFillAmount(0);
    }
}

void VOElement::OnDestroy() {
    // The event outlives the row, so a handler left on it would be called on a destroyed object.
    VoiceoverManager::VoiceoverStarted().RemoveAll(this);
}

void VOElement::Update() {
    if (!m_IsPlaying || !m_FillImage || !m_NarratorAudioSource) return;
    const Ref<AudioClip> clip = m_NarratorAudioSource->Clip();
    // A clip of zero length is skipped to avoid dividing by it. At time 1.5 of a clip 6 long the
    // bar stands at 0.25.
    if (clip && clip->Length() > 0) m_FillImage->SetFillAmount(m_NarratorAudioSource->Time() / clip->Length());
}

void VOElement::Setup(Ref<Resource> resource, bool hasPlayed) {
    m_VOResource = resource;
    SetChecked(hasPlayed);
    UpdateText(resource);
    GetGameObject()->SetActive(true);
}

void VOElement::SetChecked(bool isChecked) {
    if (m_Checkmark) m_Checkmark->GetGameObject()->SetActive(isChecked);
}

// Falls back from the resource's ResourceName to its Name. If both are empty, the row keeps its
// earlier text and object name.
void VOElement::UpdateText(Ref<Resource> resource) {
    if (!resource) return;
    const std::string name = resource->ResourceName().empty() ? resource->Name() : resource->ResourceName();
    if (name.empty()) return;
    GetGameObject()->SetName(name);
    if (m_Text) m_Text->SetText(name);
}

void VOElement::OnButtonPress() {
    if (!m_VOResource) return;
    // Set before Play, so that a start broadcast from inside that call already counts as the row's
    // own.
    m_InitiatedPlay = true;
    VoiceoverManager::Instance()->Play(m_VOResource, {this, &VOElement::OnStarted}, {this, &VOElement::OnEnded},
                                       nullptr, nullptr, {this, &VOElement::OnEnded}, nullptr, nullptr,
                                       m_LanguageOverride);
}

void VOElement::OnEnded(Ref<Resource>) {
    // Play gets this handler in two places. It only resets values, so being called twice does no
    // harm.
    if (m_FillImage) m_FillImage->SetFillAmount(0);
    m_IsPlaying = false;
    m_InitiatedPlay = false;
}

void VOElement::OnAnyStarted(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    if (m_InitiatedPlay || !m_VOResource || !voiceover || !voiceover->GetResource()) return;
    // Lines are matched by name, not by object, and a match only ever sets the mark.
    if (voiceover->GetResource()->ResourceName() == m_VOResource->ResourceName()) SetChecked(true);
}

void HistoryElement::Describe(Fields<HistoryElement>& fields) {
    fields.Optional("m_VOName", &HistoryElement::m_VOName);
    fields.Optional("m_TimeStamp", &HistoryElement::m_TimeStamp);
}

void HistoryElement::Setup(const ManagedVoiceover& voiceover) {
    if (m_VOName && voiceover.GetResource()) m_VOName->SetText(voiceover.GetResource()->ResourceName());
    // The stamp is the clock at this call, not a time read from the voiceover, so call it as the
    // line starts.
    if (m_TimeStamp) m_TimeStamp->SetText(DateTime::Now().ToString("HH:mm:ss"));
}
