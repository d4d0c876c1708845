/*
 * Two list rows for trying out voiceovers. VOElement is bound to a resource by Setup, plays it on
 * a press, fills a bar from the narrator source's clock while it plays, and ticks itself when the
 * same voiceover is started from elsewhere. Two flags drive this: m_InitiatedPlay covers the time
 * from the press to the end, m_IsPlaying the time from the actual start to the end. HistoryElement
 * only shows a name and a time.
 */
#include "debug/gui/VOElement.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DateTime.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "ui/flow/toolkit/TXUIText.h"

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
    fields.Method("OnButtonPress", &VOElement::OnButtonPress);
    fields.Method("LanguageChanged", &VOElement::LanguageChanged);
    fields.Method("UpdateText", &VOElement::UpdateText);
    fields.Method("SetChecked", &VOElement::SetChecked);
}

void VOElement::Awake() {
    VoiceoverManager::VoiceoverStarted().Add(this, &VOElement::OnVoiceoverStarted);
    // Fetched once; if there is no source now, Update leaves the bar alone.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) m_NarratorAudioSource = audio->NarratorAudioSource();
    // An image without a sprite gets a single white pixel to stretch, and an empty bar. One that
    // has its own sprite keeps it, along with its fill amount.
    if (m_FillImage && !m_FillImage->GetSprite()) {
        m_FillTexture = Create<Texture>(Image(1, 1, {255, 255, 255, 255}));
        m_FillSprite = Create<Sprite>(m_FillTexture, Rect{0, 0, 1, 1}, Vector2{1, 1}, 1.0f);
        m_FillImage->SetSprite(m_FillSprite);
        m_FillImage->SetFillAmount(0);
    }
}

void VOElement::OnDestroy() {
    VoiceoverManager::VoiceoverStarted().Remove(this, &VOElement::OnVoiceoverStarted);
}

void VOElement::Update() {
    if (!m_IsPlaying || !m_FillImage || !m_NarratorAudioSource) return;
    const Ref<AudioClip> clip = m_NarratorAudioSource->Clip();
    // The length test keeps an empty clip from dividing by zero. Three seconds into a clip of
    // twelve fills 0.25 of the bar.
    if (clip && clip->Length() > 0) m_FillImage->SetFillAmount(m_NarratorAudioSource->Time() / clip->Length());
}

void VOElement::Setup(Ref<Resource> resource, bool hasPlayed) {
    m_VOResource = resource;
    SetChecked(hasPlayed);
    UpdateText();
    // Switched on last, so the row appears with its tick and text already in place.
    GetGameObject()->SetActive(true);
}

void VOElement::UpdateText() {
    if (!m_VOResource) return;
    std::string name = m_VOResource->ResourceName();
    // The resource name comes first and the object's name second; if both are empty, the row keeps
    // the text it had.
    if (name.empty()) name = m_VOResource->Name();
    if (name.empty()) return;
    GetGameObject()->SetName(name);
    if (m_Text) m_Text->SetText(name);
}

void VOElement::SetChecked(bool isChecked) {
    if (m_Checkmark) m_Checkmark->GetGameObject()->SetActive(isChecked);
}

void VOElement::OnButtonPress() {
    if (!m_VOResource) return;
    // Set before Play, so that a start announced during that call already counts as this row's
    // own.
    m_InitiatedPlay = true;
    using Callback = VoiceoverManager::ResourceCallback;
    const Callback started(this, [this](Ref<Resource>) { OnPlayStarted(); });
    const Callback ended(this, [this](Ref<Resource>) { OnPlayEnded(); });
    // The same ended callback fills two of the slots, so either of those outcomes resets the bar
    // and both flags.
    VoiceoverManager::Instance()->Play(m_VOResource, started, ended, nullptr, nullptr, ended, nullptr, nullptr,
                                       m_LanguageOverride);
}

void VOElement::OnPlayStarted() {
    m_IsPlaying = true;
}

void VOElement::OnPlayEnded() {
    if (m_FillImage) m_FillImage->SetFillAmount(0);
    m_IsPlaying = false;
    m_InitiatedPlay = false;
}

// A play begun by this row's button is skipped, so it does not set the tick here. Resources are
// compared by name, so a different object with the same resource name ticks the row too.
void VOElement::OnVoiceoverStarted(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    if (m_InitiatedPlay || !m_VOResource || !voiceover || !voiceover->Resource()) return;
    if (voiceover->Resource()->ResourceName() == m_VOResource->ResourceName()) SetChecked(true);
}

void HistoryElement::Describe(Fields<HistoryElement>& fields) {
    fields.Optional("m_VOName", &HistoryElement::m_VOName);
    fields.Optional("m_TimeStamp", &HistoryElement::m_TimeStamp);
}

void HistoryElement::Setup(const std::shared_ptr<ManagedVoiceover>& voiceover) {
    if (m_VOName && voiceover && voiceover->Resource()) m_VOName->SetText(voiceover->Resource()->ResourceName());
    // This is the clock time at which the row is set up, such as "14:05:09", and is not taken from
    // the voiceover.
    if (m_TimeStamp) m_TimeStamp->SetText(DateTime::Now().ToString("HH:mm:ss"));
}
