#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Unpacks a zip archive on the device into a folder of the same name beside it, a few chunks a frame, then deletes
/// the archive. Nothing it unpacks lands outside that folder. One lives at a time, and it survives scene loads.
class TavixUnzipper final : public Engine::Component {
public:
    static constexpr std::string_view GAMEOBJECT_NAME = "TavixUnzipper";

    static void Describe(Engine::Fields<TavixUnzipper>& fields);

    /// Makes one where there is none.
    static Engine::Ref<TavixUnzipper> Instance();
    /// Raised with the archive's path and the caller's identifier once an archive is wholly unpacked.
    static Engine::Event<const std::string&, const std::string&>& onUnzipComplete();

    void Unzip(const std::string& filePath, const std::string& id);
    /// Whether the file starts as a zip archive does.
    static bool IsZipFile(const std::string& filePath);

    int BufferSize() const { return m_DataWriteBufferSize; }
    void SetBufferSize(int size) { m_DataWriteBufferSize = size; }
    int NumTimesToWriteBeforeYielding() const { return m_NumTimesToWriteBeforeYielding; }
    void SetNumTimesToWriteBeforeYielding(int count) { m_NumTimesToWriteBeforeYielding = count; }

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Routine UnzipRoutine(std::string filePath, std::string id);

    int m_DataWriteBufferSize = 4096;
    int m_NumTimesToWriteBeforeYielding = 4;
};
