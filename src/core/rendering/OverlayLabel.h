#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace Engine {
class Batch;
}

/// The base of debugging aids that show a line of text over everything, on a dark box, while they are enabled.
class OverlayLabel : public Engine::Component {
protected:
    struct Label {
        std::string text;  // empty for none
        Engine::TextAnchor anchor = Engine::TextAnchor::UpperLeft;
        Engine::Color color = Engine::Color::White;
    };

    virtual Label GetLabel() const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    void Draw(Engine::Batch& batch);
};
