#pragma once

#include "game/foundation/entities/GameEntity.h"

/// A localized text painted on the road.
class DiageticText : public GameEntity {
public:
    static constexpr std::string_view TEXT_DATA_KEY = "DIAGETIC_TEXT_KEY";
    static constexpr std::string_view COLOR_DATA_KEY = "COLOR_DATA_KEY";
    static constexpr std::string_view ALPHA_DATA_KEY = "ALPHA_DATA_KEY";

    static void Describe(Engine::Fields<DiageticText>& fields);

    /// The text last shown.
    const std::string& TextData() const { return m_TextData; }
    void SetTextData(std::string text) { m_TextData = std::move(text); }

protected:
    void InternalInit() override;
    /// Takes the key, colour and alpha that the record gives.
    virtual void UpdateComponentData();
    virtual void UpdateVisualValues();

    std::string m_LocalizedKey;

private:
    bool m_UseForcedTextSize = false;
    float m_ForcedTextSize = 1.25f;
    Engine::Color m_TextColor = Engine::Color::White;
    float m_AlphaColorValue = 0.5f;  // for a colour from the record
    std::string m_TextData;
};
