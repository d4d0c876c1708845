#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Object.h"

class TavixSpriteAtlasData;

/// One picture of a clip, and the event that passing it may raise.
class TavixSpriteAnimationFrame {
public:
    static void Describe(Engine::Fields<TavixSpriteAnimationFrame>& fields);

    TavixSpriteAnimationFrame() = default;
    TavixSpriteAnimationFrame(Engine::Ref<TavixSpriteAtlasData> atlas, int spriteId);

    Engine::Ref<TavixSpriteAtlasData> SpriteAtlas() const { return m_SpriteAtlas; }
    void SetSpriteAtlas(Engine::Ref<TavixSpriteAtlasData> atlas) { m_SpriteAtlas = atlas; }
    const std::string& SpriteName() const { return m_SpriteName; }
    /// 0 when the atlas lacks the sprite.
    int SpriteId() const;
    /// An id that the atlas lacks is ignored.
    void SetSpriteId(int id);

    bool TriggerEvent() const { return m_TriggerEvent; }
    void SetTriggerEvent(bool triggers) { m_TriggerEvent = triggers; }
    const std::string& EventInfo() const { return m_EventInfo; }
    void SetEventInfo(std::string info) { m_EventInfo = std::move(info); }
    int EventInt() const { return m_EventInt; }
    void SetEventInt(int value) { m_EventInt = value; }
    float EventFloat() const { return m_EventFloat; }
    void SetEventFloat(float value) { m_EventFloat = value; }

    void CopyFrom(const TavixSpriteAnimationFrame& frame) { *this = frame; }

private:
    Engine::Ref<TavixSpriteAtlasData> m_SpriteAtlas;
    std::string m_SpriteName;
    bool m_TriggerEvent = false;
    std::string m_EventInfo;
    int m_EventInt = 0;
    float m_EventFloat = 0.0f;
};

/// Frames with a rate and a way of repeating. Content either lists the frames, or names an `atlas` and the `frames`
/// "Spark" for its sprites Spark_00, Spark_01 and so on.
class TavixSpriteAnimationClip {
public:
    enum class eWrapMode { LOOP, ONCE, PING_PONG, PING_PONG_ONCE, SINGLE };
    friend ENGINE_ENUM(eWrapMode, LOOP, ONCE, PING_PONG, PING_PONG_ONCE, SINGLE);

    static constexpr float DEFAULT_FPS = 24.0f;

    static void Describe(Engine::Fields<TavixSpriteAnimationClip>& fields);

    std::vector<TavixSpriteAnimationFrame>& ClipFrames() { return m_ClipFrames; }
    const std::vector<TavixSpriteAnimationFrame>& ClipFrames() const { return m_ClipFrames; }
    int FrameCount() const { return static_cast<int>(m_ClipFrames.size()); }
    /// In seconds.
    float ClipLength() const { return static_cast<float>(FrameCount()) / m_FPS; }

    const std::string& ClipName() const { return m_ClipName; }
    void SetClipName(std::string name) { m_ClipName = std::move(name); }
    float FPS() const { return m_FPS; }
    void SetFPS(float fps) { m_FPS = fps; }
    eWrapMode WrapMode() const { return m_WrapMode; }
    void SetWrapMode(eWrapMode mode) { m_WrapMode = mode; }

    /// Carried for custom behaviours; the built-in ones read neither.
    int LoopIndexStart() const { return m_LoopIndexStart; }
    void SetLoopIndexStart(int index) { m_LoopIndexStart = index; }
    int NumberOfFrameToIncrementBy() const { return m_NumberOfFrameToIncrementBy; }
    void SetNumberOfFrameToIncrementBy(int count) { m_NumberOfFrameToIncrementBy = count; }

    /// Turns the short form into frames, unless there are some already.
    void CollectNumberedFrames();
    /// Throws when the clip has no frames or names a sprite that isn't there.
    void Validate() const;

private:
    std::vector<TavixSpriteAnimationFrame> m_ClipFrames;
    std::string m_ClipName;
    float m_FPS = DEFAULT_FPS;
    int m_LoopIndexStart = 0;
    int m_NumberOfFrameToIncrementBy = 1;
    eWrapMode m_WrapMode = eWrapMode::LOOP;
    Engine::Ref<TavixSpriteAtlasData> m_NumberedAtlas;
    std::string m_NumberedStem;
};
