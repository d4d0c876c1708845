#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace TavixStudios::Configurations::JSON {

/// Addresses by key, read from a document's object such as {"DEFAULT": "...", "fr": "..."}. The subclass names the
/// key that fits the running device; "DEFAULT" stands in for it, and after that the empty text.
class UrlMap {
public:
    static constexpr std::string_view DEFAULT_KEY = "DEFAULT";
    static constexpr std::string_view DEFAULT_URL = "";

    UrlMap() = default;
    explicit UrlMap(const Engine::Table& table) { Load(table); }
    virtual ~UrlMap() = default;

    /// Replaces every entry. Members whose name or address is empty, or not a text, are left out.
    void Load(const Engine::Table* table);
    void Load(const Engine::Table& table) { Load(&table); }

    std::string Url() const { return GetUrl(); }
    std::string GetUrl() const;
    /// Exactly that key's address, with no fallback.
    std::optional<std::string> GetValue(std::string_view key) const;
    const Engine::OrderedMap<std::string, std::string>& Entries() const { return m_UrlMap; }

protected:
    virtual std::string GetKey() const = 0;

    Engine::OrderedMap<std::string, std::string> m_UrlMap;
};

/// Keyed by the whole identifier of the current locale: "fr-CA" does not find "fr".
class LocalizedUrl final : public UrlMap {
protected:
    std::string GetKey() const override;
};

/// Keyed by the store that the build is for.
class PlatformSpecificUrl final : public UrlMap {
public:
    static constexpr std::string_view PLATFORM_KEY = "GOOGLEPLAY";

    PlatformSpecificUrl() = default;
    explicit PlatformSpecificUrl(const Engine::Table& table) : UrlMap(table) {}

protected:
    std::string GetKey() const override { return std::string(PLATFORM_KEY); }
};

/// A named list from a document, such as {"Name": "Cars", "Entries": [...]}.
class TitledList {
public:
    TitledList(std::optional<std::string> name, std::optional<Engine::List> entries)
        : m_Name(std::move(name).value_or("")), m_Entries(std::move(entries).value_or(Engine::List())) {}
    /// A name that is not a text reads as empty, and entries that are not a list as none.
    explicit TitledList(const Engine::Table& table) : m_Name(table.Get("Name").AsOr<std::string>()) {
        if (const Engine::List* entries = table.Get("Entries").TryAs<Engine::List>()) m_Entries = *entries;
    }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::optional<Engine::List>& Entries() const { return m_Entries; }
    void SetEntries(std::optional<Engine::List> entries) { m_Entries = std::move(entries); }

private:
    std::string m_Name;
    std::optional<Engine::List> m_Entries;
};

}  // namespace TavixStudios::Configurations::JSON
