#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace Services {

/// The store, as far as the game's desktop build can reach one: GET /store/apps/details?id=PACKAGE&utm_campaign=...
/// answers with the frame content/served/content/store/page.html filled from PACKAGE.app, whose "key=value" lines
/// fill the frame's "{{key}}" places; "{{utm_campaign}}", "{{utm_medium}}" and "{{utm_source}}" become the
/// request's tracking values. Every value is HTML-escaped. An unknown or malformed id gets a 404 page.
class StorePages {
public:
    explicit StorePages(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    void Mount(httplib::Server& server) const;

    /// The page for the id, or empty when there is none. Only letters, digits, '.' and '_' make an id.
    std::string Page(const std::string& id, const std::string& campaign, const std::string& medium,
                     const std::string& source) const;

private:
    std::filesystem::path m_Folder;
};

}  // namespace Services
