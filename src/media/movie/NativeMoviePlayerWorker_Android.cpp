/*
 * Keeps the movie settings in app-wide state and passes them on to the Android plugin through the
 * native bridge. Getters answer from the stored copy and never ask the plugin. The boolean setters
 * share one helper that stores and sends at once, while the scale type is only stored until Play
 * delivers it. Settings therefore belong before Play, which names the object for the reports,
 * sends scale and volume, and starts the movie last.
 */
#include "media/movie/NativeMoviePlayerWorker_Android.h"

#include "engine/base/AppState.h"
#include "engine/device/NativeBridge.h"

using namespace Engine;

namespace {

// Every call to the plugin goes through here, so the class name is given in one place for calls.
// Only AssetExists reads the returned value.
Value Call(std::string_view method, const List& arguments = {}) {
    return NativeBridge::Call(NativeMoviePlayerWorker_Android::PLUGIN_CLASS, method, arguments);
}

// The reference picks the stored field and the enum the plugin's number for it; the two must
// belong together. SetUseSkipButton(true), for instance, stores true and sends 13 with true. The
// numbers are agreed with the plugin, so renumbering the enum would flip other switches.
void SetVariable(bool& stored, NativeMoviePlayerWorker_Android::MoviePlayerVariables variable, bool value) {
    stored = value;
    Call("SetBooleanVariable", {static_cast<int>(variable), value});
}

using Variable = NativeMoviePlayerWorker_Android::MoviePlayerVariables;

}  // namespace

// Starts out with the defaults of StoredSettings. These are not sent by themselves: until a setter
// runs, a getter reports a default that the plugin has not been told.
NativeMoviePlayerWorker_Android::StoredSettings& NativeMoviePlayerWorker_Android::Stored() {
    return AppState<StoredSettings>();
}

bool NativeMoviePlayerWorker_Android::CanSkip() {
    return Stored().m_CanSkip;
}
void NativeMoviePlayerWorker_Android::SetCanSkip(bool value) {
    SetVariable(Stored().m_CanSkip, Variable::SkipEnabled, value);
}
// For the skip button the always-visible switch is the toggle variable and the at-start switch the visible one; the
// action button and the controls have them the other way round.
bool NativeMoviePlayerWorker_Android::IsSkipButtonAlwaysVisible() {
    return Stored().m_IsSkipButtonAlwaysVisible;
}
void NativeMoviePlayerWorker_Android::SetIsSkipButtonAlwaysVisible(bool value) {
    SetVariable(Stored().m_IsSkipButtonAlwaysVisible, Variable::SkipToggleEnabled, value);
}
bool NativeMoviePlayerWorker_Android::ShowSkipButtonAtStart() {
    return Stored().m_ShowSkipButtonAtStart;
}
void NativeMoviePlayerWorker_Android::SetShowSkipButtonAtStart(bool value) {
    SetVariable(Stored().m_ShowSkipButtonAtStart, Variable::SkipVisible, value);
}
bool NativeMoviePlayerWorker_Android::UseFullScreenTransparentSkipButton() {
    return Stored().m_UseFullScreenTransparentSkipButton;
}
void NativeMoviePlayerWorker_Android::SetUseFullScreenTransparentSkipButton(bool value) {
    SetVariable(Stored().m_UseFullScreenTransparentSkipButton, Variable::UseFullscreenTransparentSkipButton, value);
}
bool NativeMoviePlayerWorker_Android::UseActionButton() {
    return Stored().m_UseActionButton;
}
void NativeMoviePlayerWorker_Android::SetUseActionButton(bool value) {
    SetVariable(Stored().m_UseActionButton, Variable::ActionEnabled, value);
}
bool NativeMoviePlayerWorker_Android::ShowActionButtonAtStart() {
    return Stored().m_ShowActionButtonAtStart;
}
void NativeMoviePlayerWorker_Android::SetShowActionButtonAtStart(bool value) {
    SetVariable(Stored().m_ShowActionButtonAtStart, Variable::ActionToggleEnabled, value);
}
bool NativeMoviePlayerWorker_Android::IsActionButtonAlwaysVisible() {
    return Stored().m_IsActionButtonAlwaysVisible;
}
void NativeMoviePlayerWorker_Android::SetIsActionButtonAlwaysVisible(bool value) {
    SetVariable(Stored().m_IsActionButtonAlwaysVisible, Variable::ActionVisible, value);
}
bool NativeMoviePlayerWorker_Android::UseNativeControls() {
    return Stored().m_UseNativeControls;
}
void NativeMoviePlayerWorker_Android::SetUseNativeControls(bool value) {
    SetVariable(Stored().m_UseNativeControls, Variable::NativeControlsEnabled, value);
}
bool NativeMoviePlayerWorker_Android::ShowNativeControlsAtStart() {
    return Stored().m_ShowNativeControlsAtStart;
}
void NativeMoviePlayerWorker_Android::SetShowNativeControlsAtStart(bool value) {
    SetVariable(Stored().m_ShowNativeControlsAtStart, Variable::NativeControlsToggleEnabled, value);
}
bool NativeMoviePlayerWorker_Android::AreNativeControlsAlwaysVisible() {
    return Stored().m_AreNativeControlsAlwaysVisible;
}
void NativeMoviePlayerWorker_Android::SetAreNativeControlsAlwaysVisible(bool value) {
    SetVariable(Stored().m_AreNativeControlsAlwaysVisible, Variable::NativeControlsVisible, value);
}
bool NativeMoviePlayerWorker_Android::LoadFromDocumentsDirectory() {
    return Stored().m_LoadFromDocumentsDirectory;
}
// Decides where the plugin looks for the path given to Play, so it has to be written before that
// call.
void NativeMoviePlayerWorker_Android::SetLoadFromDocumentsDirectory(bool value) {
    SetVariable(Stored().m_LoadFromDocumentsDirectory, Variable::LoadFromDocuments, value);
}
bool NativeMoviePlayerWorker_Android::UseSeparateAudioFile() {
    return Stored().m_UseSeparateAudioFile;
}
void NativeMoviePlayerWorker_Android::SetUseSeparateAudioFile(bool value) {
    SetVariable(Stored().m_UseSeparateAudioFile, Variable::UseSeparateAudioFile, value);
}
bool NativeMoviePlayerWorker_Android::UseSkipButton() {
    return Stored().m_UseSkipButton;
}
void NativeMoviePlayerWorker_Android::SetUseSkipButton(bool value) {
    SetVariable(Stored().m_UseSkipButton, Variable::UseSkipButton, value);
}

bool NativeMoviePlayerWorker_Android::ShowWatermark() {
    return Stored().m_ShowWatermark;
}
// The value is kept, so ShowWatermark returns it, but nothing reaches the plugin.
void NativeMoviePlayerWorker_Android::SetShowWatermark(bool show) {
    Stored().m_ShowWatermark = show;
    Log::Info("NativeMoviePlayerWorker_Android: SetShowWatermark is not implmented!");
}

float NativeMoviePlayerWorker_Android::SkipDelay() {
    return Stored().m_SkipDelay;
}
// Cuts off fractions of a millisecond and sends negative delays as 0: 1.5 seconds become 1500, and
// -2 becomes 0. The getter still returns the seconds exactly as they were given.
void NativeMoviePlayerWorker_Android::SetSkipDelay(float seconds) {
    Stored().m_SkipDelay = seconds;
    Call("SetDelayValue", {std::max(0, static_cast<int>(seconds * 1000.0f))});
}

float NativeMoviePlayerWorker_Android::Volume() {
    return Stored().m_Volume;
}
void NativeMoviePlayerWorker_Android::SetVolume(float volume) {
    Stored().m_Volume = volume;
    // The volume may be set where the plugin class is absent, so the call is made only if it
    // exists. The stored value is not lost, since Play and PlayURL send it again.
    if (NativeBridge::HasClass(PLUGIN_CLASS)) Call("SetVolume", {volume});
}

NativeMoviePlayer::eScaleType NativeMoviePlayerWorker_Android::ScaleType() {
    return Stored().m_ScaleType;
}
// A change during a movie has no effect on it, because nothing is sent here.
void NativeMoviePlayerWorker_Android::SetScaleType(NativeMoviePlayer::eScaleType scaleType) {
    Stored().m_ScaleType = scaleType;
}

void NativeMoviePlayerWorker_Android::Play(const std::string& videoPath, const std::string& audioPath,
                                           const std::string& objectName) {
    // The receiver is named first so that reports of this movie go to the right object, even one
    // that arrives early.
    Call("SetHostObjectName", {objectName});
    Call("SetScale", {static_cast<int>(Stored().m_ScaleType)});
    Call("SetVolume", {Stored().m_Volume});
    Call("PlayFromAsset", {videoPath, audioPath});
}

// Unlike Play, it sends the volume after the movie has been handed over and leaves the scale out,
// so a stored scale type waits for the next Play.
void NativeMoviePlayerWorker_Android::PlayURL(const std::string& url, const std::string& objectName) {
    Call("SetHostObjectName", {objectName});
    Call("PlayURL", {url});
    Call("SetVolume", {Stored().m_Volume});
}

// Waits for the plugin's answer and reads it as a boolean; the stored settings play no part.
bool NativeMoviePlayerWorker_Android::AssetExists(const std::string& path) {
    return Call("AssetExists", {path}).As<bool>();
}
