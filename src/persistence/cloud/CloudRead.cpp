/*
 * Keeps the fact of the first cloud read in the save file and the callbacks that wait for it in
 * memory.
 */
#include "persistence/cloud/CloudRead.h"

#include "persistence/save/SaveManager.h"

namespace CloudRead {
namespace {

constexpr std::string_view kHasOccurredKey = "CloudSaveReadHasOccurred";

struct Waiting {
    Engine::Event<> callbacks;
};

}  // namespace

bool IsReadComplete() {
    return !SaveManager::IsInstanceNull() && SaveManager::Instance()->Load(kHasOccurredKey, false);
}

void WhenReadComplete(const Engine::Action<>& callback) {
    if (IsReadComplete()) {
        callback();
    } else {
        Engine::AppState<Waiting>().callbacks.Add(callback);
    }
}

void MarkReadComplete() {
    // Saved before the raise, so that a callback asking WhenReadComplete again is called at once.
    SaveManager::Instance()->Save(kHasOccurredKey, true);
    std::exchange(Engine::AppState<Waiting>().callbacks, {}).Raise();
}

}  // namespace CloudRead
