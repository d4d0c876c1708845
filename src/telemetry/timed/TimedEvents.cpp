/*
 * Measures how long named events run, keeps the timers across launches and logs them when they are
 * flushed. The frame callback drives TimedEventsManager::Update, which saves, advances the timers
 * and flushes those that are due. Starting creates or resumes a timer, and ending stops it and
 * usually flushes it. A flush raises OnEventEnded, to which the CSV logger is attached, and then
 * removes a stopped timer or restarts a running one from zero. Saved timers are JSON text with a
 * digest beside it, and are loaded back by FlushSavedTimers.
 */
#include "telemetry/timed/TimedEvents.h"

#include <filesystem>

#include "core/logging/Detavix.h"
#include "core/pausing/PauseManager.h"
#include "core/time/UpdateRunner.h"
#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/scene/Time.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/SaveManager.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"

using namespace Engine;
using namespace TavixStudios::JsonUtilities;

namespace {

bool IsApplicationPaused() {
    return !PauseManager::IsInstanceNull() && PauseManager::Instance()->IsPaused();
}

std::string Seconds(float seconds) {
    return Format("{0:N6}", seconds);
}

std::string Escaped(std::string_view field) {
    return Strings::Replace(field, "\"", "\"\"");
}

}  // namespace

// ---- Timers

void TelemetryTimer::Start(bool reset) {
    // Without a reset the time counts on from where Stop left it, which is how an event is
    // resumed.
    if (reset) m_AccumulatedTime = 0.0f;
    m_IsStarted = true;
}

void TelemetryTimer::Reset() {
    m_AccumulatedTime = 0.0f;
    m_IsStarted = false;
}

void TelemetryTimer::Update() {
    // This pause check is the timer's own and is off by default; the manager has a separate one
    // that skips its timers altogether.
    if (!m_IsStarted || (m_IsHandlingPauseManager && IsApplicationPaused())) return;
    const float frame = Time::UnscaledDeltaTime();
    // A frame of exactly 1.0 still counts, while one of 1.2 adds nothing at all, not even a part
    // of it.
    if (frame > 1.0f) {
        TavixTelemetry::LogEvent("DEBUG.Timer.DeltaTime", {{"AccumulatedTime", ToText(m_AccumulatedTime)},
                                                           {"UnscaledDeltaTime", ToText(frame)},
                                                           {"EventName", m_EventName}});
        return;
    }
    m_AccumulatedTime += frame;
}

// Whether the timer runs is not saved, so a loaded timer is a stopped one. FlushTimedEvent relies
// on this to remove it after logging.
Table TelemetryTimer::ToHashtable() const {
    return {{std::string(SERIALIZED_NAME_KEY), m_EventName},
            {std::string(SERIALIZED_TIME_KEY), m_AccumulatedTime},
            {std::string(SERIALIZED_PARAMETERS_KEY), m_ParametersJson},
            {std::string(SERIALIZED_ID_KEY), m_EventId}};
}

// A null table or a missing key leaves the fields as they are, so the name given to the
// constructor survives an incomplete entry.
void TelemetryTimer::FromHashtable(const Table* table) {
    if (!table) return;
    const auto text = [table](std::string_view key, std::string& field) {
        if (const Value* value = table->Find(key)) field = value->AsOr<std::string>();
    };
    text(SERIALIZED_NAME_KEY, m_EventName);
    text(SERIALIZED_PARAMETERS_KEY, m_ParametersJson);
    text(SERIALIZED_ID_KEY, m_EventId);
    if (const Value* time = table->Find(SERIALIZED_TIME_KEY)) m_AccumulatedTime = time->ToFloat();
}

// Text that is empty or does not decode to a table gives an empty map, and entries with an empty
// key or a null value are dropped. The std::map sorts by key, which fixes the order in
// ParametersString.
std::map<std::string, std::string> TelemetryTimer::ParametersDictionary() const {
    std::map<std::string, std::string> parameters;
    if (m_ParametersJson.empty()) return parameters;
    const Value decoded = TavixJson::jsonDecode(m_ParametersJson);
    if (const Table* table = decoded.TryAs<Table>()) {
        for (const auto& [key, value] : *table) {
            if (!key.empty() && !value.IsNull()) parameters.emplace(key, value.ToString());
        }
    }
    return parameters;
}

std::string TelemetryTimer::ParametersString() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : ParametersDictionary()) {
        // The id has a field of its own in the log line. Parameters b=2, a=1 and the id therefore
        // give "a: 1; b: 2".
        if (key != TimedEventsManager::EVENT_ID_PARAMETER_KEY) pairs.push_back(key + ": " + value);
    }
    return Strings::Join(pairs, PARAMETERS_STRING_DELIMITER);
}

// ---- The log

TimedEventsLogger::TimedEventsLogger(std::string_view fileName)
    : m_LogFileName(std::filesystem::path(fileName).replace_extension(LOG_FILE_EXTENSION).string()) {}

std::string TimedEventsLogger::LogFilePath() const {
    return (std::filesystem::path(Application::PersistentDataPath()) / m_LogFileName).string();
}

std::string TimedEventsLogger::FormatLine(const TelemetryTimer& timer, DateTime now) {
    // A field's own quotes are doubled, so that a name or a parameter cannot split the line's fields.
    return Format(LOG_LINE_FORMAT, Escaped(now.ToString("yyyy/MM/dd")), Escaped(now.ToString("hh:mm:ss")),
                  Escaped(timer.EventName()), Escaped(ToText(timer.AccumulatedTime())), Escaped(timer.EventId()),
                  Escaped(timer.ParametersString()));
}

void TimedEventsLogger::LogEvent(const TelemetryTimer& timer) {
    if (!m_IsEnabled || m_LogFileName.empty()) return;
    const std::string path = LogFilePath();
    // A limit of zero or less means no limit, and the file is then only appended to, without being
    // read.
    if (m_MaxLogLineCount > 0 && Files::Exists(path)) {
        // Dropping empty pieces matters because the file ends in a newline, which would otherwise
        // count as one more line.
        std::vector<std::string> lines = Strings::Split(Files::ReadAllText(path), '\n', Strings::Empty::Remove);
        if (static_cast<int>(lines.size()) >= m_MaxLogLineCount) {
            // Leaves room for the line appended below. With a limit of 3 and 5 lines in the file,
            // the first 3 are erased, 2 stay, and the new one makes 3. With a limit of 1 nothing
            // stays and the file is emptied first.
            lines.erase(lines.begin(), lines.end() - (m_MaxLogLineCount - 1));
            Files::Write(path, lines.empty() ? "" : Strings::Join(lines, "\n") + "\n");
        }
    }
    Files::Append(path, FormatLine(timer, DateTime::Now()) + "\n");
}

void TimedEventsLogger::DeleteLogFile() {
    if (Files::Exists(LogFilePath())) Files::Delete(LogFilePath());
}

// ---- The manager

TimedEventsManager::TimedEventsManager(std::string saveManagerKey)
    : m_InitializationTime(DateTime::Now()), m_Logger(saveManagerKey), m_SaveManagerKey(std::move(saveManagerKey)) {
    // The initializers depend on m_Logger being declared before m_SaveManagerKey: the logger reads
    // the key before it is moved into the member. Swapping the two fields would give the logger a
    // moved-from name.
    UpdateRunner::UpdateCallback().Add(this, &TimedEventsManager::Update);
    m_Logger.SetIsEnabled(m_IsLoggingEnabled);
    // Has to be attached before the flush at the end of the constructor, or the timers found saved
    // would be removed without a log line.
    OnEventEnded.Add(this, [this](const TelemetryTimer& timer) { m_Logger.LogEvent(timer); });
    m_SessionId = Crypto::ToUpperHex(
        Crypto::Md5(DeviceIdentity::UniqueIdentifier() + std::to_string(m_InitializationTime.Ticks())));
    // Set before the flush, because IsReady turns FlushTimedEvent away until then.
    m_IsInitialized = true;
    if (ShouldFlushOnInitialization) FlushSavedTimers();
}

TimedEventsManager::~TimedEventsManager() {
    // The runner holds a callback into this object, which must not outlive it.
    UpdateRunner::UpdateCallback().RemoveAll(this);
}

void TimedEventsManager::SetLoggingEnabled(bool isEnabled) {
    m_IsLoggingEnabled = isEnabled;
    m_Logger.SetIsEnabled(isEnabled);
}

// Gives null for an unknown name. The map owns the timer, so the pointer should not be kept past a
// flush or a removal.
const TelemetryTimer* TimedEventsManager::Timer(const std::string& name) const {
    const auto* found = m_EventTimers.Find(name);
    return found ? found->get() : nullptr;
}

bool TimedEventsManager::IsReady(std::string_view name) const {
    if (!m_IsInitialized) {
        Detavix::LogWarningFormat(DEBUG_TAG, "A TimedEventsManager is uninitialized for event {0}.", name);
    }
    return m_IsInitialized;
}

void TimedEventsManager::Debug(std::string_view text) const {
    if (IsDebugEnabled) Detavix::LogFormat(DEBUG_TAG, "[{0}] {1}", m_SaveManagerKey, text);
}

std::string TimedEventsManager::Describe(const TelemetryTimer& timer) {
    return Format("\"{0}\" ({1})", timer.EventName(), Seconds(timer.AccumulatedTime()));
}

std::string TimedEventsManager::ParameterText(const Table& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += Format(" {0}: {1},", key, value.ToString());
    // The spaces go first and the comma second: " a: 1, b: 2," becomes "a: 1, b: 2".
    return Strings::Trim(Strings::Trim(text, " "), ",");
}

// Saving comes ahead of the pause checks, so timers are still saved while counting and flushing
// are held back.
void TimedEventsManager::Update() {
    m_AutoSaveTimer += Time::DeltaTime();
    if (m_AutoSaveTimer >= AutoSaveInterval) {
        m_AutoSaveTimer = 0.0f;
        SaveTimers(m_SaveManagerKey, m_EventTimers);
    }
    if (!m_IsInitialized || IsPaused || (IsHandlingPauseManager && IsApplicationPaused())) return;
    // An interval of zero turns the automatic flush off.
    if (AutoFlushInterval != 0.0f) {
        m_AutoFlushTimer += Time::DeltaTime();
        if (m_AutoFlushTimer >= AutoFlushInterval) {
            m_AutoFlushTimer = 0.0f;
            FlushSavedTimers();
        }
    }
    // Due timers are collected first and flushed after the loop, because a flush can remove
    // entries from the map being walked. Taking the list out with std::exchange also leaves the
    // member empty while handlers run. A running timer restarts from zero, so with a threshold of
    // 60 a long event is logged in pieces of just over 60 seconds.
    m_ThresholdedTimers.clear();
    for (const auto& [name, timer] : m_EventTimers) {
        timer->Update();
        if (FlushThreshold > 0.0f && timer->AccumulatedTime() > FlushThreshold) m_ThresholdedTimers.push_back(timer);
    }
    for (const std::shared_ptr<TelemetryTimer>& timer : std::exchange(m_ThresholdedTimers, {}))
        FlushTimedEvent(timer->EventName());
}

void TimedEventsManager::StartTimedEvent(const std::string& name, Table parameters) {
    if (!IsReady(name) || name.empty()) return;
    // Settles an earlier run under the same name. If that run is flushed or dropped, the lookup
    // below finds nothing and a new timer is made. If it was below FlushThreshold it stays,
    // stopped, and is resumed: with a threshold of 10, a run of 4 seconds goes on from 4, with its
    // old id and parameters.
    EndTimedEvent(name);
    std::shared_ptr<TelemetryTimer>* found = m_EventTimers.Find(name);
    if (!found) {
        // The count goes up for each new timer, so ids within a session end in _0, _1 and so on;
        // resuming does not use one up.
        const std::string id = Format("{0}_{1}", m_SessionId, m_EventCount++);
        parameters.Set(EVENT_ID_PARAMETER_KEY, id);
        auto timer = std::make_shared<TelemetryTimer>(name, TavixJson::jsonEncode(parameters).value_or("{}"));
        timer->SetEventId(id);
        timer->Start(true);
        m_EventTimers.Set(name, timer);
        Debug(Format("Started timed event \"{0}\"{1}", name,
                     parameters.empty() ? std::string() : " (" + ParameterText(parameters) + ")"));
    } else if (!(*found)->IsStarted()) {
        (*found)->Start();
        Debug(Format("Resumed timed event \"{0}\" ({1})...", name, Seconds((*found)->AccumulatedTime())));
    }
}

// Parameters passed at the end are not used; the timer keeps those it was started with.
void TimedEventsManager::EndTimedEvent(const std::string& name, const Table&) {
    if (!IsReady(name) || name.empty()) return;
    const std::shared_ptr<TelemetryTimer>* found = m_EventTimers.Find(name);
    if (!found) return;
    const std::shared_ptr<TelemetryTimer> kept = *found;
    TelemetryTimer& timer = *kept;
    // Has to come before the flush, which removes a stopped timer but would restart a running one.
    timer.Stop();
    const auto configuration = TavixTelemetry::Configuration();
    const float cutoff = configuration ? static_cast<float>(configuration->TimerCutoff) : 0.0f;
    // The cutoff is tested first, and a timer over it is dropped without a log line. With a cutoff
    // of 100, a time of 100 passes and 100.5 is removed. Without a configuration there is no
    // cutoff.
    if (configuration && timer.AccumulatedTime() > cutoff) {
        Detavix::LogError("Removed timed event " + name + " (over cutoff: " + ToText(timer.AccumulatedTime()) + " / " +
                          ToText(cutoff) + ").");
        m_EventTimers.Remove(name);
    } else if (timer.AccumulatedTime() < FlushThreshold) {
        Debug(Format("Ended timed event \"{0}\" without flush (below threshold: {1} / {2}).", name,
                     Seconds(timer.AccumulatedTime()), Seconds(FlushThreshold)));
    } else {
        Debug("Ended timed event " + Describe(timer) + ".");
        FlushTimedEvent(name);
    }
}

// Drops the timer without logging it. A copy saved earlier stays in the save until the next
// SaveTimers.
void TimedEventsManager::RemoveTimedEvent(const std::string& name) {
    if (IsReady(name)) m_EventTimers.Remove(name);
}

void TimedEventsManager::FlushTimedEvent(const std::string& name) {
    if (!IsReady(name) || name.empty()) return;
    const std::shared_ptr<TelemetryTimer>* found = m_EventTimers.Find(name);
    if (!found) return;
    // The copy keeps the timer alive for the lines below even if a handler takes it out of the
    // map.
    const std::shared_ptr<TelemetryTimer> timer = *found;
    // Raised before the time is reset or the timer removed, so handlers read the full time.
    OnEventEnded(*timer);
    Debug("Flushed timed event " + Describe(*timer) + ".");
    if (timer->IsStarted()) {
        // Only the time is reset. The id stays, so the several log lines of one long event share
        // it.
        timer->Start(true);
    } else {
        m_EventTimers.Remove(name);
    }
}

void TimedEventsManager::FlushSavedTimers() {
    // A timer already in memory wins over its saved copy, since its time is the newer one.
    for (auto& [name, timer] : LoadTimers(m_SaveManagerKey)) m_EventTimers.TryAdd(name, timer);
    if (!m_EventTimers.empty()) Debug(Format("Flushing {0} timed events...", m_EventTimers.size()));
    // The names are copied because FlushTimedEvent removes stopped timers from the map while this
    // goes through them.
    std::vector<std::string> names;
    for (const auto& [name, timer] : m_EventTimers) names.push_back(name);
    for (const std::string& name : names) FlushTimedEvent(name);
    // Overwrites the save, so that the timers just logged are not loaded again at the next start.
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

void TimedEventsManager::ClearTimers() {
    m_EventTimers.Clear();
    // Saving the empty map matters: otherwise the old timers would come back from the save.
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

void TimedEventsManager::SaveTimers(const std::string& key, const TimedEventsManager::TimerMap& timers) {
    Table serialized;
    for (const auto& [name, timer] : timers) {
        serialized.Set(name, timer->ToHashtable());
        Debug("Saved timed event " + Describe(*timer) + ".");
    }
    const std::string text = TavixJson::jsonEncode(serialized).value_or("");
    // If encoding fails, the previous text and digest both stay, and so still match each other.
    if (!text.empty()) {
        const auto saves = SaveManager::Instance();
        saves->Save(key, std::string_view(text));
        // The digest covers the salt followed by the exact text, and LoadTimers builds it the same
        // way. Changing the salt or this order makes existing saves fail to load.
        saves->Save(TimerValidationHashKey(),
                    std::string_view(Crypto::ToUpperHex(Crypto::Md5(std::string(TimerValidationHashSalt) + text))));
    }
    if (!timers.empty()) Debug(Format("Saved {0} timed events.", timers.size()));
}

TimedEventsManager::TimerMap TimedEventsManager::LoadTimers(const std::string& key) {
    const auto saves = SaveManager::Instance();
    saves->Load();
    const std::string text = saves->Load(key, "");
    const std::string digest = saves->Load(TimerValidationHashKey(), "");
    TimedEventsManager::TimerMap timers;
    // Empty text is no failure, as nothing has been saved yet. Upper-casing the stored digest
    // makes the comparison ignore its case. On a mismatch the result is an empty map, and the
    // timers in memory are left alone.
    if (!text.empty() &&
        Strings::ToUpper(digest) != Crypto::ToUpperHex(Crypto::Md5(std::string(TimerValidationHashSalt) + text))) {
        Debug("Failed to load timed events.");
        TavixTelemetry::LogDebug("Failed to load timed events. Invalid hash.");
        OnLoadValidationFailed();
        return timers;
    }
    const Value decoded = TavixJson::jsonDecode(text);
    if (const Table* table = decoded.TryAs<Table>()) {
        for (const auto& [name, entry] : *table) {
            auto timer = std::make_shared<TelemetryTimer>(name, "");
            // An entry that is not a table gives a null pointer here, and the timer then keeps its
            // name with zero time and no parameters.
            timer->FromHashtable(entry.TryAs<Table>());
            Debug("Loaded timed event " + Describe(*timer) + ".");
            timers.TryAdd(name, std::move(timer));
        }
    }
    if (!timers.empty()) Debug(Format("Loaded {0} timed events.", timers.size()));
    return timers;
}
