#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/touch/ITouchable.h"
#include "core/touch/TouchableComponent.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class Shader;
}

/// One line of the scrolling credits: a text of some kind, or a picture.
struct CreditsInfo {
    enum class TextType { SectionTitle, Heading, Name, Copyright, Image };

    void AddText(std::string text, TextType type);
    void AddImage(int index);

    std::string m_Text;
    int m_ImageIndex = -1;
    Engine::Vector3 m_ImageScale{1.0f};
    TextType m_TextType = TextType::Name;
};
ENGINE_ENUM(CreditsInfo::TextType, SectionTitle, Heading, Name, Copyright, Image);

/// Credits that roll upward from a file of lines and pictures, and that a finger can drag and flick. Only as many
/// lines exist as fit its ring of slots; each one that leaves the top makes room for the next entry at the bottom.
class Credits final : public Engine::Component, public ITouchable {
public:
    using OnCreditsOver = Engine::Action<>;

    static constexpr float kMaxSpeed = 300.0f;
    static constexpr float kAutoMoveSpeedTrigger = 50.0f;
    static constexpr float kMouvementTrigger = 10.0f;
    /// Units per second squared by which a flick slows down.
    static constexpr float kInertiaDeceleration = 400.0f;
    static constexpr std::string_view SECTION_ELEMENT_TAG = "section";
    static constexpr std::string_view TEXT_ELEMENT_TAG = "text";
    static constexpr std::string_view TYPE_ELEMENT_TAG = "type";
    static constexpr std::string_view FOLDER = "XML/Credits/EN/";

    static void Describe(Engine::Fields<Credits>& fields);

    /// The entries of a credits file, in document order. A malformed file gives none, with a logged error.
    static std::vector<CreditsInfo> Parse(std::string_view xml);

    void StartCredits(OnCreditsOver creditsOverCallBack);
    /// Stops at once and removes every line.
    void FlushCredits();
    bool IsScrolling() const { return m_IsScrolling; }
    bool IsCreditsEnded() const { return m_IsCreditsEnded; }
    /// The lines on screen, by slot; a slot may be empty.
    const std::vector<Engine::Ref<Engine::GameObject>>& Lines() const { return m_CreditsComponents; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadCredits();
    void LayOut();
    Engine::Ref<Engine::GameObject> CreateLine(const CreditsInfo& info);
    static float HeightOf(const Engine::Ref<Engine::GameObject>& line);
    float SizeOf(CreditsInfo::TextType type) const;
    void MoveLines(float distance);
    void StartScrolling();
    void StopRoutines();
    Engine::Routine Scroll();
    Engine::Routine Inertia();

    // Authored.
    std::string m_FileName;
    Engine::Ref<Engine::GameObject> m_CreditsTextLineObj;
    Engine::Ref<Engine::Transform> m_TopLimitTransform;
    Engine::Ref<Engine::Transform> m_BottomLimitTransform;
    Engine::Ref<Engine::Transform> m_TopClipLimitTransform;
    Engine::Ref<Engine::Transform> m_BottomClipLimitTransform;
    float m_ScrollSpeed = 50.0f;
    float m_SectionNameTextSize = 10.0f;
    float m_HeadingTextSize = 10.0f;
    float m_NameTextSize = 10.0f;
    float m_CopyrightTextSize = 10.0f;
    Engine::Color m_TextColor = Engine::Color::White;
    bool m_IsAutoScroll = false;
    bool m_IsLooping = false;
    Engine::Ref<Engine::Shader> m_ClippingTextMeshShader;
    Engine::Ref<Engine::Shader> m_ClippingImageShader;
    std::vector<Engine::Ref<Engine::GameObject>> m_ImageObjects;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;

    // While it runs.
    std::vector<CreditsInfo> m_CreditsInfoList;
    std::string m_FilePath;
    bool m_IsScrolling = false;
    int m_NumLinesToScroll = 100;
    std::vector<Engine::Ref<Engine::GameObject>> m_CreditsComponents;
    float m_TopYLimit = 0.0f;
    float m_BottomYLimit = 0.0f;
    float m_TopYClipLimit = 0.0f;
    float m_BottomYClipLimit = 0.0f;
    int m_CreditsComponentsTopIndex = 0;
    int m_CreditsComponentsBottomIndex = 0;
    int m_CreditsInfoNextIndex = 0;
    bool m_IsCreditsEnded = false;
    int m_NumCreditsComponentsLeftToScroll = 0;
    bool m_IsLoaded = false;
    std::optional<TouchableComponent> m_TouchComponent;
    Engine::Vector2 m_LastTouchPosition{0.0f};
    bool m_IsDragging = false;
    float m_DragSpeed = 0.0f;
    float m_LastTouchTime = 0.0f;
    bool m_IsAutoMoving = false;
    OnCreditsOver m_OnCreditsOver;
    Engine::RoutineHandle m_ScrollRoutine;
    Engine::RoutineHandle m_InertiaRoutine;
};
