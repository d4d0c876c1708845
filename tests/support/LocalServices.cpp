/*
 * Runs the services program as a child process and switches its faults over HTTP. The constructor
 * spawns it, waits for its state file and reads the server addresses from there; the fault setters
 * post to those addresses, so they work only once construction has succeeded. The destructor ends
 * the child and reaps it before the temporary folder is removed.
 */
#include "support/LocalServices.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void SetFault(const std::string& address, const std::string& fault) {
    // The search starts behind the scheme's own slashes, so the cut falls at the first slash of
    // the path. With no path, find gives npos and the whole address is kept.
    const std::string base = address.substr(0, address.find('/', std::string("http://").size()));
    httplib::Client client(base);
    const auto reply = client.Post("/control?fault=" + fault);
    // The reply is null when the request itself failed, so it is tested before its status is read.
    if (!reply || reply->status != 200) throw std::runtime_error("The services refused the fault " + fault + ".");
}

}  // namespace

LocalServices::LocalServices(const std::string& served) {
    // Looks beside the running test program, through Linux's link to it, so the working directory
    // does not matter.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "services";
    const std::string state = m_Folder.Path() + "/services.state";
    const std::string data = m_Folder.Path() + "/data";
    // Holds bare pointers into the strings above and into served, which must stay alive and
    // unchanged until the spawn.
    std::vector<const char*> arguments{program.c_str(), "--state",    state.c_str(),
                                       "--data",        data.c_str(), "--watch-parent"};
    if (!served.empty()) arguments.insert(arguments.end(), {"--served", served.c_str()});
    // The argument list has to end with a null pointer.
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // Only standard output is silenced; what the child writes to standard error still shows among
    // the test's output.
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    // posix_spawn returns an error number instead of setting errno, and takes the path as it is,
    // without searching PATH.
    const int spawned =
        posix_spawn(&process, program.c_str(), &streams, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (spawned != 0) throw std::runtime_error("build/bin/services could not be started.");
    m_Process = process;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The state file is the sign that the services are up. It is polled every 10 ms for up to 20
    // seconds, and a child that has already exited ends the wait early.
    while (!std::filesystem::exists(state)) {
        int status = 0;
        if (waitpid(m_Process, &status, WNOHANG) == m_Process || std::chrono::steady_clock::now() > deadline) {
            m_Process = -1;
            throw std::runtime_error("build/bin/services did not start.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_Addresses = Engine::ServiceAddresses::ReadStateFile(state);
}

LocalServices::~LocalServices() {
    // The guard matters because kill gives such numbers another meaning: -1 would signal every
    // process the user may signal, and 0 the test's own process group.
    if (m_Process <= 0) return;
    kill(m_Process, SIGTERM);
    int status = 0;
    // Waiting leaves no zombie and makes sure that the child no longer uses the data folder when
    // the members are destroyed.
    waitpid(m_Process, &status, 0);
}

void LocalServices::SetDataFault(const std::string& fault) const {
    SetFault(m_Addresses.dataServer, fault);
}

void LocalServices::SetContentFault(const std::string& fault) const {
    SetFault(m_Addresses.contentServer, fault);
}

void LocalServices::SetCloudFault(const std::string& fault) const {
    SetFault(m_Addresses.cloudServer, fault);
}

void LocalServices::SetAnalyticsFault(const std::string& fault) const {
    SetFault(m_Addresses.analytics, fault);
}
