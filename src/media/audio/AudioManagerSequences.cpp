// Series of effects.
#include "core/logging/Detavix.h"
#include "engine/base/Random.h"
#include "media/audio/AudioManager.h"
#include "media/audio/SequentialClipData.h"

using namespace Engine;

void AudioManager::Update() {
    // Handlers of m_OnDone that run during this loop must not add or erase a series, since the map
    // is being walked.
    for (const auto& [key, series] : m_SequentialClips) series->SequenceTimer.Update();
}

void AudioManager::RegisterSequentialSFX(const std::string& key, ClipList clips, bool repeatSequence,
                                         float timeToResetSequence) {
    // The first registration of a key wins; clear it to change its clips. An empty list is refused
    // because playing takes a clip by index without checking.
    if (clips.empty() || m_SequentialClips.contains(key)) return;
    m_SequentialClips[key] =
        std::make_shared<SequentialClipData>(std::move(clips), repeatSequence, timeToResetSequence);
}

void AudioManager::ClearSequentialSFX(const std::string& key) {
    m_SequentialClips.erase(key);
}

void AudioManager::PlaySequentialAudio(const std::string& key, bool paning, float xPanPosition) {
    if (!m_SequentialClips.contains(key)) {
        Detavix::LogWarning("Could not play sequential SFX for " + key);
        return;
    }
    SequentialClipData& series = *m_SequentialClips.at(key);
    // Once the timer has run out, the series begins again from its start.
    if (series.SequenceTimer.TimeLeft() <= 0.0f) series.SequenceIndex = INITIAL_SEQUENCE_INDEX;
    // The index moves before the clip is picked. Three clips play as 0, 1, 2, then 0 again if the
    // series repeats; otherwise clip 2 is played each time until the timer resets the series.
    if (series.SequenceIndex + 1 < std::ssize(series.Clips)) {
        ++series.SequenceIndex;
    } else if (series.RepeatSequence) {
        series.SequenceIndex = 0;
    }
    // Each play restarts the wait, so the reset counts from the latest one.
    series.SequenceTimer.Start();

    const ClipRef clip = series.Clips[series.SequenceIndex];
    if (paning) {
        PlayPaningSFX(clip, xPanPosition);
    } else {
        PlaySFX(clip);
    }
}

// Spaces out requests that come in quickly: the first plays at once, and later ones wait in a
// queue that the timer empties one by one.
void AudioManager::PlaySequentialAudio(const ClipList& clips, float interval, const std::string& key,
                                       float xPanPosition, int queueCount) {
    if (clips.empty()) return;
    if (!m_SequentialClips.contains(key)) {
        RegisterSequentialSFX(key, clips, true, interval);
        // Added once, on registration; a handler for each call would play several queued clips at
        // every interval.
        m_SequentialClips.at(key)->SequenceTimer.m_OnDone.Add(this, [this, key] { PlayQueuedSequentialAudio(key); });
    }
    SequentialClipData& series = *m_SequentialClips.at(key);
    if (series.QueuedClips.empty() && !series.SequenceTimer.IsStarted()) {
        PlayPaningSFX(series.Clips.front(), xPanPosition, 0.0f);
        series.SequenceTimer.Start();
    } else if (queueCount == -1 || std::ssize(series.QueuedClips) < queueCount) {
        series.QueuedClips.push_back(clips[Random::Range(0, static_cast<int>(clips.size()))]);
        // Pushed and popped together with the clip, so that both queues stay in step.
        series.QueuedXPanPositions.push_back(xPanPosition);
    }
}

void AudioManager::PlayQueuedSequentialAudio(const std::string& key) {
    SequentialClipData& series = *m_SequentialClips.at(key);
    // The timer is not restarted once the queue is empty.
    if (series.QueuedClips.empty()) return;
    PlayPaningSFX(series.QueuedClips.front(), series.QueuedXPanPositions.front(), 0.0f);
    series.QueuedClips.pop_front();
    series.QueuedXPanPositions.pop_front();
    series.SequenceTimer.Start();
}
