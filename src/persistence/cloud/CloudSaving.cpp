/*
 * Mirrors declared save keys to the account server, table by table. Initialize loads the tables,
 * takes the saved values as what the cloud holds and queues what an earlier run left unsent. Later
 * saves are compared with those values and go to m_KeysToSend, then move to m_SentKeys while a
 * request is under way, and its answer decides whether they are confirmed or queued again. Uploads
 * and reads wait until a validation has confirmed the user's public id, and uploads also wait
 * while the first read runs. A saved flag beside each changed key keeps unsent changes known
 * across launches.
 */
#include "persistence/cloud/CloudSaving.h"

#include <algorithm>
#include <charconv>

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "core/time/UpdateRunner.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"
#include "engine/scene/Time.h"
#include "persistence/PersistenceReports.h"
#include "persistence/cloud/CloudRead.h"
#include "persistence/cloud/PersistentData.h"
#include "persistence/save/SaveManager.h"

namespace com::tavix::saving::cloud {
namespace {

constexpr std::string_view kTag = "CloudSaving";
constexpr std::string_view kFallbackUrl = "https://cloud.velkar.invalid/live/login";
constexpr std::string_view kFallbackStagingUrl = "https://cloud.velkar.invalid/staging/login";

Engine::Ref<SaveManager> Saves() {
    return SaveManager::Instance();
}

/// Numbers travel and are kept as text that reads back the same in every locale.
std::string IntText(int value) {
    return std::to_string(value);
}

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, while "12x", "1.5" and "" give nothing, so
    // a malformed cloud value isn't stored in part.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<float> ReadFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Names the flag kept beside a key: false from the moment a change is queued until the cloud is
// known to hold the value. An absent flag is read as true, so a key that was never changed counts
// as sent.
std::string IsSentKey(std::string_view key) {
    return std::string(key) + std::string(CloudSaving::IS_SENT_KEY_SUFFIX);
}

bool IsTooLarge(std::int64_t status) {
    return status == 413 || status == 414 || status == 431;
}

}  // namespace

// --- Records

void CloudConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    const std::string& platformUrl = Engine::Platform::Current().services.cloudServer;
    // Without this entry cloud saving stays off, since CanValidate requires it and nothing is read
    // or sent before a validation.
    m_Enabled = document.GetValue("Enabled", false);
    m_DistributeNewIDs = document.GetValue("DistributeNewIDs", false);
    m_BatchTime = document.GetValue("BatchTime", 30.0f);
    m_BatchLimit = document.GetValue("BatchLimit", 5);
    m_Url = document.GetValue("Url", platformUrl.empty() ? std::string(kFallbackUrl) : platformUrl);
    m_StagingUrl = document.GetValue("StagingUrl", std::string(kFallbackStagingUrl));
    m_AccountTable = document.GetValue("AccountTable", std::string("TavixAccountIDs"));
}

void ICloudKey::Describe(Engine::Fields<ICloudKey>& fields) {
    fields.Required("m_KeyName", &ICloudKey::m_KeyName);
    fields.Optional("m_IsEncrypted", &ICloudKey::m_IsEncrypted);
}

void CloudKeys::Describe(Engine::Fields<CloudKeys>& fields) {
    fields.Optional("m_TableKeys", &CloudKeys::m_TableKeys);
    fields.Optional("m_ICloudKeys", &CloudKeys::m_ICloudKeys);
}

bool CloudKeys::IsICloudKey(std::string_view name) const {
    return std::ranges::any_of(m_ICloudKeys, [name](const ICloudKey& key) { return key.KeyName() == name; });
}

// --- Start

CloudSaving::CloudSaving() {
    // Update can run from here on, so before Initialize has created m_Configuration, which is why
    // it tests that for null.
    UpdateRunner::UpdateCallback().Add(this, &CloudSaving::Update);
}

CloudSaving::~CloudSaving() {
    *m_IsAlive = false;
    UpdateRunner::UpdateCallback().Remove(this, &CloudSaving::Update);
}

bool CloudSaving::Initialize(const std::function<void()>& onInitialized,
                             const std::function<void()>& initializationFailed) {
    if (m_Initialized) {
        if (onInitialized) onInitialized();
        return true;
    }
    const Engine::Ref<CloudKeys> keys = Engine::Resources::Load<CloudKeys>(std::string(SAVE_KEYS_PATH));
    if (!keys) {
        Engine::Log::Error(
            "Unable to locate the CloudKeys which should be in the resources folder: CloudSaving/CloudSaveKeys");
        if (initializationFailed) initializationFailed();
        return false;
    }

    const Engine::Ref<TavixInternetReachability> reachability = TavixInternetReachability::Instance();
    m_IsInternetReachable = reachability->IsInternetReachable();
    reachability->RegisterCallback({this, &CloudSaving::OnReachabilityChanged});
    m_SendLocalDataOnLaunch = Saves()->Load(SEND_LOCAL_DATA_ON_LAUNCH_KEY, false);

    m_Configuration = TavixStudios::Configurations::DynamicConfiguration::Create<CloudConfiguration>();
    // Added before Load, so that an answer raised during the call isn't missed.
    m_Configuration->ServerResponseReceived.Add(this, &CloudSaving::OnConfigurationAnswered);
    m_Configuration->Load();

    const std::weak_ptr<bool> alive = m_IsAlive;
    // Validation needs both this data and the configuration's answer, which may come in either
    // order. Each calls ValidateUser, and CanValidate refuses until both are there.
    PersistentData::LoadData({this, [this] {
                                  m_PersistentDataLoaded = true;
                                  ValidateUser();
                              }});

    m_Tables = keys->Keys();
    for (const ICloudKey& key : keys->ICloudKeys()) Saves()->AddCloudKey(key.KeyName(), key.IsEncrypted());
    // The order matters: recorded wildcard keys must be in the tables before their values are
    // loaded, and the values must be loaded before unsent ones are queued. m_Initialized is set
    // after all three, so DetectCloudKey ignores saves made by these steps.
    LoadWildcardKeys();
    UpdateLocalTable();
    SendLastSessionChangedValues();
    m_BatchTimeLeft = m_Configuration->BatchTime();
    m_Initialized = true;
    if (onInitialized) onInitialized();
    return true;
}

void CloudSaving::Update() {
    const float delta = Engine::Time::DeltaTime();
    // A negative timer is stopped, and one that runs fires in the frame that takes it below zero:
    // 0.01 left and a delta of 0.02 give -0.01. ValidateUser and ReadCloudData stop their timers
    // themselves, while the batch timer is set anew here; a BatchTime below zero thus ends the
    // timed sends.
    if (m_BatchTimeLeft >= 0.0f && (m_BatchTimeLeft -= delta) < 0.0f) {
        SendChangedValues();
        m_BatchTimeLeft = m_Configuration ? m_Configuration->BatchTime() : 30.0f;
    }
    if (m_ValidationAttempt.left >= 0.0f && (m_ValidationAttempt.left -= delta) < 0.0f) {
        ValidateUser(m_ValidationRetryContinuation);
    }
    if (m_ReadAttempt.left >= 0.0f && (m_ReadAttempt.left -= delta) < 0.0f) ReadCloudData();
}

void CloudSaving::OnReachabilityChanged(bool isReachable) {
    m_IsInternetReachable = isReachable;
    if (!isReachable) return;
    // One step per return of the internet. Validation goes first because a read needs the
    // confirmed id, and OnValidated starts the read itself when a known id hasn't had one.
    if (std::exchange(m_ValidateUserOnInternetReturn, false)) {
        ValidateUser(m_ValidationRetryContinuation);
    } else if (std::exchange(m_ReadUserDataOnInternetReturn, false)) {
        ReadCloudData();
    } else {
        SendChangedValues();
    }
}

void CloudSaving::OnConfigurationAnswered(TavixStudios::Configurations::DynamicConfiguration&) {
    m_Configuration->ServerResponseReceived.Remove(this, &CloudSaving::OnConfigurationAnswered);
    m_ConfigurationFileReceived = true;
    ValidateUser();
}

// --- Tables

TableKey* CloudSaving::Declared(std::string_view tableName) {
    const auto found = std::ranges::find(m_Tables, tableName, &TableKey::TableName);
    return found == m_Tables.end() ? nullptr : &*found;
}

TableKey* CloudSaving::Queued(std::string_view tableName) {
    const auto found = std::ranges::find(m_KeysToSend, tableName, &TableKey::TableName);
    return found == m_KeysToSend.end() ? nullptr : &*found;
}

const TableKey::KeyValue* CloudSaving::UnderWay(std::string_view tableName, std::string_view key) const {
    // Newest first: several records of a table can be under way at once, and the last one sent
    // holds the value to compare with.
    for (auto record = m_SentKeys.rbegin(); record != m_SentKeys.rend(); ++record) {
        if (record->TableName != tableName) continue;
        if (const TableKey::KeyValue* entry = record->GetKeyValue(key)) return entry;
    }
    return nullptr;
}

void CloudSaving::LoadWildcardKeys() {
    // The registry reads like "table1*key1~key2|table2*key3": '|' parts the tables, '*' a table
    // from its keys, and '~' the keys. Names of tables and keys must therefore not contain these
    // signs.
    const std::string registry = Saves()->Load(WILDCARD_KEYS_SAVE_KEY, "");
    for (const std::string& entry : Engine::Strings::Split(registry, '|', Engine::Strings::Empty::Remove)) {
        const std::vector<std::string> parts = Engine::Strings::Split(entry, '*');
        if (parts.size() != 2) continue;
        for (TableKey& table : m_Tables) {
            if (table.TableName != parts[0]) continue;
            for (const std::string& key : Engine::Strings::Split(parts[1], '~', Engine::Strings::Empty::Remove)) {
                // The pattern supplies the type and the encryption flag, as the registry keeps
                // just names. A recorded key that no pattern of the table matches any longer is
                // passed over.
                const TableKey::KeyValue* wildcard = table.GetWildcardKeyValue(key);
                if (table.ContainsKey(key) || !wildcard) continue;
                table.SaveKeys.emplace_back(key, wildcard->Type, wildcard->Value, wildcard->IsEncrypted, false,
                                            wildcard->CancelRead, false, false);
            }
        }
    }
}

void CloudSaving::UpdateLocalTable() {
    const Engine::Ref<SaveManager> saves = Saves();
    for (TableKey& table : m_Tables) {
        for (TableKey::KeyValue& entry : table.SaveKeys) {
            if (entry.IsWildcard) continue;
            if (entry.IsEncrypted && !saves->ContainsEncryptedKey(entry.KeyName)) saves->AddEncryptedKey(entry.KeyName);
            // A key that isn't in the save file loads as 0 or an empty text. Undeclared marks
            // that, so the first save of a real 0 is still seen as a change by DetectCloudKey,
            // though the texts are equal.
            entry.Undeclared = !saves->ContainsKey(entry.KeyName);
            if (entry.Type == "INT") {
                entry.Value = IntText(saves->Load(entry.KeyName, 0));
            } else if (entry.Type == "FLOAT") {
                entry.Value = FloatText(saves->Load(entry.KeyName, 0.0f));
            } else {
                entry.Value = saves->Load(entry.KeyName, "");
            }
        }
    }
}

void CloudSaving::SendLastSessionChangedValues() {
    for (TableKey& table : m_Tables) {
        for (TableKey::KeyValue& entry : table.SaveKeys) {
            if (entry.IsWildcard || Saves()->Load(IsSentKey(entry.KeyName), true)) continue;
            // entry.Value was just loaded from the save file, so it already equals the unsent
            // change. Without ForceSend, the next save of the same value would look like no
            // change, and DetectCloudKey would take the request out again.
            entry.ForceSend = true;
            AddUpdateRequest(entry.KeyName, entry.Value, table.TableName, entry);
        }
    }
}

void CloudSaving::Save(std::string_view key, int value, bool) {
    DetectCloudKey(key, IntText(value));
}

void CloudSaving::Save(std::string_view key, float value, bool) {
    DetectCloudKey(key, FloatText(value));
}

void CloudSaving::Save(std::string_view key, std::string_view value, bool) {
    DetectCloudKey(key, std::string(value));
}

// The first table that lists the key or has a pattern for it takes the change. entry->Value is
// what the cloud is taken to hold, not the last value saved, and an upload changes it only in
// OnUpdated. With 5 in the cloud, a save of 7 is queued, and a save of 5 before the send removes
// that request. If 7 is already under way, 7 is the one compared, and 5 is queued.
void CloudSaving::DetectCloudKey(std::string_view key, const std::string& text) {
    if (!m_Initialized) return;
    for (TableKey& table : m_Tables) {
        if (TableKey::KeyValue* entry = table.GetKeyValue(key); entry && !entry->IsWildcard) {
            // A value under way is what the cloud will hold, so a return to the older one is a change again.
            const TableKey::KeyValue* sent = UnderWay(table.TableName, key);
            if (!entry->ForceSend && !entry->Undeclared && (sent ? sent->Value : entry->Value).ToString() == text) {
                RemoveExistingRequest(key, table.TableName);
                return;
            }
            entry->Undeclared = false;
            AddUpdateRequest(key, text, table.TableName, *entry);
            return;
        }
        // Flag keys are kept away from the patterns. One that matched would become a cloud key, be
        // given a flag of its own, and so on.
        if (key.ends_with(IS_SENT_KEY_SUFFIX)) continue;
        if (const TableKey::KeyValue* wildcard = table.GetWildcardKeyValue(key)) {
            // Copied because the pattern lives in the same SaveKeys to which SaveWildcardKey adds,
            // and growth would leave the reference dangling.
            const TableKey::KeyValue copy = *wildcard;
            TableKey::KeyValue& created = SaveWildcardKey(table, copy, key, text);
            AddUpdateRequest(key, text, table.TableName, created);
            return;
        }
    }
}

TableKey::KeyValue& CloudSaving::SaveWildcardKey(TableKey& table, const TableKey::KeyValue& wildcard,
                                                 std::string_view key, const Engine::Value& value) {
    if (!table.ContainsKey(key)) {
        table.SaveKeys.emplace_back(std::string(key), wildcard.Type, value, wildcard.IsEncrypted, false,
                                    wildcard.CancelRead, true, false);
    }
    RecordWildcardKey(table.TableName, key);
    return *table.GetKeyValue(key);
}

// Adding key3 to table1 turns "table1*key1~key2" into "table1*key1~key2~key3"; a table not yet
// listed gets an entry of its own, such as "table2*key3". The registry is saved only if it
// changed.
void CloudSaving::RecordWildcardKey(std::string_view tableName, std::string_view key) {
    const std::string registry = Saves()->Load(WILDCARD_KEYS_SAVE_KEY, "");
    std::vector<std::string> entries = Engine::Strings::Split(registry, '|', Engine::Strings::Empty::Remove);
    bool isListed = false;
    bool hasTable = false;
    for (std::string& entry : entries) {
        const std::vector<std::string> parts = Engine::Strings::Split(entry, '*');
        if (parts.size() != 2 || parts[0] != tableName) continue;
        hasTable = true;
        const std::vector<std::string> keys = Engine::Strings::Split(parts[1], '~');
        if (std::ranges::find(keys, key) != keys.end()) {
            isListed = true;
        } else {
            entry += "~" + std::string(key);
        }
        break;
    }
    if (isListed) return;
    if (!hasTable) entries.push_back(std::string(tableName) + "*" + std::string(key));
    Saves()->Save(WILDCARD_KEYS_SAVE_KEY, Engine::Strings::Join(entries, "|"));
}

// A table has at most one queued record and a key at most one entry in it, so a newer value
// replaces the waiting one and doesn't count towards the batch again. Saving 7, 8 and 9 before a
// send uploads just 9 and raises the count by 1.
void CloudSaving::AddUpdateRequest(std::string_view key, const Engine::Value& value, const std::string& tableName,
                                   const TableKey::KeyValue& declared, bool countsTowardsBatch) {
    TableKey* queued = Queued(tableName);
    if (TableKey::KeyValue* entry = queued ? queued->GetKeyValue(key) : nullptr) {
        if (!entry->ForceSend && !entry->Undeclared && entry->Value.ToString() == value.ToString()) return;
        entry->Value = value;
        return;
    }
    if (!queued) {
        m_KeysToSend.push_back(TableKey{tableName, {}});
        queued = &m_KeysToSend.back();
    }
    TableKey::KeyValue copy = declared;
    copy.Value = value;
    queued->SaveKeys.push_back(std::move(copy));
    // Saved before a request goes out, so if the application ends first,
    // SendLastSessionChangedValues finds the flag at the next start and queues the value again.
    Saves()->Save(IsSentKey(key), false);
    Detavix::LogFormat(kTag,
                       "-CloudSaving- Key is different, marking for upload. Key: {0} from value: {1} to value: {2} "
                       "force send: {3}",
                       key, declared.Value.IsNull() ? std::string("null") : declared.Value.ToString(), value.ToString(),
                       declared.ForceSend ? "True" : "False");
    // Before validation, a local change to a CancelRead key puts a force sync in the place of the
    // first read. OnValidated starts it once it finds the request in the save file.
    if (!m_UserIsValidated && declared.CancelRead && !IsReadComplete()) {
        Detavix::Log(kTag,
                     "-CloudSaving- A request has been made and a read will no longer occur. A force sync of data has "
                     "been requested. A force sync will not occur if the user is new.");
        Saves()->Save(READ_HAS_OCCURRED_SAVE_KEY, true);
        Saves()->Save(FORCE_SYNC_REQUESTED_SAVE_KEY, true);
    }
    // Entries that OnUpdateFailed puts back aren't counted. With a limit of 5, five of them would
    // otherwise start the next send at once and could repeat the failure in a loop.
    if (countsTowardsBatch) SetCurrentBatchCount(m_CurrentBatchCount + 1);
}

void CloudSaving::RemoveExistingRequest(std::string_view key, const std::string& tableName) {
    TableKey* queued = Queued(tableName);
    if (!queued || !queued->ContainsKey(key)) return;
    // Held at 0 because entries put back after a failed update were not counted when they were
    // queued.
    m_CurrentBatchCount = std::max(0, m_CurrentBatchCount - 1);
    // While the value is under way, only its answer tells that the cloud has it.
    if (!UnderWay(tableName, key)) Saves()->Save(IsSentKey(key), true);
    std::erase_if(queued->SaveKeys, [key](const TableKey::KeyValue& entry) { return entry.KeyName == key; });
    if (queued->SaveKeys.empty()) std::erase_if(m_KeysToSend, [&](const TableKey& t) { return &t == queued; });
}

// With the default limit of 5, the fifth new entry starts a send. If SendChangedValues can't send,
// the queue and the count stay as they are, and each further new entry tries again.
void CloudSaving::SetCurrentBatchCount(int count) {
    m_CurrentBatchCount = count;
    if (m_Configuration && m_CurrentBatchCount >= m_Configuration->BatchLimit()) SendChangedValues();
}

// --- Uploads

void CloudSaving::SendChangedValues() {
    if (!m_UserIsValidated) {
        // The continuation brings the send back here after validation. If CanValidate refuses, it
        // is dropped, but the queue stays and the batch timer tries again.
        if (!m_KeysToSend.empty()) ValidateUser([this] { SendChangedValues(); });
        return;
    }
    if (m_ReadingData || !m_IsInternetReachable) {
        Detavix::Log(kTag, std::string("-CloudSaving- Attempted to send changed values but send was cancelled. "
                                       "Details: ") +
                               (m_ReadingData ? "A read is in progress. " : "") +
                               (!m_IsInternetReachable ? "Internet is unreachable." : ""));
        return;
    }
    const std::vector<TableKey> sending = std::exchange(m_KeysToSend, {});
    m_CurrentBatchCount = 0;
    // Answers come in a later frame, when this object may be gone. The weak pointer expires with
    // m_IsAlive, and the callbacks then touch nothing.
    const std::weak_ptr<bool> alive = m_IsAlive;
    for (const TableKey& record : sending) {
        m_SentKeys.push_back(record);
        if (TableKey* declared = Declared(record.TableName)) {
            for (const TableKey::KeyValue& entry : record.SaveKeys) {
                // The force is used up in the declared entry, so later saves are compared by value
                // again. The record keeps its own copy of the flag, which goes back into the queue
                // if the update's values do.
                if (TableKey::KeyValue* known = declared->GetKeyValue(entry.KeyName)) known->ForceSend = false;
            }
        }
        CloudRequest::Update(
            m_Configuration->TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
            m_Configuration->AccountTable(), record,
            [this, alive, record](const TableKey& answer) {
                if (!alive.expired()) OnUpdated(record, answer);
            },
            [this, alive, record](const CloudRequestError& error) {
                if (!alive.expired()) OnUpdateFailed(record, error);
            });
    }
}

// The values confirmed are those sent, not those in the answer. If 7 was sent and 9 was queued
// meanwhile, the declared value becomes 7 and the flag stays false for 9.
void CloudSaving::OnUpdated(const TableKey& sent, const TableKey& answer) {
    const auto holdsAnswer = [&](const TableKey& record) {
        return record.TableName == sent.TableName && std::ranges::all_of(answer.SaveKeys, [&](const auto& entry) {
                   return record.ContainsKey(entry.KeyName);
               });
    };
    if (const auto found = std::ranges::find_if(m_SentKeys, holdsAnswer); found != m_SentKeys.end()) {
        m_SentKeys.erase(found);
    }
    // Only now is the change in the cloud; a newer one queued meanwhile still waits for its own send.
    TableKey* declared = Declared(sent.TableName);
    const TableKey* queued = Queued(sent.TableName);
    for (const TableKey::KeyValue& entry : sent.SaveKeys) {
        if (TableKey::KeyValue* known = declared ? declared->GetKeyValue(entry.KeyName) : nullptr) {
            known->Value = entry.Value;
        }
        if (!queued || !queued->ContainsKey(entry.KeyName)) Saves()->Save(IsSentKey(entry.KeyName), true);
    }
}

void CloudSaving::OnUpdateFailed(const TableKey& sent, const CloudRequestError& error) {
    const auto same = std::ranges::find_if(m_SentKeys, [&](const TableKey& record) {
        return record.TableName == sent.TableName && record.SaveKeys.size() == sent.SaveKeys.size();
    });
    if (same != m_SentKeys.end()) m_SentKeys.erase(same);

    const std::int64_t status = error.ResponseCode();
    // A network error, a too large request and other statuses below 500 put the values back in the
    // queue. A 5xx doesn't, and neither does a reply that couldn't be read, for which both flags
    // are false. Those keys keep a false sent flag, so unless a later update succeeds, the next
    // start queues their saved values.
    bool queuesAgain = error.IsNetworkError();
    if (!queuesAgain && error.IsHttpError()) {
        if (IsTooLarge(status)) {
            Detavix::LogError(kTag, "-CloudSaving- Update error. URI/Payload too long/large.");
            ReportHttpError(error, "update");
            queuesAgain = true;
        } else if (status >= 500 && status <= 599) {
            Saves()->Save(SEND_LOCAL_DATA_ON_LAUNCH_KEY, true);
            ReportHttpError(error, "update");
        } else if (status < 500) {
            queuesAgain = true;
        }
    }
    if (!queuesAgain) return;
    // Back in the queue for the next timed send or the return of the internet, under any newer value.
    for (const TableKey::KeyValue& entry : sent.SaveKeys) {
        const TableKey* queued = Queued(sent.TableName);
        if (queued && queued->ContainsKey(entry.KeyName)) continue;
        AddUpdateRequest(entry.KeyName, entry.Value, sent.TableName, entry, false);
    }
}

void CloudSaving::ReportHttpError(const CloudRequestError& error, std::string_view location) {
    PersistenceReports::Get().EventLogged(
        std::string(TELEMETRY_HTTP_ERROR),
        Engine::Table{{"http_error_code", std::to_string(error.ResponseCode())}, {"location", std::string(location)}});
}

// --- Validation

bool CloudSaving::CanValidate() const {
    // A user without a public id is validated only once cloud saving has been marked active in the
    // save file; the private id is needed in both cases.
    return !m_UserIsValidated && m_ConfigurationFileReceived && m_PersistentDataLoaded && !m_ValidationInProgress &&
           m_Configuration && m_Configuration->Enabled() && !PersistentData::PrivateId().empty() &&
           (!PersistentData::PublicId().empty() || Saves()->Load(CLOUD_SAVING_ACTIVE_SAVE_KEY, false));
}

void CloudSaving::ValidateUser(std::function<void()> continuation) {
    m_ValidationAttempt.left = -1.0f;
    if (!CanValidate()) return;
    m_ValidationInProgress = true;
    const std::weak_ptr<bool> alive = m_IsAlive;
    CloudRequest::Validate(
        m_Configuration->TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
        m_Configuration->AccountTable(), m_Configuration->DistributeNewIDs(),
        [this, alive, continuation](const std::string& reply) {
            if (!alive.expired()) OnValidated(reply, continuation);
        },
        [this, alive, continuation](const CloudRequestError& error) {
            if (!alive.expired()) OnValidationFailed(error, continuation);
        });
}

void CloudSaving::OnValidated(const std::string& reply, const std::function<void()>& continuation) {
    // An answer that arrives while the internet counts as unreachable is handled as a network
    // error, whatever it says. OnValidationFailed then waits for the internet's return and not for
    // a timer.
    if (!m_IsInternetReachable) {
        OnValidationFailed(CloudRequestError("Unreachable Internet", true, false, 200, std::nullopt), continuation);
        return;
    }
    if (reply.empty()) {
        if (continuation) continuation();
        return;
    }
    m_ValidationInProgress = false;
    m_UserIsValidated = true;

    // Three ways lead on from here. An id that differs from the stored one requests a sync and
    // gets no first read, so the local values go up. A known id that hasn't been read starts
    // ReadCloudData and leaves a requested sync in the save file. A known id that has been read
    // syncs only if that was requested.
    const bool isNewId = reply != PersistentData::PublicId();
    const std::string masked = PersistentData::Masked(PersistentData::PrivateId());
    if (isNewId) {
        Saves()->Save(FORCE_SYNC_REQUESTED_SAVE_KEY, true);
        PersistentData::SavePublicId(reply);
        Detavix::Log(kTag, "-CloudSaving- User ID is new: " + reply + " Matching private ID is: " + masked);
        Saves()->Save(READ_HAS_OCCURRED_SAVE_KEY, true);
    } else {
        Detavix::Log(kTag, "-CloudSaving- User ID is NOT new: " + reply + " Matching private ID is: " + masked);
        if (!IsReadComplete()) {
            ReadCloudData();
            if (continuation) continuation();
            return;
        }
    }
    if (Saves()->Load(FORCE_SYNC_REQUESTED_SAVE_KEY, false)) {
        PersistenceReports::Get().EventLogged(std::string(TELEMETRY_READ_CANCELLED), {});
        Saves()->Save(FORCE_SYNC_REQUESTED_SAVE_KEY, false);
        ForceSyncLocalData(isNewId, !isNewId);
    }
    if (continuation) continuation();
}

void CloudSaving::OnValidationFailed(const CloudRequestError& error, const std::function<void()>& continuation) {
    m_ValidationInProgress = false;
    const std::int64_t status = error.ResponseCode();
    // The continuation is kept with the retry, so that a send waiting for validation still happens
    // afterwards. A 5xx starts no timer; the next attempt can come from SendChangedValues, when
    // the batch time is over and something is queued.
    if (error.IsNetworkError()) {
        m_ValidationRetryContinuation = continuation;
        if (m_IsInternetReachable) {
            StartRequestAttemptTimer(m_ValidationAttempt);
        } else {
            m_ValidateUserOnInternetReturn = true;
        }
    } else if (error.IsHttpError()) {
        if (status >= 500 && status <= 599) {
            m_SendLocalDataOnLaunch = true;
            Saves()->Save(SEND_LOCAL_DATA_ON_LAUNCH_KEY, true);
            ReportHttpError(error, "validation");
        } else if (status < 500) {
            if (IsTooLarge(status)) {
                Detavix::LogError(kTag, "-CloudSaving- Validation user error. URI/Payload too long/large.");
                ReportHttpError(error, "validation");
            }
            m_ValidationRetryContinuation = continuation;
            StartRequestAttemptTimer(m_ValidationAttempt);
        }
    }
}

void CloudSaving::StartRequestAttemptTimer(RetryTimer& timer) {
    // A timer that already runs is left alone, so several tables failing together lengthen the
    // wait once. Otherwise each new wait is TIME_BETWEEN_REQUEST_ATTEMPTS longer than the last, up
    // to MAX_REQUEST_ATTEMPT_TIME.
    if (timer.left >= 0.0f) return;
    timer.delay = std::min(timer.delay + TIME_BETWEEN_REQUEST_ATTEMPTS, MAX_REQUEST_ATTEMPT_TIME);
    timer.left = timer.delay;
}

// --- The first read

bool CloudSaving::IsReadComplete() {
    return CloudRead::IsReadComplete();
}

void CloudSaving::ReadComplete(const Engine::Action<>& callback) {
    CloudRead::WhenReadComplete(callback);
}

void CloudSaving::ReadCloudData() {
    m_ReadAttempt.left = -1.0f;
    if (m_ReadingData) return;
    // While this is set, SendChangedValues holds uploads back, so replies are compared with a
    // queue that can't leave in between.
    m_ReadingData = true;
    // Decides which side wins in this read: with the flag, ApplyLocalValues queues local values
    // over the replies, and without it ApplyCloudValues stores the replies.
    m_ReadUsesLocalData = std::exchange(m_SendLocalDataOnLaunch, false);
    if (m_ReadUsesLocalData) Saves()->Save(SEND_LOCAL_DATA_ON_LAUNCH_KEY, false);

    m_TablesLeftToRead = static_cast<int>(m_Tables.size());
    // Without tables no reply would come to finish the read. FinishTableRead counts 0 down to -1,
    // which is not above 0, and marks it complete.
    if (m_Tables.empty()) {
        FinishTableRead();
        return;
    }
    const std::weak_ptr<bool> alive = m_IsAlive;
    for (const TableKey& table : m_Tables) {
        Detavix::Log(kTag, "-CloudSaving- Read being performed for table: " + table.TableName);
        CloudRequest::Read(
            m_Configuration->TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
            m_Configuration->AccountTable(), TableKey{table.TableName, {}},
            [this, alive](const TableKey& reply) {
                if (alive.expired()) return;
                if (!m_IsInternetReachable) {
                    OnReadFailed(CloudRequestError("Unreachable Internet", true, false, 200, reply));
                } else if (m_ReadUsesLocalData) {
                    ApplyLocalValues(reply);
                } else {
                    ApplyCloudValues(reply);
                }
            },
            [this, alive](const CloudRequestError& error) {
                if (!alive.expired()) OnReadFailed(error);
            });
    }
}

// The order of the passes matters. Types and texts are settled first, then the reply's values
// become the declared ones, then they are weighed against the queue, and only what is left is
// saved to disk.
void CloudSaving::ApplyCloudValues(TableKey reply) {
    TableKey* declared = Declared(reply.TableName);
    for (TableKey::KeyValue& entry : reply.SaveKeys) {
        if (!declared) break;
        // An entry that matches neither a declared key nor a pattern stays UNKNOWN, and the last
        // loop stores nothing for that type.
        const bool isUntyped = entry.Type == "UNKNOWN";
        if (const TableKey::KeyValue* known = declared->GetKeyValue(entry.KeyName)) {
            if (isUntyped) entry.Type = known->Type;
        } else if (const TableKey::KeyValue* wildcard = declared->GetWildcardKeyValue(entry.KeyName)) {
            // A key that another device made from a pattern becomes one of this table here too.
            if (isUntyped) entry.Type = wildcard->Type;
            entry.IsEncrypted = wildcard->IsEncrypted;
            entry.CancelRead = wildcard->CancelRead;
            const TableKey::KeyValue copy = *wildcard;
            SaveWildcardKey(*declared, copy, entry.KeyName, entry.Value);
        }
        // The request decodes only the texts that the server typed; these travelled as bytes too.
        if (isUntyped && entry.Type == "STRING") {
            const auto text = CloudRequest::DeserializeByteString(entry.Value.ToString());
            if (text) {
                entry.Value = *text;
            } else {
                Detavix::LogError(kTag, "-CloudSaving- The value of the key " + entry.KeyName + " is not Base64.");
                entry.Type = "UNKNOWN";
            }
        }
    }
    Detavix::Log(kTag, "-CloudSaving- Read received a table key with values: " + reply.ToString());
    if (declared) {
        for (const TableKey::KeyValue& entry : reply.SaveKeys) {
            if (TableKey::KeyValue* known = declared->GetKeyValue(entry.KeyName)) known->Value = entry.Value;
        }
    }
    const auto isQueued = [this, &reply](const std::string& key) {
        const TableKey* queued = Queued(reply.TableName);
        return queued && queued->ContainsKey(key);
    };

    Detavix::Log(kTag, "-CloudSaving- Saving cloud data to disk from table: " + reply.ToString());
    if (TableKey* queued = Queued(reply.TableName)) {
        // Both loops run backwards, so that an erased index leaves the ones still to come in
        // place. If 7 is queued without force and the reply says 7, the request is dropped and
        // flagged as sent; if it says 5, the reply's entry is dropped and 7 waits for its upload.
        for (int q = static_cast<int>(queued->SaveKeys.size()) - 1; q >= 0; --q) {
            const TableKey::KeyValue local = queued->SaveKeys[q];
            for (int r = static_cast<int>(reply.SaveKeys.size()) - 1; r >= 0; --r) {
                if (reply.SaveKeys[r].KeyName != local.KeyName) continue;
                if (local.ForceSend || local.Undeclared ||
                    local.Value.ToString() != reply.SaveKeys[r].Value.ToString()) {
                    // The local change wins, and stays queued and unsent.
                    reply.SaveKeys.erase(reply.SaveKeys.begin() + r);
                } else {
                    Saves()->Save(IsSentKey(local.KeyName), true);
                    queued->SaveKeys.erase(queued->SaveKeys.begin() + q);
                    m_CurrentBatchCount = std::max(0, m_CurrentBatchCount - 1);
                }
                break;
            }
        }
        if (queued->SaveKeys.empty()) {
            const std::string name = reply.TableName;
            std::erase_if(m_KeysToSend, [&](const TableKey& t) { return t.TableName == name; });
        }
    }

    const Engine::Ref<SaveManager> saves = Saves();
    for (const TableKey::KeyValue& entry : reply.SaveKeys) {
        if (isQueued(entry.KeyName)) continue;
        // Declared before the store, so that change detection finds the cloud's value and queues nothing.
        if (TableKey::KeyValue* known = declared ? declared->GetKeyValue(entry.KeyName) : nullptr) {
            known->Undeclared = false;
        }
        if (entry.IsEncrypted && !saves->ContainsEncryptedKey(entry.KeyName)) saves->AddEncryptedKey(entry.KeyName);
        const std::string text = entry.Value.ToString();
        if (entry.Type == "INT") {
            if (const std::optional<int> value = ReadInt(text)) saves->Save(entry.KeyName, *value);
        } else if (entry.Type == "FLOAT") {
            if (const std::optional<float> value = ReadFloat(text)) saves->Save(entry.KeyName, *value);
        } else if (entry.Type == "STRING") {
            saves->Save(entry.KeyName, text);
        }
    }
    FinishTableRead();
}

void CloudSaving::ApplyLocalValues(const TableKey& reply) {
    Detavix::Log(kTag, "-CloudSaving- Read UseLocalData received a table key with values: " + reply.ToString());
    if (TableKey* declared = Declared(reply.TableName)) {
        for (const TableKey::KeyValue& entry : reply.SaveKeys) {
            TableKey::KeyValue* known = declared->GetKeyValue(entry.KeyName);
            // Only values that differ from the cloud's are queued, and m_ReadingData keeps them
            // waiting until the last table is finished.
            if (!known || !known->IsDifferent(entry.Value)) continue;
            const TableKey::KeyValue copy = *known;
            AddUpdateRequest(copy.KeyName, copy.Value, declared->TableName, copy);
        }
    }
    FinishTableRead();
}

void CloudSaving::OnReadFailed(const CloudRequestError& error) {
    const std::int64_t status = error.ResponseCode();
    if (error.IsNetworkError()) {
        if (m_IsInternetReachable) {
            StartRequestAttemptTimer(m_ReadAttempt);
        } else {
            m_ReadUserDataOnInternetReturn = true;
        }
    } else if (error.IsHttpError()) {
        if (status >= 500 && status <= 599) {
            m_SendLocalDataOnLaunch = true;
            Saves()->Save(SEND_LOCAL_DATA_ON_LAUNCH_KEY, true);
            ReportHttpError(error, "read");
        } else if (IsTooLarge(status)) {
            Detavix::LogError(
                kTag, "-CloudSaving- Read error. URI/Payload too long/large. Error code: " + std::to_string(status));
            ReportHttpError(error, "read");
        } else if (status < 500) {
            StartRequestAttemptTimer(m_ReadAttempt);
        }
    }
    // Not read: the first read stays pending for a retry or the next start.
    m_TablesLeftToRead = 0;
    // With both reset, a late reply for another table can't complete the failed read, as long as
    // no new one has begun: FinishTableRead takes 0 to -1 and stops because m_ReadingData is
    // false.
    m_ReadingData = false;
}

void CloudSaving::FinishTableRead() {
    // With three tables, the first two replies take the count to 2 and 1 and return; the third
    // takes it to 0 and goes on.
    if (--m_TablesLeftToRead > 0 || !m_ReadingData) return;
    // The first read is done only once every table's reply has been applied.
    m_ReadingData = false;
    CloudRead::MarkReadComplete();
}

// OnValidated passes true and false for a new id, which pushes at once, and false and true for a
// known one, which first reads each table. Replies come one by one, and each pushes the keys of
// its own table.
void CloudSaving::ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData) {
    Detavix::LogFormat(kTag,
                       "-CloudSaving- Forcing a sync of local data to the cloud. sendExistingLocalData: {0} "
                       "sendExistingRemoteData: {1}",
                       sendExistingLocalData ? "True" : "False", sendExistingRemoteData ? "True" : "False");
    if (!sendExistingRemoteData) {
        Push(std::nullopt, sendExistingLocalData);
        return;
    }
    const std::weak_ptr<bool> alive = m_IsAlive;
    for (const TableKey& table : m_Tables) {
        const std::string name = table.TableName;
        CloudRequest::Read(
            m_Configuration->TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
            m_Configuration->AccountTable(), table,
            [this, alive, sendExistingLocalData](const TableKey& reply) {
                if (!alive.expired()) Push(std::vector<TableKey>{reply}, sendExistingLocalData);
            },
            [this, alive, name, sendExistingLocalData](const CloudRequestError& error) {
                if (alive.expired()) return;
                Detavix::LogError(
                    kTag, "-CloudSaving- An error has occurred when reading data from table: " + name +
                              " during the force sync process. Syncing all local data. Error: " + error.ErrorMessage());
                // Without a reply and with sendExistingLocalData false, as for a known id, Push
                // takes the entries of all tables except the wildcards, not just those of the
                // table that failed.
                Push(std::nullopt, sendExistingLocalData);
            });
    }
}

// Chooses the entries to force up. With a reply, only its key names count, not its values. Without
// one, a true sendExistingLocalData limits the choice to keys in the save file, and false lifts
// that limit.
void CloudSaving::Push(const std::optional<std::vector<TableKey>>& remote, bool sendExistingLocalData) {
    const Engine::Ref<SaveManager> saves = Saves();
    for (TableKey& table : m_Tables) {
        for (TableKey::KeyValue& entry : table.SaveKeys) {
            if (entry.IsWildcard) continue;
            bool taken = false;
            if (remote) {
                taken = std::ranges::any_of(*remote, [&](const TableKey& reply) {
                    return reply.TableName == table.TableName && reply.ContainsKey(entry.KeyName);
                });
            } else {
                taken = !sendExistingLocalData || saves->ContainsKey(entry.KeyName);
            }
            if (!taken) continue;
            entry.ForceSend = true;
            const TableKey* queued = Queued(table.TableName);
            // A queued entry may hold a newer value than entry.Value, and must not be overwritten
            // with that.
            if (queued && queued->ContainsKey(entry.KeyName)) continue;
            const TableKey::KeyValue copy = entry;
            AddUpdateRequest(copy.KeyName, copy.Value, table.TableName, copy);
        }
    }
}

// --- Module

void CloudInitializer::InitializeModule() {
    auto service = std::make_shared<CloudSaving>();
    const bool started = service->Initialize(nullptr, nullptr);
    if (!started) {
        // The service is destroyed on return, and its destructor takes it off the UpdateRunner;
        // only one that started is published.
        OnFailure();
        return;
    }
    Tavix::Core::CoreServices::Set<ICloudSaving>(std::move(service));
    OnSuccess();
}

}  // namespace com::tavix::saving::cloud

ENGINE_CLASS(com::tavix::saving::cloud::CloudConfiguration,
             TavixStudios::Configurations::Filtering::FilterableConfiguration);
ENGINE_CLASS(com::tavix::saving::cloud::CloudKeys, Engine::Asset);
ENGINE_CLASS(com::tavix::saving::cloud::CloudSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(com::tavix::saving::cloud::CloudInitializer,
             Tavix::Initialization::ModuleInitializer<com::tavix::saving::cloud::CloudSettings>);
