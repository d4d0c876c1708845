/*
 * Separates what a banner shows from where that content comes from. The banner panel reads it
 * through the interface alone, so a live mission can be queued as it is, and a Notification can
 * hold fixed values for anything else.
 */
#pragma once

#include <string>
#include <vector>

namespace TavixStudios::Velkar {

/// The content of a banner in the run. Without an atlas it is about the current event.
class INotifiable {
public:
    virtual ~INotifiable() = default;

    virtual std::string Title() const = 0;
    virtual std::vector<std::string> IconLayers() const = 0;
    // The panel tells the two kinds of banner apart by this text alone: empty brings up the event
    // icon, anything else the icon of the slot given by Index().
    virtual std::string AtlasName() const = 0;
    /// The mission's slot.
    virtual int Index() const = 0;
};

class Notification final : public INotifiable {
public:
    // A title alone leaves the atlas name empty, which makes the banner an event banner whatever
    // the index.
    explicit Notification(std::string title, std::vector<std::string> iconLayers = {}, std::string atlasName = {},
                          int index = 0)
        : m_Title(std::move(title)),
          m_IconLayers(std::move(iconLayers)),
          m_AtlasName(std::move(atlasName)),
          m_Index(index) {}

    std::string Title() const override { return m_Title; }
    std::vector<std::string> IconLayers() const override { return m_IconLayers; }
    std::string AtlasName() const override { return m_AtlasName; }
    int Index() const override { return m_Index; }

    void SetTitle(std::string title) { m_Title = std::move(title); }
    void SetIconLayers(std::vector<std::string> iconLayers) { m_IconLayers = std::move(iconLayers); }
    void SetAtlasName(std::string atlasName) { m_AtlasName = std::move(atlasName); }
    void SetIndex(int index) { m_Index = index; }

private:
    std::string m_Title;
    std::vector<std::string> m_IconLayers;
    std::string m_AtlasName;
    int m_Index;
};

}  // namespace TavixStudios::Velkar
