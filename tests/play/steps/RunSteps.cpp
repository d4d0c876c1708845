// Playing the run.
#include <cmath>
#include <set>

#include <fmt/ranges.h>

#include "engine/assets/Resources.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/enemies/flying/HeliFiringComponent.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/missions/screen/NotificationPanel.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/cameras/CameraShakeController.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/progress/DistanceTracker.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawnEvent.h"
#include "game/run/road/SegmentSpawner.h"
#include "game/run/road/WorldShifter.h"
#include "game/run/road/effects/SpeedLine.h"
#include "game/run/score/ScoreController.h"
#include "play/driver/Autopilot.h"
#include "play/driver/Driver.h"
#include "play/driver/Screenshots.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/screens/FlowManager.h"

#include "engine/scene/runtime/Lifetimes.h"

using namespace Engine;
using namespace Play;
using TavixStudios::Velkar::Common::SpeedLine;

namespace {

/// What the autopilot has met since the launch.
struct Journey {
    // WatchRoad adds the current key on each frame it gets that far; a set keeps repeats out, and
    // a stretch stays here after the run has moved on.
    std::set<std::string> stretches;
    // The player's segment as WatchRoad last saw it. It keeps its value after a run ends, until
    // another run brings a different one.
    std::string segment;
};

/// What lives between runs: every object, and of them the assets loaded from files.
struct Census {
    struct Counts {
        size_t objects = 0;
        size_t assets = 0;
    };
    // Empty until the first expect-no-leak, whose counts then serve as the baseline for the later
    // ones.
    std::optional<Counts> first;
};

/// What the road deals for the run: each segment must fit the run's difficulty, unless no other candidate did.
struct Dealing {
    // Set by the first WatchRoad, so that CheckDealt is registered once and not again on each
    // frame.
    bool isWatching = false;
    bool isLaying = false;  // drive-segments lays segments whatever their difficulty
    Ref<Segment> previous;  // the spawner never deals the same one twice in a row
};

// Runs for each spawned segment and compares the dealt one with the run's other candidates. A
// misfit is logged as an error and not thrown, because this is called from within the game's own
// event dispatch.
void CheckDealt(SegmentSpawnEvent& event) {
    Dealing& dealing = AppState<Dealing>();
    if (dealing.isLaying || !event.Segment) return;
    // Swapped before the early returns below, so that the memory of the last dealt segment stays
    // right even when this one needs no further check. Laid segments return above and leave it as
    // it was.
    const Ref<Segment> previous = std::exchange(dealing.previous, event.Segment);
    const auto spawner = InGameServiceLocator::Find<SegmentSpawner>();
    const auto context = InGameServiceLocator::Find<GameModeContext>();
    if (!spawner || !context) return;
    const int difficulty = spawner->CurrentDifficulty();
    if (event.Segment->IsValidForDifficulty(difficulty)) return;
    // Rounded up, so a partly used unit still counts: with 3.2 left, a candidate of 4 units fits
    // and one of 5 does not. A remainder of -1 or less sets no limit on the length.
    const float maxUnits = std::ceil(context->DistanceRemaining());
    for (const Ref<Segment>& other : context->GetActiveSegmentList()) {
        // Passes over candidates that the spawner could not have chosen instead: empty entries,
        // the segment dealt just before, those outside the difficulty and those too long for what
        // remains. The first one left proves that a fitting choice existed.
        if (!other || other == previous || !other->IsValidForDifficulty(difficulty) ||
            (maxUnits >= 0.0f && static_cast<float>(other->m_UnitLengthCount) > maxUnits))
            continue;
        return Log::Error("The road dealt {} (difficulty {} to {}) at difficulty {}, though {} fits it",
                          event.Segment->Name(), event.Segment->m_Difficulty.Min, event.Segment->m_Difficulty.Max,
                          difficulty, other->Name());
    }
}

template <class T>
Ref<T> Service() {
    // Turns a step used outside a run into a readable failure. The same happens in the middle of a
    // flight when a predicate asks for a service after the run has gone.
    if (InGameServiceLocator::IsInstanceNull()) throw StepFailed("there is no run");
    return InGameServiceLocator::Instance()->GetService<T>();
}

bool IsViewOnTop(const std::string& key) {
    return !FlowManager::IsInstanceNull() && FlowManager::Instance()->CurrentViewKey() == key;
}

void WatchRoad() {
    // The exchange yields the old flag, so only the first call adds the handler. Segments spawned
    // before that call are not checked.
    if (!std::exchange(AppState<Dealing>().isWatching, true))
        TavixStudios::Velkar::GameEvents::GameEventDispatcher::AddEventHandler<SegmentSpawnEvent>(CheckDealt);
    const auto mode = Service<GameModeContext>()->CurrentGameModeStateId();
    if (!mode) return;

    Journey& journey = AppState<Journey>();
    journey.stretches.insert(ModeAndBiome{*mode, Service<GameModeContext>()->CurrentBiome()}.Key());
    const std::string segment = Service<GameModeController>()->PlayersActiveSegmentName();
    // The exchange stores the new name and returns the old one, which gives one log line per
    // change of segment instead of one per frame.
    if (std::exchange(journey.segment, segment) != segment) {
        Log::Info("Autopilot: {} at {:.0f}, with health {:.0f} and score {}.", segment,
                  Service<DistanceTracker>()->MetersMoved(), Service<PlayerCar>()->Health()->CurrentHealth(),
                  Service<ScoreController>()->Score());
    }

    // World height of the middle of the view's top edge. The road must reach at least that far up,
    // or the player would see where it stops.
    const float top = CameraManager::Instance()->MainCamera()->ViewportToWorldPoint({0.5f, 1.0f, 0.0f}).y;
    if (Service<SegmentSpawner>()->CurrentEndPosition() < top) throw StepFailed("the road's end is in view");
}

/// Keeps a finger on the run while that is on top, and off every other view. False when the time ran out first.
bool Fly(Driver& driver, float seconds, const std::function<bool()>& isOver) {
    Autopilot autopilot;
    const auto step = [&] {
        // Asked before the view is looked at, so the predicate also runs in menus and while views
        // change. It has to cope with an absent run itself, or Service will end the step. The
        // finger is left as it was when the predicate holds.
        if (isOver()) return true;
        // The flow is asked whether it is busy only once the game view is known to be on top,
        // which also proves that the flow exists.
        if (!IsViewOnTop("GAME_SCENE") || FlowManager::Instance()->IsBusy()) {
            if (driver.IsFingerDown()) driver.Release();
            return false;
        }
        WatchRoad();
        const Vector2 place = autopilot.Steer(*Service<PlayerCar>());
        // The first steered frame puts the finger down and later ones drag it. After a release for
        // another view, it is pressed anew.
        driver.IsFingerDown() ? driver.MoveFinger(place) : driver.Press(place);
        return false;
    };
    return driver.RunUntil(step, seconds);
}

/// Lays a segment at the road's end, whether or not the run has loaded it.
void Lay(Ref<Segment> segment) {
    // The pools must exist before the segment is spawned, since a segment the run did not load
    // itself may use entities that have none yet.
    for (const auto& record : segment->m_GameEntities) {
        Service<RoadObjectPool>()->CreateEntityPool(record->m_ID, Resources::Load<GameObject>(record->m_ID), 1);
    }
    // CheckDealt reads this flag while the spawn event is handled, so it must enclose the call to
    // SpawnSegment.
    AppState<Dealing>().isLaying = true;
    Service<SegmentSpawner>()->SpawnSegment(segment);
    AppState<Dealing>().isLaying = false;
}

}  // namespace

// Lays all chosen segments first, then drives them in the same order, saving a strip of pictures
// and logging the health that each one cost.
PLAY_STEP("drive-segments") {
    std::vector<Ref<Segment>> segments = Resources::LoadAll<Segment>(line.Text(0));
    const std::string phase = line.TextOr(1, "MAIN");
    if (phase != "all") {
        const auto kept = TryParseEnum<eTransitionState>(phase);
        if (!kept) throw StepFailed(fmt::format("'{}' is no phase", phase));
        // Keeps just the segments of the wanted phase; with "all" this is skipped and none are
        // dropped.
        std::erase_if(segments, [&](Ref<Segment> segment) { return segment->m_TransitionType != *kept; });
    }
    std::ranges::for_each(segments, Lay);

    for (const Ref<Segment>& segment : segments) {
        const auto isOnIt = [&] {
            return Service<GameModeController>()->PlayersActiveSegmentName() == segment->Name();
        };
        if (!Fly(driver, 60.0f, isOnIt)) throw StepFailed(fmt::format("{} was never reached", segment->Name()));
        const Ref<HealthComponent> health = Service<PlayerCar>()->Health();
        // Starts each segment at full health, so that the cost logged below belongs to this one
        // alone: a maximum of 100 and 70 left at the end give 30.
        health->Heal(health->MaxHealth());

        // The start is captured once, on arrival, so the result is the number of unit lengths
        // covered since then.
        const auto unitsDriven = [start = Service<DistanceTracker>()->MetersMoved()] {
            return (Service<DistanceTracker>()->MetersMoved() - start) / Segment::UNIT_LENGTH;
        };
        // Each call raises the target by one unit from the arrival point, not from where the last
        // call stopped, so small overshoots do not add up. The third call flies until 3 units are
        // driven, or until the segment is left.
        SaveStrip(driver, segment->Name(), segment->m_UnitLengthCount, [&, next = 0.0f]() mutable {
            ++next;
            Fly(driver, 10.0f, [&] { return unitsDriven() >= next || !isOnIt(); });
        });
        // Drives off the segment, so that damage near its end is counted too. Running out of time
        // here is not a failure.
        Fly(driver, 10.0f, [&] { return !isOnIt(); });
        Log::Info("Autopilot: {} cost {:.0f} health.", segment->Name(), health->MaxHealth() - health->CurrentHealth());
    }
}

PLAY_STEP("autopilot") {
    // The predicate never holds, so the flight lasts the full time and its result says nothing.
    // The step fails only through what is thrown on the way, such as by WatchRoad.
    Fly(driver, line.Number(0), [] { return false; });
}

// Uses the flight's predicate as a probe: it measures the view on each frame and always answers
// false, so that the flight goes on. The judgement comes after the flight, from the largest values
// seen.
PLAY_STEP("watch-cameras") {
    // A jump is a move of the unshaken view, across the road or along it from the hero, or a change of its height, of
    // more than this share of its height in one frame.
    constexpr float JUMP = 0.02f;
    const float seconds = line.Number(0);
    const bool shifts = line.Count() > 1 && line.Text(1) == "shift";
    std::vector<std::string> met;
    std::optional<Vector3> last;  // the view's place across the road and ahead of the hero, and its height
    float largestMove = 0.0f;
    float largestZoom = 0.0f;
    float largestShake = 0.0f;
    float elapsed = 0.0f;
    bool hasShifted = false;
    Fly(driver, seconds, [&] {
        // The probe also runs when there is no run, where the services below would throw.
        if (InGameServiceLocator::IsInstanceNull()) return false;
        elapsed += Time::UnscaledDeltaTime();
        // Halfway, so that frames from before and after the shift are both measured: in a watch of
        // 20 seconds it comes once 10 have been counted.
        if (shifts && !hasShifted && elapsed >= seconds / 2.0f) {
            hasShifted = true;
            Service<WorldShifter>()->TriggerSoftShift();
        }
        const auto cameras = Service<CamerasController>();
        const std::string camera(EnumName(cameras->CurrentGameCamera().m_CameraType));
        // A camera is listed when it takes over, so one that returns later appears again. The
        // added space keeps a name from matching a longer one that begins with it.
        if (met.empty() || !met.back().starts_with(camera + " ")) {
            met.push_back(fmt::format("{} ({:.1f} s)", camera, elapsed));
        }
        const Ref<Camera> view = CameraManager::Instance()->MainCamera();
        // The orthographic size is half of the view's height.
        const float height = 2.0f * view->OrthographicSize();
        const Vector2 shake = cameras->CameraShakeController()->ShakeOffset() * view->OrthographicSize();
        largestShake = std::max(largestShake, glm::length(shake) / height);
        const Vector2 place = Vectors::XY(view->GetTransform()->Position()) - shake;
        // Measured from the car, so that forward travel shared by car and view cancels out. Only
        // their drift apart counts as a move.
        const Vector3 now(place.x, place.y - Service<PlayerCar>()->GetTransform()->Position().y, height);
        if (last) {
            // Both are shares, so they hold at any zoom: in a view 10 high, a move of 0.3 gives
            // 0.03 and exceeds JUMP, while a height going from 10 to 10.1 gives 0.01 and passes.
            largestMove = std::max(largestMove, glm::distance(Vectors::XY(now), Vectors::XY(*last)) / height);
            largestZoom = std::max(largestZoom, std::abs(now.z - last->z) / last->z);
        }
        last = now;
        return false;
    });
    // Logged before the checks, so that the figures are there when the step fails as well.
    Log::Info(
        "Cameras: {}. In one frame the view moved at most {:.4f} of its height and its height changed at most "
        "{:.2f}%; the shake moved it up to {:.4f} of its height.",
        fmt::join(met, " > "), largestMove, largestZoom * 100.0f, largestShake);
    if (shifts && !hasShifted) throw StepFailed("the run ended before the world was shifted");
    if (largestMove > JUMP || largestZoom > JUMP) {
        throw StepFailed(fmt::format("the view jumped: {:.4f} of its height, or its height by {:.2f}%", largestMove,
                                     largestZoom * 100.0f));
    }
}

// The goal is tried as a view, then as the run's end, a distance in meters, a named sight, and
// last as a mode, segment or stretch.
PLAY_STEP("autopilot-until") {
    const std::string& goal = line.Text(0);
    const std::optional<float> meters = TryParse<float>(goal);
    const auto isReached = [&] {
        if (IsViewOnTop(goal)) return true;
        if (goal == "run-over") {
            // Demands a settled, named view, so that the moment between two views is not taken for
            // the end of the run.
            return !FlowManager::Instance()->IsBusy() && !IsViewOnTop("GAME_SCENE") &&
                   !FlowManager::Instance()->CurrentViewKey().empty();
        }
        // The goals above can be reached without a run; those below need its services or objects.
        if (InGameServiceLocator::IsInstanceNull()) return false;
        if (meters) return Service<DistanceTracker>()->MetersMoved() >= *meters;
        if (goal == "banner") {
            return std::ranges::any_of(FindObjectsOfType<TavixStudios::Velkar::NotificationPanel>(),
                                       [](const auto& banner) { return banner->IsShowing(); });
        }
        if (goal == "staggered-arc") {
            return std::ranges::any_of(FindObjectsOfType<HeliFiringComponent>(),
                                       [](const auto& gun) { return gun->IsFiringStaggeredArc(); });
        }
        if (goal == "speed-lines") {
            return std::ranges::any_of(FindObjectsOfType<SpeedLine>(),
                                       [](const auto& lines) { return lines->IsShowing(); });
        }
        const auto mode = Service<GameModeContext>()->CurrentGameModeStateId();
        // Journey is filled by WatchRoad after this predicate has been asked, so a new segment or
        // stretch is noticed one step later. A stretch met earlier since the launch counts at
        // once.
        return (mode && EnumName(*mode) == goal) || AppState<Journey>().segment == goal ||
               AppState<Journey>().stretches.contains(goal);
    };
    if (!Fly(driver, line.Number(1), isReached)) {
        throw StepFailed(fmt::format("it got as far as '{}', and the view is '{}'", AppState<Journey>().segment,
                                     FlowManager::Instance()->CurrentViewKey()));
    }
    // Fly returns as soon as the goal is reached, before it would lift the finger from the new
    // view. For goals within the run the finger stays down, so that a following step can steer on.
    if ((IsViewOnTop(goal) || goal == "run-over") && driver.IsFingerDown()) driver.Release();
}

PLAY_STEP("expect-driven") {
    for (const std::string& stretch : line.arguments) {
        if (!AppState<Journey>().stretches.contains(stretch)) throw StepFailed(fmt::format("{} never came", stretch));
    }
}

PLAY_STEP("invulnerable") {
    const Ref<HealthComponent> health = Service<PlayerCar>()->Health();
    health->SetInvulnerable(true);
    health->SetLockInvulnerable(true);
}

// The run has scored at least that much: in all, by one kind of event, or the multiplier it stands at.
PLAY_STEP("expect-score") {
    const Ref<ScoreController> score = Service<ScoreController>();
    const std::string& what = line.Text(0);
    const int wanted = static_cast<int>(line.Number(1));
    const int actual = what == "total"        ? score->Score()
                       : what == "multiplier" ? score->Multiplier()
                                              : score->ScoreTotalPerType().at(ParseEnum<eScoreType>(what));
    if (actual < wanted) throw StepFailed(fmt::format("{} is {}", what, actual));
}

// The first use records the baseline and later uses compare with it. It belongs between runs, as a
// road pool that still exists fails it.
PLAY_STEP("expect-no-leak") {
    constexpr size_t kFirstUses = 20;  // a later run may be the first to load a sound, or a piece of music
    const auto& loaded = AppState<ResourceStore>().LoadedAssets();
    // Only entries that still hold an asset are counted, not the empty ones.
    const Census::Counts now{AppState<Lifetimes>().ObjectCount(),
                             static_cast<size_t>(std::ranges::count_if(
                                 loaded, [](const Ref<Asset>& asset) { return static_cast<bool>(asset); }))};
    // Inactive pools are included, since one that is merely switched off has outlived its run too.
    const size_t pools = FindObjectsOfType<RoadObjectPool>(Search::IncludeInactive).size();
    std::optional<Census::Counts>& first = AppState<Census>().first;
    if (!first) first = now;
    Log::Info("objects {} (first {}), assets {} (first {}), road pools {}", now.objects, first->objects, now.assets,
              first->assets, pools);
    if (pools > 0) throw StepFailed(fmt::format("{} road pools outlived their run", pools));
    // Compared with the first count and not the last one, so slow growth over many runs adds up
    // and shows. From 500 objects, 520 still pass and 521 fail.
    if (now.objects > first->objects + kFirstUses) {
        throw StepFailed(fmt::format("there were {} objects, and are {}", first->objects, now.objects));
    }
    if (now.assets > first->assets + kFirstUses) {
        throw StepFailed(fmt::format("there were {} assets, and are {}", first->assets, now.assets));
    }
}
