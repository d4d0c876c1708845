/*
 * Gives the overlay the clock's text and its colour, and an empty label while no ValidatedTime
 * instance exists.
 */
#include "persistence/clock/ValidatedTimeDebugGUI.h"

#include "persistence/clock/ValidatedTime.h"

ENGINE_CLASS(ValidatedTimeDebugGUI, Engine::Component);

OverlayLabel::Label ValidatedTimeDebugGUI::GetLabel() const {
    if (ValidatedTime::IsInstanceNull()) return {};
    return {ValidatedTime::Instance()->ToString(), Engine::TextAnchor::LowerCenter,
            ValidatedTime::IsTrusted() ? Engine::Color::Green : Engine::Color::Red};
}
