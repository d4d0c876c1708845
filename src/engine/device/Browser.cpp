/*
 * Checks an address, records it and, where the platform opens links, passes it to the desktop's
 * opener as a child process. Open is the way in: a refused address is neither recorded nor
 * spawned. The record sits in AppState, and the child is waited for on a thread of its own.
 */
#include "engine/device/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"

extern char** environ;

namespace Engine {
namespace {

struct Record {
    std::vector<std::string> opened;
};

void Spawn(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    // These pointers lead into the caller's strings, so the command must outlive the spawn. The
    // null after them marks the end of the array.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        Log::Error("The browser could not be started ({}).", failure);
        return;
    }
    // The opener returns as soon as the browser has the page; reap it without holding up the frame.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace

bool Browser::IsOpenable(std::string_view url) {
    const size_t colon = url.find(':');
    // Something must follow the colon: "mailto:" has it at 6 and a size of 7, so 6 + 1 >= 7
    // refuses it.
    if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
    const std::string scheme = Strings::ToLower(url.substr(0, colon));
    if (scheme != "https" && scheme != "http" && scheme != "mailto") return false;
    return url.find_first_of("\r\n", colon) == std::string_view::npos;
}

std::vector<std::string> Browser::CommandFor(std::string_view url) {
    return {"xdg-open", std::string(url)};
}

bool Browser::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Error("This address is not one for the browser: \"{}\".", url);
        return false;
    }
    // Recorded before the spawn, so an address stays in the list even if the opener fails to
    // start.
    AppState<Record>().opened.emplace_back(url);
    if (Platform::Current().opensLinks) Spawn(CommandFor(url));
    return true;
}

const std::vector<std::string>& Browser::Opened() {
    return AppState<Record>().opened;
}

}  // namespace Engine
