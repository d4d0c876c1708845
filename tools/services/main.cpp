// The game's remote services on the loopback address: the data server, the content server, the cloud account server,
// the analytics service and the time server. Each listens on a free port; the addresses and the data server's public
// key go to a state file, which the game and its tests read. It runs until SIGTERM or SIGINT, or, with
// --watch-parent, until the process that started it ends, and then removes the state file.
//
//     services --state FILE [--data DIR] [--served DIR] [--defaults DIR] [--key FILE] [--country CC] [--region NAME]
//     [--watch-parent] services --make-key FILE

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "AnalyticsServer.h"
#include "CloudServer.h"
#include "DataServer.h"
#include "Faults.h"
#include "Signer.h"
#include "StorePages.h"
#include "TimeServer.h"

namespace {

using namespace Services;

struct Options {
    std::string statePath;
    std::filesystem::path dataFolder;
    std::filesystem::path served = SERVED_FOLDER;
    std::filesystem::path defaults = DEFAULTS_FOLDER;
    std::string keyPath = KEY_FILE;
    Location location;
    bool watchesParent = false;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const auto next = [&] {
            if (i + 1 >= argc) throw std::runtime_error(option + " needs a value.");
            return std::string(argv[++i]);
        };
        if (option == "--make-key") {
            Signer::MakeKey(next());
            std::exit(0);
        } else if (option == "--state") {
            options.statePath = next();
        } else if (option == "--data") {
            options.dataFolder = next();
        } else if (option == "--served") {
            options.served = next();
        } else if (option == "--defaults") {
            options.defaults = next();
        } else if (option == "--key") {
            options.keyPath = next();
        } else if (option == "--country") {
            options.location.country = next();
        } else if (option == "--region") {
            options.location.region = next();
        } else if (option == "--watch-parent") {
            options.watchesParent = true;
        } else {
            throw std::runtime_error("Unknown option " + option + ".");
        }
    }
    if (options.statePath.empty()) throw std::runtime_error("Usage: services --state FILE [options]");
    if (options.dataFolder.empty()) {
        options.dataFolder = std::filesystem::absolute(options.statePath).parent_path() / "services-data";
    }
    return options;
}

/// One HTTP listener on a free loopback port, served by a thread of its own.
class Listener {
public:
    explicit Listener(const std::function<void(httplib::Server&)>& mount) {
        // A silenced server holds every request it gets; enough workers stay free for its control requests.
        m_Server.new_task_queue = [] { return new httplib::ThreadPool(REQUEST_WORKERS); };
        mount(m_Server);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        if (m_Port <= 0) throw std::runtime_error("No loopback port could be opened.");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    }
    ~Listener() {
        m_Server.stop();
        m_Thread.join();
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/", m_Port); }

private:
    static constexpr size_t REQUEST_WORKERS = 64;
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

void WriteState(const std::string& path, const std::vector<std::pair<std::string, std::string>>& lines) {
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << "# The local services, while they run. Written by build/bin/services.\n";
        for (const auto& [name, value] : lines) file << name << '=' << value << '\n';
        if (!file.flush()) throw std::runtime_error("The state file " + temporary + " could not be written.");
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = ReadOptions(argc, argv);
    // Each of the many workers would otherwise keep a heap of its own, and those that stream hostile replies for
    // minutes grew the process past 600 MB.
    mallopt(M_ARENA_MAX, 2);
    if (options.watchesParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1) return 0;
    }
    // The listeners' threads must not take the signals that end the process.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    std::filesystem::create_directories(options.dataFolder);
    const Signer signer(options.keyPath);
    DataServer data(options.served, options.defaults, signer, options.location);
    CloudServer cloud(options.dataFolder / "cloud.json");

    const Listener dataListener([&](httplib::Server& server) { data.Mount(server); });
    const StorePages store(options.served / "content" / "store");
    Faults contentFaults;
    const Listener contentListener([&](httplib::Server& server) {
        contentFaults.Mount(server);
        // A fault of the content server touches every file and page it serves.
        server.set_pre_routing_handler([&contentFaults](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/control") return httplib::Server::HandlerResponse::Unhandled;
            if (contentFaults.AnswerHostile(response)) return httplib::Server::HandlerResponse::Handled;
            switch (contentFaults.Current()) {
                case Fault::Silence: contentFaults.WaitWhileSilent(); break;
                case Fault::ServerError:
                    response.status = 500;
                    response.set_content("Internal Server Error", "text/plain");
                    return httplib::Server::HandlerResponse::Handled;
                case Fault::Garbage:
                case Fault::Tamper:
                    response.set_content(std::string("\x89PNG\r\n\x01 not a picture \x02\x03", 24),
                                         "application/octet-stream");
                    return httplib::Server::HandlerResponse::Handled;
                default: break;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        store.Mount(server);
        server.set_mount_point("/", (options.served / "content").string());
        server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("content server", "text/plain");
        });
    });
    const Listener cloudListener([&](httplib::Server& server) { cloud.Mount(server); });
    AnalyticsServer analytics(options.dataFolder / "analytics.log");
    const Listener analyticsListener([&](httplib::Server& server) { analytics.Mount(server); });
    const TimeServer time;

    WriteState(options.statePath, {{"dataServer", dataListener.Address()},
                                   {"contentServer", contentListener.Address()},
                                   {"cloudServer", cloudListener.Address() + "live/login"},
                                   {"analytics", analyticsListener.Address()},
                                   {"timeHost", "127.0.0.1"},
                                   {"timePort", std::to_string(time.Port())},
                                   {"dataServerPublicKey", signer.PublicKeyText()}});
    std::printf("Services ready: data %s, state in %s\n", dataListener.Address().c_str(), options.statePath.c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&ending, &signal);
    data.GetFaults().Release();
    contentFaults.Release();
    cloud.GetFaults().Release();
    analytics.GetFaults().Release();
    std::error_code ignored;
    std::filesystem::remove(options.statePath, ignored);
    // Every request has written what it keeps by now. Waiting for the listeners' threads could hang on a connection
    // that a killed client left open, and whoever started us is waiting for the process to end.
    std::fflush(nullptr);
    std::_Exit(0);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "services: %s\n", failure.what());
    return 1;
}
