// Prints one "name value" a line. Times are milliseconds a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>

#include <GLES3/gl3.h>

#include "BareSprites.h"
#include "RunBench.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

// POSIX leaves this declaration to the program. The child process is started with this
// environment, so it inherits LP_NUM_THREADS.
extern char** environ;

namespace Bench {
namespace {

using namespace Engine;

constexpr int FRAMES = 100;

// Moves its object by the same SpriteMotion that BareSprites uses, so both sides do the same
// arithmetic and differ in what the engine adds.
class Mover final : public Component {
public:
    SpriteMotion motion;

private:
    void Update() override {
        motion.Advance();
        GetTransform()->SetLocalPosition({motion.position, 0});
        GetTransform()->SetLocalAngle(motion.degrees);
    }
};

Image SoftDisc() {
    Image image(SPRITE_SIDE, SPRITE_SIDE);
    for (int y = 0; y < SPRITE_SIDE; ++y) {
        for (int x = 0; x < SPRITE_SIDE; ++x) {
            const Vector2 at = (Vector2(x, y) + 0.5f) / static_cast<float>(SPRITE_SIDE);
            // Alpha falls from nearly 1 at the middle to 0 at the disc's edge. In the corners it
            // is below 0: pixel (0, 0) has at = 0.016, a length of 1.37 and so -0.37, which is
            // left to Color32::From.
            image.SetPixel(x, y, Color32::From({at.x, at.y, 1, 1 - glm::length(at * 2.0f - 1.0f)}));
        }
    }
    return image;
}

void BuildScene(int count, Ref<Material> material) {
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The size is half the visible height, 480, and the camera stands at the screen's centre. One
    // unit is thus one pixel and the origin is a corner, as in the bare shader.
    camera->SetOrthographicSize(SCREEN_SIZE.y / 2);
    camera->GetTransform()->SetPosition({SCREEN_SIZE / 2.0f, -10});
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> sprite = GameObject::Create("Sprite");
        // The index decides the start, speed and angle, so sprite i follows the same path as
        // sprite i of BareSprites.
        sprite->AddComponent<Mover>()->motion = SpriteMotion(i);
        const Ref<MeshRenderer> renderer = sprite->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->GetMesh().SetQuad({-SPRITE_SIDE / 2, -SPRITE_SIDE / 2, SPRITE_SIDE, SPRITE_SIDE});
    }
}

template <class Frame>
double TimeOf(Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // GL calls may return before the drawing is done. Without this wait the time would cover
    // little more than issuing the commands.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts the caller's values in place and takes the upper of the two middle ones when their number
// is even: index 50 of 100. The list must not be empty.
double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void CompareSprites(int count) {
    Platform platform = Platform::Virtual("");
    platform.display = DisplayMode::Offscreen;
    platform.screenWidth = SCREEN_SIZE.x;
    platform.screenHeight = SCREEN_SIZE.y;
    platform.drawsEveryFrame = true;
    Application application(platform);
    // The window comes before the texture, the material and BareSprites, which use the GL. As
    // locals they are destroyed in reverse order, before the application.
    Window::Open();

    const Owned<Texture> texture = Create<Texture>(SoftDisc());
    const Owned<Material> material = Create<Material>(Shader::Find("Engine/Sprite"));
    material->SetMainTexture(texture);
    BuildScene(count, material);
    BareSprites bare(count, texture->Pixels());

    // The two take turns, so that whatever else the machine is doing slows both alike.
    std::vector<double> sceneTimes;
    std::vector<double> bareTimes;
    for (int frame = 0; frame < FRAMES; ++frame) {
        sceneTimes.push_back(TimeOf([&] { application.Step(); }));
        bareTimes.push_back(TimeOf([&] { bare.DrawFrame(); }));
    }
    // A ratio above 1 means that the engine's frame took longer than the bare one.
    fmt::print("sprites_{0}_ms {1:.2f}\nsprites_{0}_bare_ms {2:.2f}\nsprites_{0}_ratio {3:.3f}\n", count,
               Median(sceneTimes), Median(bareTimes), Median(sceneTimes) / Median(bareTimes));
}

}  // namespace
}  // namespace Bench

// The sprites are measured in a process of their own: what the run leaves behind would be measured with them.
int MeasureSpritesApart(const char* program) {
    const char* arguments[] = {program, "--sprites", nullptr};
    pid_t child = 0;
    // /proc/self/exe names the running binary itself, whereas argv[0] may be relative or a name
    // looked up in PATH. It is passed on as the child's own argv[0] only.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
        fmt::print(stderr, "The sprite benchmark could not be started.\n");
        return 1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that a signal ended has no exit code and counts as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int main(int argc, char** argv) {
    // The software renderer's threads, as on the machine whose figures the game must meet.
    setenv("LP_NUM_THREADS", "8", 0);
    try {
        if (argc > 1 && std::string_view(argv[1]) == "--sprites") {
            // This is the child's branch. It returns before the game is played, so it spawns no
            // further process.
            for (const int count : {2000, 10000}) Bench::CompareSprites(count);
            return 0;
        }
        if (argc > 1 && std::string_view(argv[1]) == "--long") return Bench::PlayRun(BENCH_FOLDER "/long.play") ? 0 : 1;
        if (!Bench::PlayRun(BENCH_FOLDER "/run.play")) return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    // The child writes to the same output. Figures still buffered here would otherwise come after
    // the child's when the output is a file or a pipe.
    std::fflush(stdout);
    return MeasureSpritesApart(argv[0]);
}
