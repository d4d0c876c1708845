#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Batch.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class Renderer;

/// Keeps the enabled cameras and renderers, and each frame reports what is visible and draws it.
class RenderSystem : public Tracked {
public:
    static RenderSystem& Current();

    RenderSystem();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    /// By rising depth; equals in the order of enabling.
    const std::vector<Ref<Camera>>& Cameras();

    void RenderNow(Camera& camera);
    /// Draws a whole frame, whether or not the platform draws every frame.
    void DrawScreenNow();
    /// Keeps the frames' screen from being drawn while nobody can see it.
    void SetScreenHidden(bool isHidden) { m_IsScreenHidden = isHidden; }
    /// While held, the screen keeps the picture last shown: frames neither clear it, draw on it nor present it.
    void SetScreenHeld(bool isHeld) { m_IsScreenHeld = isHeld; }
    bool IsScreenHeld() const { return m_IsScreenHeld; }
    /// Over the whole destination unless an area of it is given.
    void Blit(Texture& source, RenderTexture* destination, const Material* material,
              std::optional<Rect> area = std::nullopt);

    Event<Batch&> Overlay;

private:
    /// A renderer as it was last surveyed. Culling and sorting read these, and touch only the renderers they draw.
    struct Entry {
        Renderer* renderer;  // taken out when it is disabled
        int instanceId;
        int layer = 0;
        int sortingOrder = 0;
        Bounds bounds;
        bool isVisible = false;  // the renderer's, kept here so that the walk over all of them need not read it
    };
    struct QueueItem {
        int sortingOrder;
        float nearness;
        int instanceId;
        Renderer* renderer;

        auto operator<=>(const QueueItem&) const = default;
    };
    struct View {
        Bounds bounds;
        std::uint32_t layers;

        explicit View(const Camera& camera);
        bool Sees(const Entry& entry) const;
    };

    void OnVisibilityPhase();
    void OnDrawPhase();
    void Survey();
    void DrawFrame(bool drawsScreen);
    void Render(Ref<Camera> camera, bool drawsScreen);
    void Raise(const Event<>& hook);
    void DrawThroughImageHooks(Camera& camera);
    void DrawView(const Camera& camera, RenderTexture* target, const Rect& viewport);
    void FillQueue(const Camera& camera);
    void DrawOverlay();
    void Begin(RenderTexture* target, const Rect& viewport, const Matrix4& viewProjection);
    void Fill(Texture& source, RenderTexture* destination, const Material& material, const Rect& area);

    std::vector<Entry> m_Entries;
    std::vector<Ref<Camera>> m_Cameras;
    bool m_IsSurveyStale = true;
    bool m_DrawsScreen = false;
    bool m_IsScreenHidden = false;
    bool m_IsScreenHeld = false;
    Batch m_Batch;
    Owned<RenderTexture> m_HookSource;
    Owned<RenderTexture> m_BlitScratch;

    // Kept between frames for their memory.
    std::vector<View> m_Views;
    std::vector<Ref<Renderer>> m_Changed;
    std::vector<Ref<Camera>> m_FrameCameras;
    std::vector<QueueItem> m_Queue;
};

}  // namespace Engine
