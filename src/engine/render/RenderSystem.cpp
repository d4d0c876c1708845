/*
 * Surveys the enabled renderers into one array, tells those whose visibility changed, then draws
 * the cameras by depth and the overlay last. Culling and sorting read the surveyed copies, so
 * m_IsSurveyStale is set after visibility listeners and the PreRender and PostRender hooks have
 * run, and the next view drawn surveys again. The passes share one Batch: Begin picks the target
 * and starts it, and the caller finishes with m_Batch.End.
 */
#include "engine/render/RenderSystem.h"

#include "engine/base/AppState.h"
#include "engine/base/Prefetch.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Rect WholeOf(Vector2 size) {
    return {0, 0, size.x, size.y};
}

// How many renderers ahead the walks over all of them ask for memory (see Renderer::PrefetchDrawing).
constexpr std::size_t PREFETCH_DISTANCE = 4;

void PrefetchRenderer(const Renderer& renderer) {
    Prefetch(&renderer, sizeof(Renderer));
}

// A texture of the right size comes back with its old picture, so callers clear what they use. A
// change of size replaces the texture and ends earlier references to it.
RenderTexture& Sized(Owned<RenderTexture>& texture, int width, int height) {
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture = Create<RenderTexture>(width, height);
    }
    return *texture;
}

const Material& CopyMaterial() {
    static Ref<Material> material;
    return *BuiltIn(material, "Materials/Engine/Copy");
}

}  // namespace

RenderSystem::View::View(const Camera& camera) : bounds(camera.ViewBounds()), layers(camera.CullingMask().bits) {}

bool RenderSystem::View::Sees(const Entry& entry) const {
    if (!LayerMask{layers}.Contains(entry.layer)) return false;
    // The gap on each axis is the distance between centres less both extents, and one positive gap
    // parts the boxes. Centres 10 apart with extents 4 and 5 leave 1, so unseen; with 4 and 6 they
    // leave 0, and touching counts as seen.
    const Vector3 gap = glm::abs(bounds.center - entry.bounds.center) - bounds.extents - entry.bounds.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

RenderSystem& RenderSystem::Current() {
    return AppState<RenderSystem>();
}

RenderSystem::RenderSystem() {
    FrameLoop::At(FramePhase::Visibility).Add(this, &RenderSystem::OnVisibilityPhase);
    FrameLoop::At(FramePhase::Draw).Add(this, &RenderSystem::OnDrawPhase);
    // From here until the next drawn frame, a Blit with no destination does nothing.
    FrameLoop::At(FramePhase::Present).Add(this, [this] { m_DrawsScreen = false; });
}

void RenderSystem::Add(Renderer& renderer) {
    renderer.m_SystemIndex = static_cast<int>(m_Entries.size());
    m_Entries.push_back({&renderer, renderer.InstanceId(), 0, 0, {}, renderer.m_IsVisible});
    m_IsSurveyStale = true;
}

void RenderSystem::Remove(Renderer& renderer) {
    const int index = renderer.m_SystemIndex;
    if (index < 0) return;
    // The last entry fills the hole, which makes removal cheap but changes the order of entries.
    // Its surveyed values move with it, so no new survey is needed.
    m_Entries[index] = m_Entries.back();
    m_Entries[index].renderer->m_SystemIndex = index;
    m_Entries.pop_back();
    // Has to come last: when the renderer is itself the last entry, the line that renumbers the
    // moved entry has just written its old index back.
    renderer.m_SystemIndex = -1;
}

void RenderSystem::Add(Camera& camera) {
    m_Cameras.emplace_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    std::erase(m_Cameras, Ref(&camera));
}

const std::vector<Ref<Camera>>& RenderSystem::Cameras() {
    const auto depth = [](const Ref<Camera>& camera) { return camera->Depth(); };
    // Depths can change at any time, so the order is checked at each call. The stable sort keeps
    // cameras of equal depth in the order they were added.
    if (!std::ranges::is_sorted(m_Cameras, {}, depth)) std::ranges::stable_sort(m_Cameras, {}, depth);
    return m_Cameras;
}

void RenderSystem::Survey() {
    m_IsSurveyStale = false;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (i + PREFETCH_DISTANCE < m_Entries.size()) PrefetchRenderer(*m_Entries[i + PREFETCH_DISTANCE].renderer);
        Entry& entry = m_Entries[i];
        entry.layer = entry.renderer->GetGameObject()->Layer();
        entry.sortingOrder = entry.renderer->m_SortingOrder;
        // If ComputeBounds throws, the assignment never happens and the entry keeps its earlier
        // bounds.
        Guarded([&] { entry.bounds = entry.renderer->ComputeBounds(); });
    }
}

void RenderSystem::OnVisibilityPhase() {
    Survey();
    m_Views.clear();
    // Taken unsorted, since being seen by any one view is enough. Without cameras there are no
    // views, and everything counts as unseen.
    for (const Ref<Camera>& camera : m_Cameras) m_Views.emplace_back(*camera);

    m_Changed.clear();
    for (const Entry& entry : m_Entries) {
        const bool isSeen = std::ranges::any_of(m_Views, [&](const View& view) { return view.Sees(entry); });
        if (isSeen != entry.isVisible) m_Changed.emplace_back(entry.renderer);
    }
    // The list above is complete before anybody hears of it, since listeners move, disable and destroy things.
    for (const Ref<Renderer>& renderer : m_Changed) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        // Looked up by the current index and tested again, because an earlier listener may have
        // shifted the entries or caused a new survey.
        const Entry& entry = m_Entries[renderer->m_SystemIndex];
        const bool isSeen = std::ranges::any_of(m_Views, [&](const View& view) { return view.Sees(entry); });
        m_Entries[renderer->m_SystemIndex].isVisible = isSeen;  // before the listeners, who may take it out
        renderer->SetVisible(isSeen);
        m_IsSurveyStale = true;
    }
}

void RenderSystem::OnDrawPhase() {
    m_DrawsScreen = Gpu::Current() && Platform::Current().drawsEveryFrame && !m_IsScreenHidden && !m_IsScreenHeld;
    DrawFrame(m_DrawsScreen);
}

void RenderSystem::DrawScreenNow() {
    if (m_IsScreenHeld) return;  // the held picture is the screen's
    m_IsSurveyStale = true;
    // Set for the whole frame so that hooks which Blit to the screen, or call RenderNow, reach it
    // too; the former value returns afterwards.
    const bool drewScreen = std::exchange(m_DrawsScreen, true);
    DrawFrame(true);
    m_DrawsScreen = drewScreen;
}

void RenderSystem::RenderNow(Camera& camera) {
    m_IsSurveyStale = true;
    Render(&camera, m_DrawsScreen);
}

void RenderSystem::DrawFrame(bool drawsScreen) {
    if (drawsScreen) Gpu::Current()->ClearScreen();
    // A copy, since hooks may enable or disable cameras while the frame is drawn. Going by index
    // with a fresh Ref each time also allows for a nested frame refilling the list.
    m_FrameCameras = Cameras();
    for (std::size_t i = 0; i < m_FrameCameras.size(); ++i) {
        const Ref<Camera> camera = m_FrameCameras[i];
        if (camera && camera->IsActiveAndEnabled()) Render(camera, drawsScreen);
    }
    if (drawsScreen) DrawOverlay();
}

void RenderSystem::Render(Ref<Camera> camera, bool drawsScreen) {
    // A texture is drawn into even on frames that show nothing, since a later screenshot may show it. A camera that
    // only takes a texture in its hook is on its way to the screen.
    const bool draws = Gpu::Current() && (drawsScreen || camera->TargetTexture());
    Raise(camera->PreRender);
    // The PreRender handlers may have destroyed the camera, hence the test here and again before
    // PostRender.
    if (camera && draws) {
        if (m_IsSurveyStale) Survey();
        if (camera->RenderImage.HasHandlers()) {
            DrawThroughImageHooks(*camera);
        } else {
            // The target is read only now, so a texture assigned in PreRender is the one drawn
            // into.
            DrawView(*camera, camera->TargetTexture().Get(), camera->GetPixelRect());
        }
    }
    if (camera) Raise(camera->PostRender);
}

void RenderSystem::Raise(const Event<>& hook) {
    if (!hook.HasHandlers()) return;
    Guarded(hook);
    m_IsSurveyStale = true;
}

void RenderSystem::DrawThroughImageHooks(Camera& camera) {
    const Ref<RenderTexture> target = camera.TargetTexture();
    const Vector2Int size = target ? target->Size() : Screen::Size();
    RenderTexture& source = Sized(m_HookSource, size.x, size.y);
    source.Clear();
    if (camera.ClearFlags() == CameraClearFlags::Nothing) {
        // Such a camera works on what the others have drawn. Reading that back is slow, but only debug views do it.
        Blit(*Create<Texture>(Gpu::Current()->Read(target ? target->OnGpu() : nullptr)), &source, nullptr);
    }
    DrawView(camera, &source, camera.GetPixelRect());
    // Nothing here carries source on to the target: the handlers have to do that, and a null
    // target stands for the screen.
    Guarded([&] { camera.RenderImage.Raise(source, target.Get()); });
}

void RenderSystem::DrawView(const Camera& camera, RenderTexture* target, const Rect& viewport) {
    // Begin comes before the clear, which works on whatever target is set.
    Begin(target, viewport, camera.ViewProjection());
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) Gpu::Current()->Clear(camera.BackgroundColor());

    FillQueue(camera);
    for (std::size_t i = 0; i < m_Queue.size(); ++i) {
        // Memory is asked for in two stages. At item 0 this requests the renderer of item 8, while
        // item 4 runs PrefetchDrawing, which has to read the renderer itself; from item 4 on, that
        // renderer was requested four steps earlier.
        if (i + 2 * PREFETCH_DISTANCE < m_Queue.size()) PrefetchRenderer(*m_Queue[i + 2 * PREFETCH_DISTANCE].renderer);
        if (i + PREFETCH_DISTANCE < m_Queue.size()) m_Queue[i + PREFETCH_DISTANCE].renderer->PrefetchDrawing();
        const QueueItem& item = m_Queue[i];
        Guarded([&] {
            if (const Ref<Material> material = item.renderer->SharedMaterial()) {
                m_Batch.Use(*material);
                item.renderer->Draw(m_Batch);
            }
        });
    }
    m_Batch.End();
}

void RenderSystem::FillQueue(const Camera& camera) {
    const View view(camera);
    const Vector3 forward = camera.GetTransform()->Forward();
    m_Queue.clear();
    for (const Entry& entry : m_Entries) {
        if (!view.Sees(entry)) continue;
        m_Queue.push_back(
            {entry.sortingOrder, -glm::dot(entry.bounds.center, forward), entry.instanceId, entry.renderer});
    }
    if (!std::ranges::is_sorted(m_Queue, std::less())) std::ranges::sort(m_Queue, std::less());
}

void RenderSystem::DrawOverlay() {
    if (!Overlay.HasHandlers()) return;
    const Vector2 size = Screen::Size();
    // Lets the overlay work in pixels from the bottom left: on an 800 by 600 screen (0, 0) lands
    // on (-1, -1), (400, 300) on (0, 0) and (800, 600) on (1, 1).
    Begin(nullptr, WholeOf(size), Matrices::Trs({-1, -1, 0}, Quaternions::Identity, {2.0f / size, 1}));
    Guarded([&] { Overlay.Raise(m_Batch); });
    m_Batch.End();
}

void RenderSystem::Blit(Texture& source, RenderTexture* destination, const Material* material,
                        std::optional<Rect> area) {
    if (!Gpu::Current() || (!destination && !m_DrawsScreen)) return;
    Texture* from = &source;
    // A texture cannot be read while it is drawn into, so the picture goes through a scratch copy
    // first.
    if (from == destination) {
        RenderTexture& scratch = Sized(m_BlitScratch, source.Width(), source.Height());
        Fill(source, &scratch, CopyMaterial(), WholeOf(scratch.Size()));
        from = &scratch;
    }
    const Rect whole = WholeOf(destination ? destination->Size() : Screen::Size());
    Fill(*from, destination, material ? *material : CopyMaterial(), area.value_or(whole));
}

// The clear, like the drawing, keeps to the area.
void RenderSystem::Fill(Texture& source, RenderTexture* destination, const Material& material, const Rect& area) {
    Begin(destination, area, Matrix4(1));
    Gpu::Current()->Clear(destination ? Color::Clear : Color::Black);
    m_Batch.Use(material, &source);
    // With an identity matrix this rectangle spans all of clip space, so the viewport set by Begin
    // alone decides where the picture lands.
    m_Batch.AddRect(Matrix4(1), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White);
    m_Batch.End();
}

void RenderSystem::Begin(RenderTexture* target, const Rect& viewport, const Matrix4& viewProjection) {
    Gpu::Current()->SetTarget(target ? target->OnGpu() : nullptr, PixelRect::Round(viewport));
    m_Batch.Begin(viewProjection, viewport);
}

}  // namespace Engine
