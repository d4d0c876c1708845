/*
 * Reads and writes the player's switches through the save manager and passes the audio ones on to
 * the sound. Getters and setters go through the keyed Load and Save, which take the type from the
 * value they are given and raise an event for listeners. The keys, the events and the audio
 * callbacks are shared by the whole program. At start the callbacks must be set before Load()
 * without arguments, which first moves old keys to their new names and then applies the stored
 * audio state.
 */
#include "persistence/preferences/UserPreferences.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Preferences.h"
#include "persistence/save/SaveManager.h"

namespace TavixStudios::Settings::Configurations {

using namespace Engine;

namespace {

constexpr std::string_view kTag = "TavixSettings";
// Fixed here and not part of Keys, so changing the keys there does not move this switch.
constexpr std::string_view kAdvertisementsKey = "AdvertisementPromoKey";

/// Calls `use` with the value in its own type. False when the save manager stores no such type.
template <class Use>
bool WithStoredType(const Value& value, Use use) {
    if (value.Is<bool>()) return use(value.As<bool>()), true;
    if (value.Is<int>()) return use(value.As<int>()), true;
    if (value.Is<float>()) return use(value.As<float>()), true;
    // The view is to be relied on only during the call, so `use` must copy the text if it keeps
    // it.
    if (value.Is<std::string>()) return use(std::string_view(value.As<std::string>())), true;
    return false;
}

UserPreferences::AudioSwitches& Switches() {
    // Built on first use, with all three pointers null until SetAudioSwitches runs.
    static UserPreferences::AudioSwitches switches;
    return switches;
}

void Apply(void (*audioSwitch)(bool), bool isEnabled) {
    if (audioSwitch) audioSwitch(isEnabled);
}

}  // namespace

void UserPreferences::SetAudioSwitches(AudioSwitches switches) {
    // Replaces the whole set: a pointer left null in the new one switches off a callback given
    // earlier.
    Switches() = switches;
}

UserPreferences::Keys& UserPreferences::GetKeys() {
    return AppState<Keys>();
}

UserPreferences::Events& UserPreferences::GetEvents() {
    return AppState<Events>();
}

bool UserPreferences::AdvertisementsEnabled() {
    return Load(kAdvertisementsKey, Defaults::ADVERTISEMENTS_ENABLED).As<bool>();
}

void UserPreferences::SetAdvertisementsEnabled(bool isEnabled) {
    Save(kAdvertisementsKey, isEnabled);
}

bool UserPreferences::MobileDataEnabled() {
    return Load(GetKeys().MobileDataEnabledKey, Defaults::MOBILE_DATA_ENABLED).As<bool>();
}

void UserPreferences::SetMobileDataEnabled(bool isEnabled) {
    Save(GetKeys().MobileDataEnabledKey, isEnabled);
}

bool UserPreferences::MusicEnabled() {
    return Load(GetKeys().MusicEnabledKey, Defaults::MUSIC_ENABLED).As<bool>();
}

void UserPreferences::SetMusicEnabled(bool isEnabled, bool saveState) {
    // With saveState false the sound changes but the stored choice stays, which is how Load()
    // applies a value it has just read without writing it back.
    if (saveState) Save(GetKeys().MusicEnabledKey, isEnabled);
    Apply(Switches().music, isEnabled);
}

bool UserPreferences::SoundEffectsEnabled() {
    return Load(GetKeys().SoundEffectsEnabledKey, Defaults::SOUND_EFFECTS_ENABLED).As<bool>();
}

void UserPreferences::SetSoundEffectsEnabled(bool isEnabled, bool saveState) {
    if (saveState) Save(GetKeys().SoundEffectsEnabledKey, isEnabled);
    Apply(Switches().soundEffects, isEnabled);
}

bool UserPreferences::VoiceoversEnabled() {
    return Load(GetKeys().VoiceoversEnabledKey, Defaults::VOICEOVERS_ENABLED).As<bool>();
}

void UserPreferences::SetVoiceoversEnabled(bool isEnabled, bool saveState) {
    if (saveState) Save(GetKeys().VoiceoversEnabledKey, isEnabled);
    Apply(Switches().voiceovers, isEnabled);
}

void UserPreferences::Load() {
    // Must come first: the getters below ask for the new keys, so an old choice not yet moved
    // would not reach the sound.
    TransferLegacySettings();
    SetMusicEnabled(MusicEnabled(), false);
    SetSoundEffectsEnabled(SoundEffectsEnabled(), false);
    SetVoiceoversEnabled(VoiceoversEnabled(), false);
}

void UserPreferences::TransferLegacySettings() {
    TransferValue(LegacyKeys::MOBILE_DATA_ENABLED, GetKeys().MobileDataEnabledKey, Defaults::MOBILE_DATA_ENABLED);
    TransferValue(LegacyKeys::MUSIC_ENABLED, GetKeys().MusicEnabledKey, Defaults::MUSIC_ENABLED);
    TransferValue(LegacyKeys::SOUND_EFFECTS_ENABLED, GetKeys().SoundEffectsEnabledKey, Defaults::SOUND_EFFECTS_ENABLED);
    TransferValue(LegacyKeys::VOICEOVERS_ENABLED, GetKeys().VoiceoversEnabledKey, Defaults::VOICEOVERS_ENABLED);
}

void UserPreferences::Save(std::string_view key, const Value& value) {
    if (key.empty()) return Detavix::LogError(kTag, "Key is null or empty.");
    if (value.IsNull()) return Detavix::LogErrorFormat(kTag, "Value for key \"{0}\" is null.", key);
    // The generic lambda receives a bool, int, float or text view, and so picks the matching Save
    // of the save manager.
    if (!WithStoredType(value, [&](auto typed) { SaveManager::Instance()->Save(key, typed); })) {
        return Detavix::LogErrorFormat(kTag, "Unable to save object of type \"{0}\".", value.TypeName());
    }
    // Reached only once the value was handed over; an empty key, a null or an unsupported type
    // returns above without an event.
    GetEvents().PreferenceSaved(key, value);
}

Value UserPreferences::Load(std::string_view key, const Value& defaultValue) {
    // Starting from the default means an unsupported type gives the caller its own default back,
    // and PreferenceLoaded is still raised with it.
    Value result = defaultValue;
    if (!WithStoredType(defaultValue, [&](auto typed) { result = SaveManager::Instance()->Load(key, typed); })) {
        Detavix::LogErrorFormat(kTag, "Unable to load object of type \"{0}\".", defaultValue.TypeName());
    }
    GetEvents().PreferenceLoaded(key, result);
    return result;
}

void UserPreferences::Delete(std::string_view key) {
    SaveManager::Instance()->Remove(key);
    GetEvents().PreferenceDeleted(key);
}

void UserPreferences::TransferValue(std::string_view fromKey, std::string_view toKey, const Value& defaultValue) {
    // Without the first test a missing old key would overwrite the new one with the default:
    // "MusicEnabled" stored as false would turn true. An empty target leaves the old entry in
    // place, since Save would refuse the value and Delete would then lose it.
    if (!Preferences::HasKey(fromKey) || toKey.empty()) return;
    Save(toKey, Load(fromKey, defaultValue));
    Delete(fromKey);
}

}  // namespace TavixStudios::Settings::Configurations
