#pragma once

#include "ui/widgets/text/BlurredTextColorChanger.h"

/// The finger warning's text glow. It starts with the warning's animated part shrunk away and its text drawn by the
/// interface camera.
class FingerWarningTextColorChanger final : public BlurredTextColorChanger {
public:
    static void Describe(Engine::Fields<FingerWarningTextColorChanger>& fields);

private:
    void Start() override;
    void HideUntilWarned();

    Engine::Ref<Engine::GameObject> m_AnimatedObject;
};
