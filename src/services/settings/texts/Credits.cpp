/*
 * Scrolls credits that are read from an XML resource. StartCredits parses the file on first use,
 * LayOut fills a ring of line objects, and Scroll moves them up frame by frame, giving the slot of
 * a line that has passed the top limit to the next entry. A touch stops the routines and drags the
 * lines by hand; on release, Inertia or Scroll takes over. Awake has to run before StartCredits,
 * because it reads the limits and builds the file's path.
 */
#include "services/settings/texts/Credits.h"

#include <cmath>

#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/formats/Xml.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "platform/device/HardwareManager.h"

using namespace Engine;

ENGINE_CLASS(Credits, Component);

namespace {

constexpr std::string_view kTag = "Credits";

/// The line's picture or text is clipped above and below these heights.
void SetClip(const Ref<GameObject>& line, const Ref<Shader>& shader, float top, float bottom) {
    for (const Ref<Renderer>& renderer : line->GetComponentsInChildren<Renderer>()) {
        const Ref<Material> material = renderer->GetMaterial();
        if (!material) continue;
        // Without a shader the material keeps its own, and the two heights are still set on it.
        if (shader) material->SetShader(shader);
        material->SetFloat("_PositionTop", top);
        material->SetFloat("_PositionBottom", bottom);
    }
}

CreditsInfo::TextType TypeOf(std::string_view name) {
    using enum CreditsInfo::TextType;
    if (name == "sectionTitle") return SectionTitle;
    if (name == "heading") return Heading;
    if (name == "copyright") return Copyright;
    if (name == "image") return Image;
    // A missing or unknown type counts as a plain name, so a misspelt type still shows its text.
    return Name;
}

}  // namespace

void CreditsInfo::AddText(std::string text, TextType type) {
    m_Text = std::move(text);
    m_TextType = type;
}

// The type tells which member counts: the index for a picture, the text for everything else.
void CreditsInfo::AddImage(int index) {
    m_ImageIndex = index;
    m_TextType = TextType::Image;
}

void Credits::Describe(Fields<Credits>& fields) {
    fields.Optional("m_FileName", &Credits::m_FileName);
    fields.Optional("m_CreditsTextLineObj", &Credits::m_CreditsTextLineObj);
    fields.Optional("m_TopLimitTransform", &Credits::m_TopLimitTransform);
    fields.Optional("m_BottomLimitTransform", &Credits::m_BottomLimitTransform);
    fields.Optional("m_TopClipLimitTransform", &Credits::m_TopClipLimitTransform);
    fields.Optional("m_BottomClipLimitTransform", &Credits::m_BottomClipLimitTransform);
    fields.Optional("m_ScrollSpeed", &Credits::m_ScrollSpeed);
    fields.Optional("m_SectionNameTextSize", &Credits::m_SectionNameTextSize);
    fields.Optional("m_HeadingTextSize", &Credits::m_HeadingTextSize);
    fields.Optional("m_NameTextSize", &Credits::m_NameTextSize);
    fields.Optional("m_CopyrightTextSize", &Credits::m_CopyrightTextSize);
    fields.Optional("m_TextColor", &Credits::m_TextColor);
    fields.Optional("m_IsAutoScroll", &Credits::m_IsAutoScroll);
    fields.Optional("m_IsLooping", &Credits::m_IsLooping);
    fields.Optional("m_ClippingTextMeshShader", &Credits::m_ClippingTextMeshShader);
    fields.Optional("m_ClippingImageShader", &Credits::m_ClippingImageShader);
    fields.Optional("m_ImageObjects", &Credits::m_ImageObjects);
    fields.Optional("m_TouchPriority", &Credits::m_TouchPriority);
}

// Sections under the root, or the root as the one section; in each, its "text" elements.
std::vector<CreditsInfo> Credits::Parse(std::string_view xml) {
    const std::optional<XmlNode> root = XmlNode::TryParse(xml);
    if (!root) {
        // The empty result is handled like a file without entries, so the credits simply end at
        // once.
        Detavix::LogError(kTag, "The credits file is not well formed.");
        return {};
    }
    std::vector<const XmlNode*> sections = root->Elements(SECTION_ELEMENT_TAG);
    // The list holds pointers into the parsed tree, so the root has to outlive the loops below.
    if (sections.empty()) sections.push_back(&*root);
    std::vector<CreditsInfo> entries;
    for (const XmlNode* section : sections) {
        for (const XmlNode* element : section->Elements(TEXT_ELEMENT_TAG)) {
            // The entry is added first and filled in place; the reference holds because nothing
            // else is added before the next element.
            CreditsInfo& info = entries.emplace_back();
            const CreditsInfo::TextType type = TypeOf(element->Attribute(TYPE_ELEMENT_TAG));
            if (type != CreditsInfo::TextType::Image) {
                info.AddText(element->InnerText(), type);
                continue;
            }
            try {
                // A leading number is enough, so "2 x" gives 2. Text without one, or a number too
                // large for an int, throws, and the entry made above is taken out again. A
                // negative index gets through here and is turned away in CreateLine.
                info.AddImage(std::stoi(element->InnerText()));
            } catch (const std::exception&) {
                Detavix::LogErrorFormat(kTag, "The credits picture \"{0}\" is not a number.", element->InnerText());
                entries.pop_back();
            }
        }
    }
    return entries;
}

// The limits are heights read once, so moving the markers later has no effect. A clip limit is
// read only when its scroll limit is set as well.
void Credits::Awake() {
    if (m_BottomLimitTransform) {
        m_BottomYLimit = m_BottomLimitTransform->Position().y;
        if (m_BottomClipLimitTransform) m_BottomYClipLimit = m_BottomClipLimitTransform->Position().y;
    }
    if (m_TopLimitTransform) {
        m_TopYLimit = m_TopLimitTransform->Position().y;
        if (m_TopClipLimitTransform) m_TopYClipLimit = m_TopClipLimitTransform->Position().y;
    }
    m_CreditsComponents.assign(static_cast<std::size_t>(m_NumLinesToScroll), nullptr);
    m_FilePath = std::string(FOLDER) + m_FileName;
}

void Credits::Start() {
    m_TouchComponent.emplace(*this, false);
    m_TouchComponent->RegisterTouchComponent(m_TouchPriority);
}

void Credits::OnDestroy() {
    // The routines go first, because Scroll indexes into the lists that are emptied next.
    StopRoutines();
    m_CreditsInfoList.clear();
    m_CreditsComponents.clear();
    m_OnCreditsOver = {};
    m_TouchComponent.reset();
}

void Credits::StartCredits(OnCreditsOver creditsOverCallBack) {
    // The file is read once; later starts lay out the same entries again.
    if (!m_IsLoaded) LoadCredits();
    m_IsCreditsEnded = false;
    m_IsScrolling = true;
    m_OnCreditsOver = std::move(creditsOverCallBack);
    LayOut();
}

void Credits::LoadCredits() {
    // Set even when the file turns out to be missing, so a missing file is not looked for again.
    m_IsLoaded = true;
    const Ref<TextAsset> file = Resources::Exists(m_FilePath) ? Resources::Load<TextAsset>(m_FilePath) : nullptr;
    m_CreditsInfoList = file ? Parse(file->Text()) : std::vector<CreditsInfo>();
}

void Credits::LayOut() {
    const int count = std::min(m_NumLinesToScroll, static_cast<int>(m_CreditsInfoList.size()));
    // The member itself is lowered because Scroll uses it as the size of the ring. With 10 slots
    // and 25 entries, the top is slot 0, the bottom slot 9 and the next entry number 10; with 4
    // entries, only 4 slots remain and no entry waits.
    m_NumLinesToScroll = count;
    m_CreditsComponents.assign(static_cast<std::size_t>(count), nullptr);
    m_CreditsComponentsTopIndex = 0;
    m_CreditsComponentsBottomIndex = count - 1;
    m_CreditsInfoNextIndex = count;
    m_NumCreditsComponentsLeftToScroll = count;

    // With auto scroll the first line starts at the bottom limit and rises into view; otherwise
    // the text starts at the top limit.
    float y = m_IsAutoScroll ? m_BottomYLimit : m_TopYLimit;
    for (int index = 0; index < count; ++index) {
        const CreditsInfo& info = m_CreditsInfoList[static_cast<std::size_t>(index)];
        const Ref<GameObject> line = CreateLine(info);
        if (index > 0) {
            // Each line sits one height of its predecessor lower, and a heading its own height
            // lower still. With all heights at 2 and a start at 0, a name comes to -2 and a
            // heading after it to -6.
            y -= HeightOf(m_CreditsComponents[static_cast<std::size_t>(index - 1)]);
            if (info.m_TextType == CreditsInfo::TextType::Heading) y -= HeightOf(line);
        }
        if (line) {
            const Vector3 position = line->GetTransform()->Position();
            line->GetTransform()->SetPosition({position.x, y, position.z});
        }
        m_CreditsComponents[static_cast<std::size_t>(index)] = line;
    }
    // Without auto scroll the lines stay still until a touch moves them.
    if (m_IsAutoScroll) StartScrolling();
}

// Makes one line as a child of this object, at this object's position; the caller then sets its
// height. Null means that there is no template for a text or no usable picture for the index.
Ref<GameObject> Credits::CreateLine(const CreditsInfo& info) {
    const Ref<Transform> self = GetTransform();
    const Quaternion upright = Quaternions::Identity;
    Ref<GameObject> line;
    if (info.m_TextType != CreditsInfo::TextType::Image) {
        if (!m_CreditsTextLineObj) return nullptr;
        line = Instantiate(m_CreditsTextLineObj, self->Position(), upright, self);
        if (const Ref<TextMesh> text = line->GetComponentInChildren<TextMesh>()) {
            text->SetCharacterSize(SizeOf(info.m_TextType));
            text->SetColor(m_TextColor);
            text->SetText(info.m_Text);
            // Measured only after the character size and the text are set. The collider made from
            // it is also what HeightOf reads when lines are spaced.
            const Vector2 size = text->Layout().Size();
            line->AddComponent<BoxCollider>()->SetSize({size.x, size.y, 0.0f});
        }
        SetClip(line, m_ClippingTextMeshShader, m_TopYClipLimit, m_BottomYClipLimit);
    } else {
        if (info.m_ImageIndex < 0 || info.m_ImageIndex >= static_cast<int>(m_ImageObjects.size()) ||
            !m_ImageObjects[static_cast<std::size_t>(info.m_ImageIndex)]) {
            return nullptr;
        }
        line =
            Instantiate(m_ImageObjects[static_cast<std::size_t>(info.m_ImageIndex)], self->Position(), upright, self);
        Vector3 size{0.0f};
        if (const Ref<Renderer> renderer = line->GetComponentInChildren<Renderer>())
            size = renderer->GetBounds().Size();
        // The box is a fifth taller than the picture, which leaves room before the next line: a
        // picture 5 high takes up 6.
        line->AddComponent<BoxCollider>()->SetSize({size.x, size.y * 1.2f, 0.0f});
        SetClip(line, m_ClippingImageShader, m_TopYClipLimit, m_BottomYClipLimit);
    }
    line->SetLayerRecursively(GetGameObject()->Layer());
    return line;
}

float Credits::HeightOf(const Ref<GameObject>& line) {
    // A missing line, or one without a collider, takes up no height.
    if (!line) return 0.0f;
    const Ref<BoxCollider> box = line->GetComponent<BoxCollider>();
    return box ? box->Size().y : 0.0f;
}

float Credits::SizeOf(CreditsInfo::TextType type) const {
    switch (type) {
        case CreditsInfo::TextType::SectionTitle: return m_SectionNameTextSize;
        case CreditsInfo::TextType::Heading: return m_HeadingTextSize;
        case CreditsInfo::TextType::Copyright: return m_CopyrightTextSize;
        // Pictures are listed only to complete the switch, since CreateLine asks for a size for
        // texts alone. Without a default branch the compiler can warn when a new type is not
        // handled.
        case CreditsInfo::TextType::Name:
        case CreditsInfo::TextType::Image: break;
    }
    return m_NameTextSize;
}

void Credits::MoveLines(float distance) {
    for (const Ref<GameObject>& line : m_CreditsComponents) {
        if (line) line->GetTransform()->SetPosition(line->GetTransform()->Position() + Vector3(0.0f, distance, 0.0f));
    }
}

void Credits::StartScrolling() {
    // The former routine is stopped first; two at once would move the lines twice per frame.
    m_ScrollRoutine.Stop();
    m_ScrollRoutine = StartRoutine(Scroll());
}

void Credits::StopRoutines() {
    m_ScrollRoutine.Stop();
    m_InertiaRoutine.Stop();
    // Inertia clears this flag only when it runs to its end, so a stop from outside has to do it.
    m_IsAutoMoving = false;
}

void Credits::FlushCredits() {
    StopRoutines();
    for (Ref<GameObject>& line : m_CreditsComponents) {
        if (line) Destroy(line);
        // The slots stay, but empty. The parsed entries are kept too, so StartCredits can build
        // the lines anew without reading the file.
        line = nullptr;
    }
}

// Each pass recycles at most one line, checks for the end, and then moves the rest. The end is
// only flagged in one pass; the next one, a frame later, runs the callback.
Routine Credits::Scroll() {
    m_IsScrolling = true;
    while (true) {
        if (!m_IsScrolling) {
            // A copy, because the callback itself or the new start below may replace the member.
            // When looping, the same callback is handed on and so runs after each round.
            const OnCreditsOver callback = m_OnCreditsOver;
            if (callback) callback();
            if (m_IsLooping) {
                StartCredits(callback);
            } else {
                m_OnCreditsOver = {};
            }
            co_return;
        }
        const int slots = m_NumLinesToScroll;
        if (slots > 0) {
            // A reference to the slot, so assigning to it below changes the ring itself.
            Ref<GameObject>& top = m_CreditsComponents[static_cast<std::size_t>(m_CreditsComponentsTopIndex)];
            if (top && top->GetTransform()->Position().y > m_TopYLimit) {
                Destroy(top);
                top = nullptr;
                --m_NumCreditsComponentsLeftToScroll;
                if (m_CreditsInfoNextIndex < static_cast<int>(m_CreditsInfoList.size())) {
                    // Read after the top slot was emptied. In a ring of one slot the bottom is
                    // that same slot, so it is null here and the new line starts from the bottom
                    // limit.
                    const Ref<GameObject> bottom =
                        m_CreditsComponents[static_cast<std::size_t>(m_CreditsComponentsBottomIndex)];
                    const Ref<GameObject> line =
                        CreateLine(m_CreditsInfoList[static_cast<std::size_t>(m_CreditsInfoNextIndex)]);
                    if (line) {
                        const float below = bottom ? bottom->GetTransform()->Position().y : m_BottomYLimit;
                        const Vector3 position = line->GetTransform()->Position();
                        // The new line goes one and a half of its own heights below the last one:
                        // a height of 2 under a line at -10 gives -13.
                        line->GetTransform()->SetPosition({position.x, below - 1.5f * HeightOf(line), position.z});
                    }
                    top = line;
                    // The freed slot becomes the bottom and its neighbour the top. With 4 slots,
                    // top 0 and bottom 3 turn into top 1 and bottom 0. The count of lines left
                    // goes down and up again, so it falls only once no entries are waiting.
                    m_CreditsComponentsBottomIndex = m_CreditsComponentsTopIndex;
                    ++m_CreditsInfoNextIndex;
                    ++m_NumCreditsComponentsLeftToScroll;
                }
                m_CreditsComponentsTopIndex = (m_CreditsComponentsTopIndex + 1) % slots;
            }
        }
        // The end needs both: no entry waiting and no line still on its way. An empty list fulfils
        // this in the first pass.
        if (m_CreditsInfoNextIndex >= static_cast<int>(m_CreditsInfoList.size()) &&
            m_NumCreditsComponentsLeftToScroll <= 0) {
            m_IsCreditsEnded = true;
            m_IsScrolling = false;
        }
        if (!m_IsCreditsEnded) MoveLines(m_ScrollSpeed * Time::DeltaTime());
        co_await WaitForNextFrame{};
    }
}

bool Credits::OnTouchBegan(const TouchEvent& touch) {
    // The routines have to stop before the flag is cleared, because Scroll takes a cleared flag as
    // the end of the credits and would run the callback.
    StopRoutines();
    m_IsScrolling = false;
    m_IsDragging = false;
    m_DragSpeed = 0.0f;
    m_LastTouchPosition = touch.position;
    return true;
}

void Credits::OnTouchMoved(const TouchEvent& touch) {
    float distance = touch.position.y - m_LastTouchPosition.y;
    // Halved before anything else, so the drag threshold and the speed work with the halved
    // distance too.
    if (!HardwareManager::IsInstanceNull() && HardwareManager::Instance()->IsRunning4xResolution()) distance *= 0.5f;
    const float now = Time::UnscaledTime();
    if (m_IsDragging) {
        const float elapsed = now - m_LastTouchTime;
        // Two events at the same time would divide by zero, so the former speed is kept. A move of
        // 30 in 0.02 seconds is a speed of 1500, which is then held within kMaxSpeed either way.
        if (elapsed > 0.0f) m_DragSpeed = std::clamp(distance / elapsed, -kMaxSpeed, kMaxSpeed);
        m_LastTouchPosition = touch.position;
        m_LastTouchTime = now;
        MoveLines(distance);
    } else if (std::abs(distance) > kMouvementTrigger) {
        m_IsDragging = true;
        m_LastTouchPosition = touch.position;
        m_LastTouchTime = now;
        m_DragSpeed = 0.0f;
    }
}

void Credits::OnTouchEnded(const TouchEvent&) {
    // A quick release lets the lines glide on, and Inertia resumes the auto scroll itself when it
    // ends. A slow one resumes it at once.
    if (std::abs(m_DragSpeed) > kAutoMoveSpeedTrigger) {
        m_InertiaRoutine.Stop();
        m_InertiaRoutine = StartRoutine(Inertia());
    } else if (m_IsAutoScroll) {
        StartScrolling();
    }
    m_IsDragging = false;
}

Routine Credits::Inertia() {
    m_IsAutoMoving = true;
    while (true) {
        co_await WaitForNextFrame{};
        const float delta = Time::DeltaTime();
        // The braking takes the sign of the speed, so it works in both directions: with a step of
        // 5, 100 becomes 95 and -100 becomes -95.
        const float speed = m_DragSpeed - std::copysign(kInertiaDeceleration * delta, m_DragSpeed);
        // A change of sign means that the braking overshot: 3 less 5 is -2, which would send the
        // lines backwards, so the glide ends here.
        if (speed == 0.0f || std::signbit(speed) != std::signbit(m_DragSpeed)) {
            m_IsAutoMoving = false;
            m_DragSpeed = 0.0f;
            if (m_IsAutoScroll) StartScrolling();
            co_return;
        }
        m_DragSpeed = speed;
        MoveLines(delta * speed);
    }
}
