// A careless player: random touches, back keys, trips to the background, a flaky network and restarts.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fmt/ranges.h>

#include "engine/canvas/Selectable.h"
#include "engine/device/Application.h"
#include "engine/physics/touch/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "play/driver/Autopilot.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using namespace Play;

namespace {

// Game seconds outside a run in which the views may stay as they are before the screen is tried for life.
constexpr double kStillSeconds = 90.0;
// Real seconds that one frame may take; an instrumented build is several times slower than a plain one.
constexpr int kHangSeconds = 60;
constexpr size_t kRememberedActions = 12;

std::string ViewStack() {
    if (FlowManager::IsInstanceNull()) return "no flow";
    return fmt::format("[{}]{}", fmt::join(FlowManager::Instance()->StackedViewKeys(), ", "),
                       FlowManager::Instance()->IsBusy() ? " (busy)" : "");
}

bool IsInRun() {
    return !FlowManager::IsInstanceNull() && FlowManager::Instance()->CurrentViewKey() == "GAME_SCENE" &&
           !InGameServiceLocator::IsInstanceNull();
}

/// Ends the process when the game stops finishing frames, naming the views it last showed.
class HangWatch {
public:
    explicit HangWatch(const Driver& driver) : m_Driver(driver), m_Thread([this] { Watch(); }) {}
    HangWatch(const HangWatch&) = delete;
    ~HangWatch() {
        {
            const std::lock_guard lock(m_Mutex);
            m_IsDone = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }

    void Note(std::string views) {
        const std::lock_guard lock(m_Mutex);
        m_Views = std::move(views);
    }

private:
    void Watch() {
        std::unique_lock lock(m_Mutex);
        long frames = m_Driver.FramesEnded();
        while (!m_Wake.wait_for(lock, std::chrono::seconds(kHangSeconds), [this] { return m_IsDone; })) {
            const long now = m_Driver.FramesEnded();
            if (now != frames) {
                frames = now;
                continue;
            }
            std::fprintf(stderr, "monkey: no frame has ended for %d seconds; the views were %s\n", kHangSeconds,
                         m_Views.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    const Driver& m_Driver;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::string m_Views;
    bool m_IsDone = false;
    std::thread m_Thread;  // last, so that it starts once the rest is ready
};

class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : m_Driver(driver), m_Random(seed) {}

    void Play(double seconds) {
        HangWatch watch(m_Driver);
        const double start = Now(), end = start + seconds;
        m_Driver.Frame();
        NoteViews();
        while (Now() < end) {
            watch.Note(ViewStack());
            IsInRun() ? ActInRun() : ActInMenus();
            if (Application::IsQuitRequested()) Remember("the game quit"), m_Driver.Quit();
            if (NoteViews() || IsInRun()) continue;
            if (Now() - m_StillSince > kStillSeconds) Revive();
        }
        m_Driver.Release();
        m_Driver.Frame();
        Log::Info("Monkey: {:.0f} seconds played; views met: {}", Now() - start, fmt::join(m_ViewsMet, ", "));
    }

    /// The last actions, oldest first, for a failure's message.
    std::string History() const { return fmt::format("{}", fmt::join(m_History, "; ")); }

private:
    /// Game seconds played, without those in the background or skipped by the clock.
    double Now() const { return static_cast<double>(m_Driver.FramesEnded()) * m_Driver.Clock().FrameSeconds(); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }
    bool Chance(float share) { return Uniform(0.0f, 1.0f) < share; }
    Vector2 AnyPlace() { return {Uniform(0.02f, 0.98f), Uniform(0.02f, 0.98f)}; }

    void Remember(std::string action) {
        Log::Info("Monkey: {:.1f} on {}: {}", Now(), ViewStack(), action);
        m_History.push_back(fmt::format("{:.1f} {}", Now(), std::move(action)));
        if (m_History.size() > kRememberedActions) m_History.pop_front();
    }

    /// True when the views differ from those last noted.
    bool NoteViews() {
        std::string views = ViewStack();
        if (views == m_Views) return false;
        if (!FlowManager::IsInstanceNull()) m_ViewsMet.insert(FlowManager::Instance()->CurrentViewKey());
        m_Views = std::move(views);
        m_StillSince = Now();
        return true;
    }

    /// Where a touch would reach something that takes it: buttons, toggles, colliders of the menus and the road.
    std::vector<Vector2> TouchablePlaces() {
        std::vector<Vector2> places;
        const auto add = [&](GameObject& object) {
            if (const std::optional<Vector2> place = PlaceOnScreen(object)) places.push_back(*place);
        };
        for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
            if (collider->IsActiveAndEnabled()) add(*collider->GetGameObject());
        }
        for (const Ref<Selectable>& selectable : FindObjectsOfType<Selectable>()) {
            if (selectable->IsActiveAndEnabled() && selectable->IsInteractable()) add(*selectable->GetGameObject());
        }
        return places;
    }

    void TapSomething() {
        const std::vector<Vector2> places = TouchablePlaces();
        if (places.empty()) return TapAnywhere();
        const Vector2 place = places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(m_Random)];
        Remember(fmt::format("tap {:.2f} {:.2f} (one of {} touchable)", place.x, place.y, places.size()));
        m_Driver.Tap(place);
    }

    void TapAnywhere() {
        const Vector2 place = AnyPlace();
        Remember(fmt::format("tap-at {:.2f} {:.2f}", place.x, place.y));
        m_Driver.Tap(place);
    }

    void Swipe() {
        const Vector2 from = AnyPlace(), to = AnyPlace();
        const int frames = 2 + static_cast<int>(Uniform(0.0f, 30.0f));
        Remember(fmt::format("swipe {:.2f} {:.2f} to {:.2f} {:.2f} in {} frames", from.x, from.y, to.x, to.y, frames));
        m_Driver.Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            m_Driver.Frame();
            if (!m_Driver.IsFingerDown()) return;
            m_Driver.MoveFinger(glm::mix(from, to, static_cast<float>(frame) / frames));
        }
        m_Driver.Frame();
        m_Driver.Release();
        m_Driver.Frame();
    }

    void Back() {
        Remember("back");
        m_Driver.Back();
    }

    void Wait(float seconds) {
        Remember(fmt::format("wait {:.1f}", seconds));
        m_Driver.RunFor(seconds);
    }

    /// Actions of the world around the game, rarer than touches.
    bool ActOnWorld() {
        const float pick = Uniform(0.0f, 1.0f);
        if (pick < 0.02f) {
            const float seconds = Chance(0.8f) ? Uniform(1.0f, 60.0f) : Uniform(600.0f, 30000.0f);
            Remember(fmt::format("background {:.0f}", seconds));
            m_Driver.Background(seconds);
        } else if (pick < 0.04f) {
            m_IsOnline = !m_IsOnline;
            Remember(m_IsOnline ? "network on" : "network off");
            m_Driver.SetOnline(m_IsOnline);
        } else if (pick < 0.05f) {
            Remember("restart");
            m_Driver.Quit();
            m_Driver.Frame();
        } else if (pick < 0.055f) {
            // Fuel comes back with time, and days bring their own rewards.
            const float hours = Uniform(1.0f, 30.0f);
            Remember(fmt::format("clock +{:.0f}", hours));
            m_Driver.Clock().Advance(hours * 3600.0);
            m_Driver.Frame();
        } else {
            return false;
        }
        return true;
    }

    void ActInMenus() {
        if (ActOnWorld()) return;
        const float pick = Uniform(0.0f, 1.0f);
        if (pick < 0.55f) return TapSomething();
        if (pick < 0.7f) return TapAnywhere();
        if (pick < 0.8f) return Swipe();
        if (pick < 0.9f) return Back();
        Wait(Uniform(0.1f, 3.0f));
    }

    void ActInRun() {
        if (ActOnWorld()) return;
        const float pick = Uniform(0.0f, 1.0f);
        if (pick < 0.6f) return Steer(Uniform(1.0f, 12.0f));
        if (pick < 0.75f) return Swipe();
        if (pick < 0.85f) return TapSomething();
        if (pick < 0.93f) return Back();
        Wait(Uniform(0.1f, 2.0f));
    }

    /// Plays the run properly for a while, so that the monkey also meets what lies further down the road.
    void Steer(float seconds) {
        Remember(fmt::format("steer {:.1f}", seconds));
        Autopilot autopilot;
        const auto step = [&] {
            if (!IsInRun() || FlowManager::Instance()->IsBusy()) return true;
            const Vector2 place = autopilot.Steer(*InGameServiceLocator::Instance()->GetService<PlayerCar>());
            m_Driver.IsFingerDown() ? m_Driver.MoveFinger(place) : m_Driver.Press(place);
            return false;
        };
        m_Driver.RunUntil(step, seconds);
        m_Driver.Release();
        m_Driver.Frame();
    }

    /// The views have stayed as they are for long: the back key, or any button, must still lead somewhere.
    void Revive() {
        Remember(fmt::format("the views {} have not changed for {:.0f} seconds", m_Views, Now() - m_StillSince));
        for (int attempt = 0; attempt < 3; ++attempt) {
            Back();
            m_Driver.RunFor(1.0f);
            if (NoteViews()) return;
            std::vector<Vector2> places = TouchablePlaces();
            std::ranges::shuffle(places, m_Random);
            for (size_t i = 0; i < places.size() && i < 12; ++i) {
                Remember(fmt::format("tap {:.2f} {:.2f} to leave", places[i].x, places[i].y));
                m_Driver.Tap(places[i]);
                m_Driver.RunFor(1.0f);
                if (NoteViews()) return;
            }
        }
        throw StepFailed(
            fmt::format("the screen is dead: the views are {} and neither the back key nor any of the "
                        "touchable places leads anywhere",
                        m_Views));
    }

    Driver& m_Driver;
    std::mt19937 m_Random;
    std::deque<std::string> m_History;
    std::set<std::string> m_ViewsMet;
    std::string m_Views;
    double m_StillSince = 0.0;
    bool m_IsOnline = true;
};

}  // namespace

/// monkey SECONDS [SEED]: plays carelessly for that long. Unless a seed is given, each monkey step of a script plays
/// differently, from the script's seed.
PLAY_STEP("monkey") {
    static std::uint32_t steps = 0;
    const std::uint32_t unless = driver.GetOptions().seed * 1000u + steps++;
    const std::uint32_t seed = line.Count() > 1 ? static_cast<std::uint32_t>(line.Number(1)) : unless;
    Monkey monkey(driver, seed);
    try {
        monkey.Play(line.Number(0));
    } catch (const std::exception& failure) {
        throw StepFailed(fmt::format("{} (seed {}; the last actions: {})", failure.what(), seed, monkey.History()));
    }
}
