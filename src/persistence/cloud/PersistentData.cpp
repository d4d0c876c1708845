/*
 * Holds the installation's two ids in one shared state, makes a private id where none is stored,
 * and passes small strings through to SaveManager. LoadData queues its callback, lets
 * MoveFromOlderStorage look for a private id, falls back to PrivateIdLoaded, then reads the public
 * id and finishes in EndLoad, which runs the queue. All of this happens within the one call, so
 * the flags serve to stop re-entry and to hold callbacks back until both ids are settled.
 */
#include "persistence/cloud/PersistentData.h"

#include <vector>

#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"
#include "engine/base/Guid.h"
#include "engine/base/Strings.h"
#include "engine/base/Value.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/SaveManager.h"

namespace com::tavix::saving::cloud::PersistentData {
namespace {

constexpr std::string_view kTag = "CloudSaving";

struct State {
    std::string privateId;
    std::string publicId;
    bool privateIdLoadInProgress = false;
    bool publicIdLoadInProgress = false;
    std::vector<Engine::Action<>> loadComplete;
    bool isLoaded = false;
    bool isLoading = false;
    bool newPrivateId = false;
};

State& Current() {
    return Engine::AppState<State>();
}

// Runs the waiting callbacks once no part of the load is pending. PrivateIdLoaded calls it too,
// but LoadData still has isLoading set then, so that call returns at once and nobody is called
// before the public id has been read.
void EndLoad() {
    State& state = Current();
    if (state.isLoading || state.privateIdLoadInProgress || state.publicIdLoadInProgress) return;
    state.isLoaded = true;
    // The queue is emptied before the first callback runs. A callback that calls LoadData again
    // adds to the fresh queue, which is drained there, so this loop is not disturbed and nothing
    // runs twice.
    const std::vector<Engine::Action<>> waiting = std::exchange(state.loadComplete, {});
    for (const Engine::Action<>& callback : waiting) {
        if (callback) callback();
    }
}

void PrivateIdLoaded(std::string value) {
    State& state = Current();
    state.privateId = std::move(value);
    if (state.privateId.empty()) {
        state.newPrivateId = true;
        state.privateId = Engine::Strings::ToLower(Engine::Guid::NewGuid().ToString());
        // Saved at once, because an id held only in memory would be replaced by a different one at
        // the next start.
        SaveString(PRIVATE_SAVE_KEY, state.privateId);
    }
    Detavix::Log(kTag, "-CloudSaving- Loaded Private ID is: " + Masked(state.privateId));
    state.privateIdLoadInProgress = false;
    EndLoad();
}

/// Earlier versions kept the id as a secure key, or only in the maker network's record.
void MoveFromOlderStorage() {
    State& state = Current();
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    if (saves->ContainsEncryptedKey(PRIVATE_SAVE_KEY)) {
        saves->AddEncryptedKey(PRIVATE_SAVE_KEY);
        const std::string id = saves->Load(PRIVATE_SAVE_KEY, "");
        // The value is read before this removal and written back after it. Both forms share one
        // key, so removing last could delete the entry just saved.
        saves->Remove(PRIVATE_SAVE_KEY);
        if (!id.empty()) {
            Detavix::Log(kTag, "-CloudSaving- Loaded Private ID *FROM OLD SOURCE* is: " + Masked(id));
            SaveString(PRIVATE_SAVE_KEY, id);
            state.privateId = id;
        }
    }
    if (!state.privateId.empty()) return;
    if (std::string id = saves->Load(PRIVATE_SAVE_KEY, ""); !id.empty()) {
        state.privateId = std::move(id);
        return;
    }
    // The last place to look is a JSON record stored as one string. Text that does not decode to a
    // table counts as no id, and the record itself is left as it was.
    const Engine::Value record =
        TavixStudios::JsonUtilities::TavixJson::jsonDecode(saves->Load(std::string_view("TavixNetwork"), ""));
    const Engine::Table* table = record.TryAs<Engine::Table>();
    const std::string id = table ? table->Get<std::string>("TavixID", "") : "";
    if (id.empty()) return;
    Detavix::Log(kTag,
                 "-CloudSaving- Detected Tavix Network persistent data hashtable. Moving the private id to key-value "
                 "storage separate from the hashtable.");
    SaveString(PRIVATE_SAVE_KEY, id);
    state.privateId = id;
}

}  // namespace

void LoadData(const Engine::Action<>& loadComplete) {
    State& state = Current();
    state.loadComplete.push_back(loadComplete);
    if (state.isLoaded) {
        EndLoad();
        return;
    }
    if (state.isLoading) return;
    state.isLoading = true;
    MoveFromOlderStorage();
    if (state.privateId.empty()) {
        state.privateIdLoadInProgress = true;
        PrivateIdLoaded(SaveManager::Instance()->Load(PRIVATE_SAVE_KEY, ""));
    } else {
        Detavix::Log(kTag, "-CloudSaving- Loaded Private ID is: " + Masked(state.privateId));
    }
    // A public id set through SavePublicId before the first load is kept and not read again.
    if (state.publicId.empty()) {
        state.publicIdLoadInProgress = true;
        state.publicId = SaveManager::Instance()->Load(PUBLIC_SAVE_KEY, "");
        state.publicIdLoadInProgress = false;
        if (!state.publicId.empty()) Detavix::Log(kTag, "-CloudSaving- Loaded Public ID is: " + state.publicId);
    }
    state.isLoading = false;
    EndLoad();
}

const std::string& PrivateId() {
    return Current().privateId;
}

const std::string& PublicId() {
    return Current().publicId;
}

bool NewPrivateId() {
    return Current().newPrivateId;
}

bool IsLoadInProgress() {
    const State& state = Current();
    return state.isLoading || state.privateIdLoadInProgress || state.publicIdLoadInProgress;
}

bool IsLoaded() {
    return Current().isLoaded;
}

void SavePublicId(std::string_view value) {
    Current().publicId = value;
    SaveString(PUBLIC_SAVE_KEY, value);
}

void LoadString(std::string_view key, const Engine::Action<const std::string&>& loaded) {
    if (!loaded) return;
    loaded(SaveManager::Instance()->Load(key, ""));
}

void SaveString(std::string_view key, std::string_view value) {
    SaveManager::Instance()->Save(key, value);
}

void Remove(std::string_view key) {
    SaveManager::Instance()->Remove(key);
}

std::string Masked(std::string_view id) {
    // Without this branch an id of four characters would be shown whole, and for a shorter one the
    // unsigned size() - 4 would wrap to a huge count. "abcdef12" goes past it and becomes
    // "abcd****".
    if (id.size() <= 4) return std::string(id.size(), '*');
    return std::string(id.substr(0, 4)) + std::string(id.size() - 4, '*');
}

}  // namespace com::tavix::saving::cloud::PersistentData
