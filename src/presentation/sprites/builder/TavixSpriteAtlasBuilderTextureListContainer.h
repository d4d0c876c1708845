#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "presentation/sprites/builder/TavixSpriteAtlasBuilderTextureInfo.h"

/// The source pictures of an atlas, or of one of its groups.
class TavixSpriteAtlasBuilderTextureListContainer {
public:
    using TextureInfo = TavixSpriteAtlasBuilderTextureInfo;
    using Match = std::function<bool(const TextureInfo&)>;

    static void Describe(Engine::Fields<TavixSpriteAtlasBuilderTextureListContainer>& fields);

    /// Below, at or above 0. Unnamed entries come first.
    static int CompareTextureName(const TextureInfo& a, const TextureInfo& b);
    /// Splits a name into runs of digits and runs of other characters.
    static constexpr std::string_view NATURAL_SORT_PATTERN = R"(\d+|\D+)";
    /// Compares the numbers in names by their value, so that frame2 comes before frame10.
    static int NaturalSort(std::string_view a, std::string_view b);
    /// Joins the runs of a name, with each number padded with zeros to `width` digits.
    static std::string GetNaturalString(const std::vector<std::string_view>& runs, size_t width);

    TextureInfo& operator[](int index) { return m_TextureInfos.at(index); }
    const TextureInfo& operator[](int index) const { return m_TextureInfos.at(index); }
    int Count() const { return static_cast<int>(m_TextureInfos.size()); }
    bool Contains(std::string_view path) const;
    /// -1 when nothing matches.
    int FindIndex(const Match& match) const;

    void Add(std::string path) { m_TextureInfos.emplace_back(std::move(path)); }
    void AddTextureInfo(TextureInfo info) { m_TextureInfos.push_back(std::move(info)); }
    void Clear() { m_TextureInfos.clear(); }
    void RemoveRange(int index, int count);
    void RemoveAt(int index) { RemoveRange(index, 1); }
    /// Only the first that matches.
    void Remove(const Match& match);

    void SortByName();
    void SetOverlapForAll(bool overlaps);

private:
    std::vector<TextureInfo> m_TextureInfos;
};
