/*
 * Plays one movie at a time in an overlay made from a prefab. Play starts the video player, whose
 * events then lead on: OnPrepared reveals the picture, and OnEnded, OnError or a tap goes through
 * End, which closes the overlay and sends the host its one message. Each frame Update lays out the
 * buttons, fits the picture, reads taps and moves the progress bar, in that order, because fitting
 * reads the camera size that the layout sets. The settings are shared by all movies and are read
 * as they are needed, so many changes reach a movie that is already playing.
 */
#include "host/movie/DesktopMoviePlayer.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "presentation/cameras/CameraAspect.h"
#include "presentation/cameras/CameraSizeCalculator.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace Host {

ENGINE_CLASS(DesktopMoviePlayer, Component);

namespace {

constexpr float kOverlayWidth = 768.0f;
// In overlay units. These are the areas that take a tap, and Layout also uses them to place the
// buttons.
constexpr Vector2 kSkipSize{200, 96};
constexpr Vector2 kRoundSize{110, 110};
constexpr float kEdgeMargin = 40.0f;

// The plugin's switches, as the game numbers them.
enum Switch {
    // The values index Settings::variables, so each must stay below VARIABLE_COUNT, which is 14.
    SkipEnabled = 0,
    SkipAlwaysVisible = 1,
    SkipShownAtStart = 2,
    SkipOnException = 3,
    FullScreenSkip = 4,
    ActionEnabled = 5,
    ActionShownAtStart = 6,
    ActionAlwaysVisible = 7,
    ControlsEnabled = 8,
    ControlsShownAtStart = 9,
    ControlsAlwaysVisible = 10,
    UseSeparateAudio = 12,
    UseSkipButton = 13,
};

// The settings are kept beside the player, not in it, so the game can send them before the first
// movie creates it.
struct PlayerState {
    DesktopMoviePlayer::Settings settings;
    Ref<DesktopMoviePlayer> instance;
};

PlayerState& State() {
    return AppState<PlayerState>();
}

// An empty path stays empty, which Play takes as "no separate sound". A relative one such as
// "movies/intro.mp4" is put under the streaming assets folder.
std::string InAssets(const std::string& path) {
    if (path.empty() || std::filesystem::path(path).is_absolute()) return path;
    return (std::filesystem::path(Application::StreamingAssetsPath()) / path).string();
}

}  // namespace

DesktopMoviePlayer::Settings::Settings() {
    variables[SkipEnabled] = true;
    variables[SkipOnException] = true;  // a movie that fails counts as skipped
    variables[UseSkipButton] = true;
    variables[UseSeparateAudio] = true;
}

void DesktopMoviePlayer::Describe(Fields<DesktopMoviePlayer>& fields) {
    fields.Required("m_Camera", &DesktopMoviePlayer::m_Camera);
    fields.Required("m_Screen", &DesktopMoviePlayer::m_Screen);
    fields.Required("m_SkipButton", &DesktopMoviePlayer::m_SkipButton);
    fields.Required("m_ActionButton", &DesktopMoviePlayer::m_ActionButton);
    fields.Required("m_Controls", &DesktopMoviePlayer::m_Controls);
    fields.Required("m_PauseButton", &DesktopMoviePlayer::m_PauseButton);
    fields.Required("m_PauseIcon", &DesktopMoviePlayer::m_PauseIcon);
    fields.Required("m_ProgressFill", &DesktopMoviePlayer::m_ProgressFill);
    // These two have defaults in the class, 360 units and 3 seconds.
    fields.Optional("m_ProgressWidth", &DesktopMoviePlayer::m_ProgressWidth);
    fields.Optional("m_ButtonsShowFor", &DesktopMoviePlayer::m_ButtonsShowFor);
}

DesktopMoviePlayer::Settings& DesktopMoviePlayer::CurrentSettings() {
    return State().settings;
}

Ref<DesktopMoviePlayer> DesktopMoviePlayer::Instance() {
    // A reference whose object is gone also tests false, so a destroyed player is made anew.
    if (!State().instance) {
        const Ref<GameObject> original = Resources::Load<GameObject>(PREFAB_PATH);
        if (!original) throw NullReference(fmt::format("the movie player's template {} is missing", PREFAB_PATH));
        const Ref<GameObject> made = Instantiate(original);
        // A movie may play across a change of scene, and the player is reused for later ones.
        DontDestroyOnLoad(made);
        State().instance = made->GetComponent<DesktopMoviePlayer>();
    }
    return State().instance;
}

// Creates the video and sound components in code and wires the events. It ends by switching the
// object off; Play switches it on again.
void DesktopMoviePlayer::Awake() {
    m_Player = GetGameObject()->AddComponent<VideoPlayer>();
    m_Player->SetSource(VideoSource::Url);
    m_Player->SetRenderMode(VideoRenderMode::MaterialOverride);
    m_Player->SetTargetMaterialRenderer(m_Screen);
    m_Player->SetAspectRatio(VideoAspectRatio::NoScaling);  // the screen quad does the fitting
    m_Player->PrepareCompleted.Add(this, &DesktopMoviePlayer::OnPrepared);
    m_Player->LoopPointReached.Add(this, &DesktopMoviePlayer::OnEnded);
    m_Player->ErrorReceived.Add(this, &DesktopMoviePlayer::OnError);
    m_Sound = GetGameObject()->AddComponent<AudioSource>();
    GetGameObject()->SetActive(false);
}

void DesktopMoviePlayer::Play(const std::string& videoPath, const std::string& audioPath) {
    // Stops the previous movie, if there is one, without a report: its host hears nothing. This
    // also empties m_SoundClip, so an old sound cannot carry over.
    Close();
    GetGameObject()->SetActive(true);
    m_IsShowing = true;
    m_HasReported = false;
    m_IsPausedByUser = false;
    // Milliseconds to seconds: 1500 gives 1.5 seconds during which a tap cannot skip.
    m_SkipDelayLeft = static_cast<float>(CurrentSettings().delayMilliseconds) / 1000.0f;
    m_Screen->GetGameObject()->SetActive(false);  // black until the first frame
    // Kept so that Update can notice when the host disappears. End looks the host up again by
    // name.
    m_Host = GameObject::Find(CurrentSettings().hostObjectName);

    // A separate sound replaces the movie's own, and the picture then keeps to the frame time.
    const std::string sound = InAssets(audioPath);
    const bool isSeparate = Variable(UseSeparateAudio) && !sound.empty();
    if (isSeparate) {
        try {
            m_SoundClip = Create<AudioClip>(sound);
            m_SoundClip->SetName(std::filesystem::path(sound).stem().string());
        } catch (const std::exception& fault) {
            // The fault goes no further, and m_SoundClip stays empty after a failed load, so
            // OnPrepared starts no sound.
            Log::Warning("The movie's sound {} cannot be read ({}); the movie plays without it.", sound, fault.what());
        }
    }
    m_Player->SetAudioOutputMode(isSeparate ? VideoAudioOutputMode::None : VideoAudioOutputMode::Direct);
    m_Player->SetTimeSource(isSeparate ? VideoTimeSource::GameTime : VideoTimeSource::AudioClock);
    m_Player->SetUrl(InAssets(videoPath));
    ApplyVolume();
    m_Player->Play();

    m_AreButtonsShown = true;
    m_ButtonsTimeLeft = m_ButtonsShowFor;
    Layout();
    RefreshButtons();
}

// Sets both outputs, since either may carry the sound. Only the applied value is clamped: a stored
// 1.5 plays as 1, and the setting keeps 1.5.
void DesktopMoviePlayer::ApplyVolume() {
    const float volume = std::clamp(CurrentSettings().volume, 0.0f, 1.0f);
    if (m_Player) m_Player->SetDirectAudioVolume(0, volume);
    if (m_Sound) m_Sound->SetVolume(volume);
}

// The separate sound starts here, not in Play, so that it does not run ahead while the movie is
// still being prepared. The picture's size is needed by Layout and FitScreen, in that order.
void DesktopMoviePlayer::OnPrepared(Ref<VideoPlayer>) {
    if (m_SoundClip) {
        m_Sound->SetClip(m_SoundClip);
        m_Sound->Play();
    }
    m_Screen->GetGameObject()->SetActive(true);
    Layout();
    FitScreen();
}

void DesktopMoviePlayer::OnEnded(Ref<VideoPlayer>) {
    End(Report::Completed);
}

void DesktopMoviePlayer::OnError(Ref<VideoPlayer>, std::string message) {
    Log::Warning("The movie cannot be played ({}), so it is reported as {}.", message,
                 Variable(SkipOnException) ? "skipped" : "completed");
    End(Variable(SkipOnException) ? Report::Skipped : Report::Completed);
}

// The single way to a report. The first call for a movie wins, and later ones, such as an error
// after a skip, do nothing until Play clears m_HasReported.
void DesktopMoviePlayer::End(Report report) {
    if (m_HasReported) return;
    m_HasReported = true;
    // Must come before the message: a host that starts its next movie while handling it would
    // otherwise have that movie closed here.
    Close();
    const std::string& name = CurrentSettings().hostObjectName;
    const char* message = report == Report::Completed ? "OnMovieCompleted"
                          : report == Report::Skipped ? "OnMovieSkipped"
                                                      : "OnActionFired";
    const Ref<GameObject> host = GameObject::Find(name);
    if (!host || !host->SendMessage(message)) {
        Log::Warning("The movie player's host '{}' did not take {}.", name, message);
    }
}

// Ends the movie without telling the host. The sound is stopped before its clip is released.
void DesktopMoviePlayer::Close() {
    if (m_Player) m_Player->Stop();
    if (m_Sound) m_Sound->Stop();
    m_SoundClip.Reset();
    m_IsShowing = false;
    GetGameObject()->SetActive(false);
}

void DesktopMoviePlayer::Update() {
    if (!m_IsShowing) return;
    // The game has left the movie's screen by another way than the player's own buttons: the movie goes with it,
    // unreported, where it would otherwise cover whatever comes next.
    if (m_Host.GetHandle().WasOpened() && !m_Host) {
        // Only a host that was found at the start and is now gone leads here; a movie begun
        // without one plays on.
        Close();
        return;
    }
    // Unscaled time, so the countdowns go on when the game's time scale is 0.
    m_SkipDelayLeft -= Time::UnscaledDeltaTime();
    // With m_ButtonsShowFor at 0 this countdown never runs, and the buttons stay up until a tap
    // hides them.
    if (m_AreButtonsShown && m_ButtonsTimeLeft > 0) {
        m_ButtonsTimeLeft -= Time::UnscaledDeltaTime();
        if (m_ButtonsTimeLeft <= 0) m_AreButtonsShown = false;
    }
    // Repeated each frame, so a resized window or a changed scale takes effect at once.
    Layout();
    FitScreen();
    HandleTaps();
    // A tap may have ended the movie and closed the overlay.
    if (!m_IsShowing) return;
    RefreshButtons();
    const double length = m_Player->Length();
    // An unknown length counts as no progress, which also avoids dividing by zero.
    const float ratio = length > 0 ? static_cast<float>(std::clamp(m_Player->Time() / length, 0.0, 1.0)) : 0.0f;
    m_ProgressFill->SetSize({std::max(1.0f, m_ProgressWidth * ratio), 0});
    // Shifts the bar's centre so that its left edge stays put: at a quarter of 360 units the bar
    // is 90 wide and centred at -135, so it starts at -180.
    m_ProgressFill->GetTransform()->SetLocalPosition({(ratio - 1) * m_ProgressWidth / 2, 0, -0.1f});
}

float DesktopMoviePlayer::ColumnAspect() const {
    // The movie keeps to the game's column: in a window wider than the game, a picture that fills the window would
    // be blown up far beyond it and cut off all but its middle, and the buttons would be blown up with it.
    const float window = std::max(0.1f, m_Camera->Aspect());
    float widest = window;
    if (const auto aspect = Resources::Load<CameraAspect>(CameraSizeCalculator::CAMERA_ASPECT_PATH)) {
        float tallest = 0.0f;
        aspect->Get(tallest, widest);
    }
    // With a widest aspect of 0.75, a window of 1.78 gives 0.75 and one of 0.5 gives 0.5. Without
    // the aspect asset the window's own aspect is used.
    return std::min(window, widest);
}

// Falls back to the column until the video's size is known, and for the scales that may crop or
// overrun the picture.
float DesktopMoviePlayer::FrameAspect() const {
    const float column = ColumnAspect();
    const float width = static_cast<float>(m_Player->Width());
    const float height = static_cast<float>(m_Player->Height());
    if (width <= 0 || height <= 0 || !IsFittedWhole()) return column;
    // A whole picture narrower than the column stands between dark bars, and its buttons keep to the picture
    // rather than hang in the bars beside it.
    return std::min(column, width / height);
}

// Must name the same values as the cases in FitScreen; every other number, 1 included, falls to
// its default branch.
bool DesktopMoviePlayer::IsFittedWhole() const {
    const int scale = CurrentSettings().scale;
    return scale != 0 && scale != 2 && scale != 3 && scale != 4;
}

// The overlay is 768 units wide across its frame, whatever the screen; the buttons keep to the frame's edges.
void DesktopMoviePlayer::Layout() {
    // For a frame aspect of 0.75 this is 384 / 0.75 = 512, which puts the skip button's centre at
    // x 244, y 424.
    const float halfHeight = kOverlayWidth / 2 / FrameAspect();
    m_Camera->SetOrthographicSize(halfHeight);
    const float halfWidth = kOverlayWidth / 2;
    m_SkipButton->SetLocalPosition(
        {halfWidth - kSkipSize.x / 2 - kEdgeMargin, halfHeight - kSkipSize.y / 2 - kEdgeMargin, -1});
    m_ActionButton->SetLocalPosition({0, -halfHeight + 300, -1});
    m_Controls->SetLocalPosition({0, -halfHeight + kRoundSize.y / 2 + kEdgeMargin, -1});
}

// Scales the screen quad to the picture's size in overlay units. In a column of 768 by 1024, a
// 1920 by 1080 movie becomes 768 by 432 when fitted whole, and about 1820 by 1024 when it fills
// the column. Until the size is known the quad is left as it is.
void DesktopMoviePlayer::FitScreen() {
    const float width = static_cast<float>(m_Player->Width());
    const float height = static_cast<float>(m_Player->Height());
    if (width <= 0 || height <= 0) return;
    const float viewHeight = m_Camera->OrthographicSize() * 2;
    const Vector2 column{viewHeight * ColumnAspect(), viewHeight};
    Vector2 size{width, height};
    switch (CurrentSettings().scale) {
        case 0: size *= viewHeight / static_cast<float>(std::max(1, Screen::Height())); break;  // pixel for pixel
        case 2: size = {width * column.y / height, column.y}; break;                            // fit the height
        case 3: size = {column.x, height * column.x / width}; break;                            // fit the width
        case 4: size *= std::max(column.x / width, column.y / height); break;                   // fill the column
        default: size *= std::min(column.x / width, column.y / height); break;                  // fit it all in
    }
    m_Screen->GetTransform()->SetLocalScale({size.x, size.y, 1});
}

// Both switches must be on; "always visible" overrides only the timed hiding.
bool DesktopMoviePlayer::IsSkipButtonShown() const {
    if (!Variable(SkipEnabled) || !Variable(UseSkipButton)) return false;
    return Variable(SkipAlwaysVisible) || m_AreButtonsShown;
}

Vector2 DesktopMoviePlayer::SkipButtonPosition() const {
    const Vector3 position = m_SkipButton->LocalPosition();
    return {position.x, position.y};
}

void DesktopMoviePlayer::RefreshButtons() {
    m_SkipButton->GetGameObject()->SetActive(IsSkipButtonShown());
    m_ActionButton->GetGameObject()->SetActive(Variable(ActionEnabled) &&
                                               (Variable(ActionAlwaysVisible) || m_AreButtonsShown));
    m_Controls->GetGameObject()->SetActive(Variable(ControlsEnabled) &&
                                           (Variable(ControlsAlwaysVisible) || m_AreButtonsShown));
    // The icon shows what a tap will do, not the present state.
    m_PauseIcon->SetCurrentSprite(m_IsPausedByUser ? "Icon_Play" : "Icon_Pause");
}

// Showing restarts the countdown in full, even when the buttons are already up.
void DesktopMoviePlayer::ShowButtons(bool show) {
    m_AreButtonsShown = show;
    m_ButtonsTimeLeft = show ? m_ButtonsShowFor : 0.0f;
}

// A hidden button takes no taps, so a tap where it would be falls through to the later checks in
// HandleTaps. The edges count as inside.
bool DesktopMoviePlayer::Contains(Ref<Transform> button, Vector2 point, Vector2 size) const {
    if (!button->GetGameObject()->IsActiveInHierarchy()) return false;
    const Vector3 centre = button->Position();
    return std::abs(point.x - centre.x) <= size.x / 2 && std::abs(point.y - centre.y) <= size.y / 2;
}

// Handles at most one tap a frame. The buttons are tried first, then the full-screen skip, and
// what is left toggles the buttons.
void DesktopMoviePlayer::HandleTaps() {
    std::optional<Vector2> tap;
    for (const Touch& touch : Input::Touches()) {
        // If several touches begin in one frame, the last one counts. The mouse is asked only when
        // there is none.
        if (touch.phase == TouchPhase::Began) tap = touch.position;
    }
    if (!tap && Input::GetMouseButtonDown(0)) tap = Input::MousePosition();
    if (!tap) return;
    const Vector3 world = m_Camera->ScreenToWorldPoint({tap->x, tap->y, 0});
    const Vector2 point{world.x, world.y};

    const bool canSkip = Variable(SkipEnabled) && m_SkipDelayLeft <= 0;
    if (Contains(m_SkipButton, point, kSkipSize)) {
        // Before the delay is over the tap is swallowed, so it neither skips nor hides the
        // buttons.
        if (canSkip) End(Report::Skipped);
        return;
    }
    if (Contains(m_ActionButton, point, kRoundSize)) {
        End(Report::ActionFired);
        return;
    }
    if (Contains(m_PauseButton, point, kRoundSize)) {
        m_IsPausedByUser = !m_IsPausedByUser;
        if (m_IsPausedByUser) {
            m_Player->Pause();
            m_Sound->Pause();
        } else {
            m_Player->Play();
            m_Sound->UnPause();
        }
        // Keeps the buttons up for a fresh period after each pause or resume.
        ShowButtons(true);
        return;
    }
    if (Variable(FullScreenSkip) && canSkip) {
        End(Report::Skipped);
        return;
    }
    ShowButtons(!m_AreButtonsShown);
}

}  // namespace Host
