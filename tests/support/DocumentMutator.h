#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

/// Breaks what the local services serve, as a faulty server or a careless edit would.
class DocumentMutator {
public:
    explicit DocumentMutator(std::uint32_t seed) : m_Seed(seed), m_Random(seed) {}

    /// Fills `folder` with the served content, one document of which is broken: one of the served folder itself (data
    /// documents, store pages, creatives) or one of the game's defaults, which the data server answers for the keys
    /// that the served folder lacks. The seed chooses the document in turn, and the change at random. Returns what was
    /// done, such as "12 of 80, Fuel.json: removed /Prices/2".
    std::string BreakOneServed(const std::filesystem::path& served, const std::filesystem::path& defaults,
                               const std::filesystem::path& folder);

    /// A JSON text with one change: bytes flipped, cut short, a member removed or of another type, a huge number, or
    /// nothing at all. Says what it did in `change`.
    std::string BreakJson(const std::string& text, std::string& change);
    /// Any file: bytes flipped, cut short, or emptied.
    std::string BreakBytes(const std::string& bytes, std::string& change);

private:
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Random); }

    std::uint32_t m_Seed;
    std::mt19937 m_Random;
};
