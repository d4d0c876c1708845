#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/VelkarTimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

/// Plays the menus' sounds by their role. It is part of the navigation bar.
class UIAudioController final : public Engine::Component {
public:
    /// The music's volume while the evolution's sound plays.
    static constexpr float MENU_MUSIC_DUCKING_VOLUME = 0.2f;

    enum class eAudioClipType {
        GENERIC_BUTTON,
        GENERIC_BACK_BUTTON,
        OPEN_MENU,
        CLOSE_MENU,
        TOGGLE_ON,
        TOGGLE_OFF,
        STORE_NOT_ENOUGH,
        STORE_PURCHASE_SOFT_CURRENCY,
        STORE_PURCHASE_HARD_CURRENCY,
        STORE_POPUP_IN,
        STORE_POPUP_OUT,
        CARROUSEL_SNAP,
        SET_OFF,
        TAB_TAP,
        INSUFFICIENT_FUEL,
        CHARACTER_UNLOCK,
        EVOLVE,
        EVOLVE_VOC,
        STAT_UPGRADE,
        MISSION_COLLECT,
        FUEL_TO_METER,
        MAIN_MENU_MUSIC,
    };
    friend ENGINE_ENUM(eAudioClipType, GENERIC_BUTTON, GENERIC_BACK_BUTTON, OPEN_MENU, CLOSE_MENU, TOGGLE_ON,
                       TOGGLE_OFF, STORE_NOT_ENOUGH, STORE_PURCHASE_SOFT_CURRENCY, STORE_PURCHASE_HARD_CURRENCY,
                       STORE_POPUP_IN, STORE_POPUP_OUT, CARROUSEL_SNAP, SET_OFF, TAB_TAP, INSUFFICIENT_FUEL,
                       CHARACTER_UNLOCK, EVOLVE, EVOLVE_VOC, STAT_UPGRADE, MISSION_COLLECT, FUEL_TO_METER,
                       MAIN_MENU_MUSIC);

    struct ClipPathData {
        static void Describe(Engine::Fields<ClipPathData>& fields);

        eAudioClipType Type = eAudioClipType::GENERIC_BUTTON;
        std::string Path;
    };

    using PathFormatter = std::string (*)(std::string_view authored);

    static void Describe(Engine::Fields<UIAudioController>& fields);

    /// How an authored clip path becomes the path of its resource. Unset, the path is used as it stands.
    static void SetPathFormatter(PathFormatter formatter);
    static std::string ClipResourcePath(std::string_view authored);

    /// Call it before anything else. It also resumes the effects that the last screen left paused.
    void Init();
    void OnDestroyed();

    void LoadClip(eAudioClipType clip) { GetClip(clip); }
    /// Seconds; 0 for a missing clip.
    float GetClipLength(eAudioClipType clip);
    void Play(eAudioClipType clip);
    /// Each begins when the last has ended, in real time. It replaces any sequence under way.
    void PlayInSequence(const std::vector<eAudioClipType>& clips);
    void PlayNextInSequence();
    void PlayMenuMusic();

    std::vector<ClipPathData> m_Clips;

private:
    void Update() override { m_Timer.Update(); }

    Engine::Ref<Engine::AudioClip> GetClip(eAudioClipType type);

    std::map<eAudioClipType, ClipPathData> m_Map;
    std::map<eAudioClipType, Engine::Ref<Engine::AudioClip>> m_ClipLibrary;
    VelkarTimer m_Timer{0.0f, false};
    std::deque<eAudioClipType> m_SequencialClips;
};
