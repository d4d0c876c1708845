#include "services/advertising/services/AdService.h"

#include "engine/base/AppState.h"

namespace Tavix::Advertisements {
namespace {

struct QueueState {
    std::deque<AdRequest> requests;
};

std::deque<AdRequest>& Requests() {
    return Engine::AppState<QueueState>().requests;
}

}  // namespace

void AdRequestQueue::Add(AdRequest request) {
    Requests().push_back(std::move(request));
}

std::optional<AdRequest> AdRequestQueue::Get() {
    if (Requests().empty()) return std::nullopt;
    AdRequest request = std::move(Requests().front());
    Requests().pop_front();
    return request;
}

int AdRequestQueue::Count() {
    return static_cast<int>(Requests().size());
}

void AdRequestQueue::Clear() {
    Requests().clear();
}

}  // namespace Tavix::Advertisements
