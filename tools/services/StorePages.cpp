/*
 * Builds a store page from two files and serves it over HTTP. Mount's handler passes the query's
 * values to Page, which reads the frame and the app's file afresh on each call with a well-formed
 * id. An empty string is Page's sign of failure, which the handler turns into the 404. The handler
 * keeps a pointer to this object, so the object must outlive the server's use of it.
 */
#include "StorePages.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <httplib.h>

namespace Services {
namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// The search goes on behind the inserted text, so a value that contains its own placeholder cannot
// keep the loop running. The searched text must not be empty, since that would match without end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A slash is not allowed, so the id cannot name another folder: "com.example.app" passes, "a/b"
// and "a..b" do not. The unsigned parameter keeps std::isalnum defined for bytes above 127.
bool IsPackageName(const std::string& id) {
    return !id.empty() && id.size() <= 200 && id.front() != '.' && id.find("..") == std::string::npos &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
}

}  // namespace

std::string StorePages::Page(const std::string& id, const std::string& campaign, const std::string& medium,
                             const std::string& source) const {
    // The id names a file: nothing but a package name may reach the folder.
    if (!IsPackageName(id)) return {};
    // Every app's page is the one frame, filled from the app's own "key=value" lines.
    std::ifstream app(m_Folder / (id + ".app"), std::ios::binary);
    std::ifstream frame(m_Folder / "page.html", std::ios::binary);
    if (!app || !frame) return {};
    std::stringstream text;
    text << frame.rdbuf();
    std::string page = text.str();
    for (std::string line; std::getline(app, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first '=' splits, so "title=a=b" puts "a=b" into {{title}}. Lines without one, or
        // with nothing before it, are skipped.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        ReplaceAll(page, "{{" + line.substr(0, equals) + "}}", Escaped(line.substr(equals + 1)));
    }
    // These come after the app's lines, so an app line with one of these keys wins over the
    // request.
    ReplaceAll(page, "{{utm_campaign}}", Escaped(campaign));
    ReplaceAll(page, "{{utm_medium}}", Escaped(medium));
    ReplaceAll(page, "{{utm_source}}", Escaped(source));
    return page;
}

void StorePages::Mount(httplib::Server& server) const {
    server.Get("/store/apps/details", [this](const httplib::Request& request, httplib::Response& response) {
        const auto value = [&request](const char* key) {
            return request.has_param(key) ? request.get_param_value(key) : std::string();
        };
        const std::string page = Page(value("id"), value("utm_campaign"), value("utm_medium"), value("utm_source"));
        if (page.empty()) {
            response.status = 404;
            response.set_content("<!doctype html><title>Not found</title><p>This app is not in the store.</p>",
                                 "text/html; charset=utf-8");
            return;
        }
        response.set_content(page, "text/html; charset=utf-8");
    });
}

}  // namespace Services
