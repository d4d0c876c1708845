/*
 * Runs one pass of the Dear ImGui library per frame and hands its draw lists to the engine's
 * batch. RunPass feeds in the screen size, time and pointer, raises the frame event so that
 * handlers can build their windows, and marks the result as drawable; Draw later turns that result
 * into vertices and triangles. Both work on one shared GuiState, whose constructor hooks them into
 * the layout phase and the graphics overlay. The library's y runs downwards and the engine's
 * upwards, so positions, clips, texture rows and the pointer are all flipped.
 */
#include "engine/canvas/ImmediateGui.h"

#include <imgui.h>

#include "engine/base/AppState.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Batch.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine::ImmediateGui {

namespace {
struct GuiState : Tracked {
    GuiState() {
        IMGUI_CHECKVERSION();
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name keeps the library from loading or saving its window settings on disk.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        ImGui::StyleColorsDark();
        ImGui::GetStyle().ScaleAllSizes(2.0f);
        io.FontGlobalScale = 2.0f;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // This call also builds the font atlas, which must exist before the first NewFrame. The
        // pixels stay with the atlas, so they are copied into the image below.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // The library's rows run downwards, the engine's upwards.
        Image image(width, height);
        const std::span<Color32> target = image.Pixels();
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = pixels + static_cast<std::size_t>(height - 1 - y) * width * 4;
            for (int x = 0; x < width; ++x) {
                target[static_cast<std::size_t>(y) * width + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2],
                                                                   row[x * 4 + 3]};
            }
        }
        fontTexture = Create<Texture>(std::move(image));
        FrameLoop::At(FramePhase::Layout).Add(this, [] { RunPass(); });
        Graphics::Overlay().Add(this, [this](Batch& batch) { Draw(batch); });
    }
    ~GuiState() override {
        if (context) ImGui::DestroyContext(context);
    }

    void Draw(Batch& batch);

    ImGuiContext* context = nullptr;
    Owned<Texture> fontTexture;
    Event<> frame;
    bool enabled = true;
    bool hasFrame = false;
    bool wantsPointer = false;
};

GuiState& State() {
    return AppState<GuiState>();
}

// Replays the draw data of the last finished pass. The library keeps that data until its next
// NewFrame, so hasFrame must be false whenever the last pass was skipped or broken off.
void GuiState::Draw(Batch& batch) {
    if (!enabled || !hasFrame) return;
    ImGui::SetCurrentContext(context);
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    const float height = static_cast<float>(Screen::Height());
    const Ref<Material> material = Material::Default();
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        vertices.resize(list->VtxBuffer.Size);
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            // The v coordinate is flipped to match the font image, whose rows were reversed when
            // it was copied.
            vertices[i] = {{v.pos.x, height - v.pos.y, 0.0f}, {c.x, c.y, c.z, c.w}, {v.uv.x, 1.0f - v.uv.y}, {}, {}};
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            batch.Use(*material, fontTexture.Get());
            const ImVec4& r = command.ClipRect;
            // A clip from y 100 to y 300 on a screen 1080 high becomes 780 to 980: the library's
            // lower edge gives the smaller y.
            batch.SetClip(Rect::MinMax(r.x, height - r.w, r.z, height - r.y));
            indices.resize(command.ElemCount);
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                indices[i] = static_cast<std::uint16_t>(list->IdxBuffer[command.IdxOffset + i]);
            }
            // Each command's indices reach into the whole list; a batch takes a piece's own vertices.
            const std::span<const Vertex> span(vertices.data() + command.VtxOffset,
                                               vertices.size() - command.VtxOffset);
            batch.AddTriangles(span, indices);
        }
    }
    // Lifts the last command's clip, so that it does not cut what is added to the batch
    // afterwards.
    batch.SetClip(std::nullopt);
}
}  // namespace

Event<>& Frame() {
    return State().frame;
}
bool IsEnabled() {
    return State().enabled;
}
void SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool WantsPointer() {
    return State().wantsPointer;
}

void RunPass() {
    GuiState& state = State();
    // Both flags are cleared on a skipped pass; otherwise the last windows would stay on screen
    // and go on claiming the pointer.
    if (!state.enabled || !state.frame.HasHandlers()) {
        state.hasFrame = false;
        state.wantsPointer = false;
        return;
    }
    ImGui::SetCurrentContext(state.context);
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 screen = glm::max(Screen::Size(), Vector2(1.0f));
    io.DisplaySize = {screen.x, screen.y};
    // The library needs a time step above zero, so a frame that reports none counts as 0.0001
    // seconds.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    Vector2 pointer = Input::MousePosition();
    bool down = Input::GetMouseButton(0);
    if (Input::TouchCount() > 0) {
        // A finger lifted in this frame is still reported, where it lifted, so that a button under it is clicked.
        const Touch& touch = Input::Touches().front();
        pointer = touch.position;
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
    io.MousePos = {pointer.x, screen.y - pointer.y};
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    try {
        state.frame.Raise();
    } catch (...) {
        // Closes the frame that NewFrame opened, so that the next pass can start a new one, then
        // lets the handler's exception go on to the caller.
        ImGui::EndFrame();
        state.hasFrame = false;
        throw;
    }
    ImGui::Render();
    state.hasFrame = true;
    state.wantsPointer = io.WantCaptureMouse;
}

}  // namespace Engine::ImmediateGui
