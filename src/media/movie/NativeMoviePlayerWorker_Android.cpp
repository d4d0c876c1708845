#include "media/movie/NativeMoviePlayerWorker_Android.h"

#include "engine/base/AppState.h"
#include "engine/device/NativeBridge.h"

using namespace Engine;

namespace {

struct BridgeState {
    bool useActionButton = false;
    bool showActionButtonAtStart = false;
    bool isActionButtonAlwaysVisible = false;
    bool useNativeControls = false;
    bool showNativeControlsAtStart = false;
    bool canSkip = true;
    bool useSkipButton = true;
    bool showSkipButtonAtStart = false;
    bool isSkipButtonAlwaysVisible = false;
    bool useFullScreenTransparentSkipButton = false;
    bool showWatermark = false;
    bool loadFromDocumentsDirectory = false;
    bool useSeparateAudioFile = true;
    bool areNativeControlsAlwaysVisible = false;
    float skipDelay = 0.0f;
    float volume = 1.0f;
    NativeMoviePlayer::eScaleType scaleType = NativeMoviePlayer::eScaleType::NONE;
};

BridgeState& State() {
    return AppState<BridgeState>();
}

Value Call(std::string_view method, const List& arguments = {}) {
    return NativeBridge::Call(NativeMoviePlayerWorker_Android::PLUGIN_CLASS, method, arguments);
}

void SetVariable(bool& stored, NativeMoviePlayerWorker_Android::MoviePlayerVariables variable, bool value) {
    stored = value;
    Call("SetBooleanVariable", {static_cast<int>(variable), value});
}

using Variable = NativeMoviePlayerWorker_Android::MoviePlayerVariables;

}  // namespace

bool NativeMoviePlayerWorker_Android::CanSkip() {
    return State().canSkip;
}
void NativeMoviePlayerWorker_Android::SetCanSkip(bool value) {
    SetVariable(State().canSkip, Variable::SkipEnabled, value);
}
// For the skip button the always-visible switch is the toggle variable and the at-start switch the visible one; the
// action button and the controls have them the other way round.
bool NativeMoviePlayerWorker_Android::IsSkipButtonAlwaysVisible() {
    return State().isSkipButtonAlwaysVisible;
}
void NativeMoviePlayerWorker_Android::SetIsSkipButtonAlwaysVisible(bool value) {
    SetVariable(State().isSkipButtonAlwaysVisible, Variable::SkipToggleEnabled, value);
}
bool NativeMoviePlayerWorker_Android::ShowSkipButtonAtStart() {
    return State().showSkipButtonAtStart;
}
void NativeMoviePlayerWorker_Android::SetShowSkipButtonAtStart(bool value) {
    SetVariable(State().showSkipButtonAtStart, Variable::SkipVisible, value);
}
bool NativeMoviePlayerWorker_Android::UseFullScreenTransparentSkipButton() {
    return State().useFullScreenTransparentSkipButton;
}
void NativeMoviePlayerWorker_Android::SetUseFullScreenTransparentSkipButton(bool value) {
    SetVariable(State().useFullScreenTransparentSkipButton, Variable::UseFullscreenTransparentSkipButton, value);
}
bool NativeMoviePlayerWorker_Android::UseActionButton() {
    return State().useActionButton;
}
void NativeMoviePlayerWorker_Android::SetUseActionButton(bool value) {
    SetVariable(State().useActionButton, Variable::ActionEnabled, value);
}
bool NativeMoviePlayerWorker_Android::ShowActionButtonAtStart() {
    return State().showActionButtonAtStart;
}
void NativeMoviePlayerWorker_Android::SetShowActionButtonAtStart(bool value) {
    SetVariable(State().showActionButtonAtStart, Variable::ActionToggleEnabled, value);
}
bool NativeMoviePlayerWorker_Android::IsActionButtonAlwaysVisible() {
    return State().isActionButtonAlwaysVisible;
}
void NativeMoviePlayerWorker_Android::SetIsActionButtonAlwaysVisible(bool value) {
    SetVariable(State().isActionButtonAlwaysVisible, Variable::ActionVisible, value);
}
bool NativeMoviePlayerWorker_Android::UseNativeControls() {
    return State().useNativeControls;
}
void NativeMoviePlayerWorker_Android::SetUseNativeControls(bool value) {
    SetVariable(State().useNativeControls, Variable::NativeControlsEnabled, value);
}
bool NativeMoviePlayerWorker_Android::ShowNativeControlsAtStart() {
    return State().showNativeControlsAtStart;
}
void NativeMoviePlayerWorker_Android::SetShowNativeControlsAtStart(bool value) {
    SetVariable(State().showNativeControlsAtStart, Variable::NativeControlsToggleEnabled, value);
}
bool NativeMoviePlayerWorker_Android::AreNativeControlsAlwaysVisible() {
    return State().areNativeControlsAlwaysVisible;
}
void NativeMoviePlayerWorker_Android::SetAreNativeControlsAlwaysVisible(bool value) {
    SetVariable(State().areNativeControlsAlwaysVisible, Variable::NativeControlsVisible, value);
}
bool NativeMoviePlayerWorker_Android::LoadFromDocumentsDirectory() {
    return State().loadFromDocumentsDirectory;
}
void NativeMoviePlayerWorker_Android::SetLoadFromDocumentsDirectory(bool value) {
    SetVariable(State().loadFromDocumentsDirectory, Variable::LoadFromDocuments, value);
}
bool NativeMoviePlayerWorker_Android::UseSeparateAudioFile() {
    return State().useSeparateAudioFile;
}
void NativeMoviePlayerWorker_Android::SetUseSeparateAudioFile(bool value) {
    SetVariable(State().useSeparateAudioFile, Variable::UseSeparateAudioFile, value);
}
bool NativeMoviePlayerWorker_Android::UseSkipButton() {
    return State().useSkipButton;
}
void NativeMoviePlayerWorker_Android::SetUseSkipButton(bool value) {
    SetVariable(State().useSkipButton, Variable::UseSkipButton, value);
}

bool NativeMoviePlayerWorker_Android::ShowWatermark() {
    return State().showWatermark;
}
void NativeMoviePlayerWorker_Android::SetShowWatermark(bool show) {
    State().showWatermark = show;
    Log::Info("NativeMoviePlayerWorker_Android: SetShowWatermark is not implmented!");
}

float NativeMoviePlayerWorker_Android::SkipDelay() {
    return State().skipDelay;
}
void NativeMoviePlayerWorker_Android::SetSkipDelay(float seconds) {
    State().skipDelay = seconds;
    Call("SetDelayValue", {std::max(0, static_cast<int>(seconds * 1000.0f))});
}

float NativeMoviePlayerWorker_Android::Volume() {
    return State().volume;
}
void NativeMoviePlayerWorker_Android::SetVolume(float volume) {
    State().volume = volume;
    if (NativeBridge::HasClass(PLUGIN_CLASS)) Call("SetVolume", {volume});
}

NativeMoviePlayer::eScaleType NativeMoviePlayerWorker_Android::ScaleType() {
    return State().scaleType;
}
void NativeMoviePlayerWorker_Android::SetScaleType(NativeMoviePlayer::eScaleType scaleType) {
    State().scaleType = scaleType;
}

void NativeMoviePlayerWorker_Android::Play(const std::string& videoPath, const std::string& audioPath,
                                           const std::string& objectName) {
    Call("SetHostObjectName", {objectName});
    Call("SetScale", {static_cast<int>(State().scaleType)});
    Call("SetVolume", {State().volume});
    Call("PlayFromAsset", {videoPath, audioPath});
}

void NativeMoviePlayerWorker_Android::PlayURL(const std::string& url, const std::string& objectName) {
    Call("SetHostObjectName", {objectName});
    Call("PlayURL", {url});
    Call("SetVolume", {State().volume});
}

bool NativeMoviePlayerWorker_Android::AssetExists(const std::string& path) {
    return Call("AssetExists", {path}).As<bool>();
}
