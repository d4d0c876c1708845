#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Value.h"
#include "engine/scene/Asset.h"
#include "services/settings/agegate/AgeGateChallenge.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine
class AgeGateViewUI;
class ExitGateShirtGraphic;
namespace TavixStudios::TavixUI {
class TXUIButton;
}

/// Parameters that a caller gives the picture questions through the request (see AgeGateBuilder).
namespace AgeGateChallengeParameterKeys {
inline constexpr std::string_view IMAGE_SHAPE_GATE = "IMAGE_SHAPE_GATE";
inline constexpr std::string_view MASK_SHAPE_GATE = "MASK_SHAPE_GATE";
inline constexpr std::string_view MESSAGE_DISPLAY_DELAY_DURATION = "MESSAGE_DISPLAY_DELAY_DURATION";
inline constexpr std::string_view APP_NAME = "APP_NAME";
inline constexpr std::string_view EXTERNAL_URL = "EXTERNAL_URL";
inline constexpr std::string_view SHOULD_CHANGE_LAYER = "ShouldChangeLayer";
}  // namespace AgeGateChallengeParameterKeys

/// "Tap the grey circle": up to four shapes in three shades. Two wrong taps end the gate, whatever the request says.
class ShapeChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "SHAPE";
    enum class Shapes { TRIANGLE = 0, SQUARE = 1, CIRCLE = 2, HEART = 3 };
    friend ENGINE_ENUM(Shapes, TRIANGLE, SQUARE, CIRCLE, HEART);
    enum class Colours { BLACK = 0, GREY = 1, WHITE = 2 };
    friend ENGINE_ENUM(Colours, BLACK, GREY, WHITE);
    static constexpr int MAX_RETRIES = 2;
    static constexpr Engine::Color GREY_COLOR{153 / 255.0f, 153 / 255.0f, 153 / 255.0f, 1.0f};
    struct LocalizationKeys {
        static constexpr std::string_view SHAPE_TITLE_KEY = "AGEGATE_SHAPE_{0}";
    };

    /// The picture of a shape; any value that is not one of the four draws the triangle.
    static std::string GetPath(Shapes shape);

    explicit ShapeChallenge(Engine::Ref<AgeGateViewUI> ui);

    int MaxRetryCount() const override { return MAX_RETRIES; }
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }
    const std::string& Answer() const { return m_Answer; }
    const std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIButton>>& Buttons() const { return m_ShapeButtons; }

protected:
    /// For the kinds that lay the screen out themselves.
    struct OwnLayout {};
    ShapeChallenge(Engine::Ref<AgeGateViewUI> ui, OwnLayout);

    virtual void SetLocalizedShapeQuestion(const std::string& colorShape);
    /// Shapes in place of digits: the keypad, the typed answer and the prompt make way for the shape keys.
    void SetupShapeLayout();
    /// The answer keys of the keypad that are on screen, in keypad order.
    void SetupButtons();

    Engine::Ref<AgeGateViewUI> m_AgeGateUI;

private:
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIButton>> m_ShapeButtons;
    std::string m_Answer;
};

/// The shape question under the picture of the app that the player is about to get.
class ShapeImageChallenge final : public ShapeChallenge {
public:
    static constexpr std::string_view NAME = "SHAPE_IMAGE";
    struct LocalizationKeys {
        static constexpr std::string_view SHAPE_TOP_TITLE_KEY = "AGEGATE_SHAPE_TITLE";
        static constexpr std::string_view SHAPE_MIDDLE_TITLE_KEY = "AGEGATE_SHAPE_TITLE_2";
        static constexpr std::string_view SHAPE_TITLE_KEY = "AGEGATE_SHAPE_{0}_2";
    };

    struct Keys {
        static constexpr std::string_view IMAGE_SHAPE_GATE = AgeGateChallengeParameterKeys::IMAGE_SHAPE_GATE;
        static constexpr std::string_view MASK_SHAPE_GATE = AgeGateChallengeParameterKeys::MASK_SHAPE_GATE;
        static constexpr std::string_view MESSAGE_DISPLAY_DELAY_DURATION =
            AgeGateChallengeParameterKeys::MESSAGE_DISPLAY_DELAY_DURATION;
    };
    /// The app image's texture and mask.
    static constexpr std::string_view SHADER_MAIN_TEX = "_MainTex";
    static constexpr std::string_view SHADER_MASK_TEX = "_SrcTex";

    ShapeImageChallenge(Engine::Ref<AgeGateViewUI> ui, const std::shared_ptr<Engine::Table>& parameters);

private:
    void SetLocalizedShapeQuestion(const std::string& colorShape) override;
    void SetupImageUI();

    Engine::Ref<Engine::Texture> m_Image;
    Engine::Ref<Engine::Texture> m_Mask;
    Engine::Owned<Engine::Material> m_BackgroundMaterial;
    Engine::Owned<Engine::Material> m_KeypadMaterial;
};

/// "Tap the shirt with the star": shirts printed with pictures, out of the configured set. Two wrong taps end it.
class ExitGateChallenge : public AgeGateChallenge {
public:
    static constexpr std::string_view NAME = "EXIT_GATE";
    enum class ChallengeGraphic { APPLE = 0, CLOUD, FLOWER, HEART, HOUSE, LEAF, AIRPLANE, STAR, SUN };
    friend ENGINE_ENUM(ChallengeGraphic, APPLE, CLOUD, FLOWER, HEART, HOUSE, LEAF, AIRPLANE, STAR, SUN);
    static constexpr int MAX_RETRIES = 2;
    static constexpr int FIRST_ATTEMPT = 0;
    static constexpr int SECOND_ATTEMPT = 1;
    static constexpr std::string_view NO_ATTEMPT = "NoAttempt";
    /// What a shirt fades to once it has been tapped.
    static constexpr float TAPPED_ALPHA = 0.3f;
    struct LocalizationKeys {
        static constexpr std::string_view CHALLENGE_GRAPHIC_TITLE_KEY = "AGEGATE_TSHIRT_{0}";
    };

    static std::string GetPath(ChallengeGraphic graphic);
    /// The configured names that name a picture, any case, each once, in order.
    static std::vector<ChallengeGraphic> ParseGraphics(const std::vector<std::string>& names);

    ExitGateChallenge(Engine::Ref<AgeGateViewUI> ui, std::vector<std::string> configuredImages);

    int MaxRetryCount() const override { return MAX_RETRIES; }
    void Attempt(const std::string& value, const ResponseCallback& callback) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override;
    const std::string& Answer() const { return m_Answer; }
    const std::string& ImagesShown() const { return m_ImagesShown; }
    const std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIButton>>& Buttons() const { return m_ChallengeButtons; }

protected:
    struct OwnLayout {};
    ExitGateChallenge(Engine::Ref<AgeGateViewUI> ui, std::vector<std::string> configuredImages, OwnLayout);

    virtual void SetLocalizedChallengeGraphicQuestion(const std::string& graphic);
    /// Shirts in place of digits: the keypad, the typed answer and the prompt make way for the shirt keys.
    void SetupExitGateLayout();
    void SetupButtons();

    Engine::Ref<AgeGateViewUI> m_AgeGateUI;

private:
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIButton>> m_ChallengeButtons;
    std::vector<Engine::Ref<ExitGateShirtGraphic>> m_ChallengeGraphics;
    std::vector<std::string> m_ConfiguredExitGateImages;
    std::string m_Answer;
    std::string m_ImagesShown;
};

/// The exit gate before the player leaves the game: the app's picture and a sentence in parts ("To get this app,
/// tap the shirt with the star") over the shirts.
class ExitGateImageChallenge final : public ExitGateChallenge {
public:
    static constexpr std::string_view NAME = "EXIT_SHAPE_IMAGE";
    static constexpr std::string_view TAVIX_NETWORK_HUB_LAYER = "TavixNetworkHub";
    struct LocalizationKeys {
        static constexpr std::string_view EXIT_GATE_TSHIRT_KEY = "EXIT_GATE_{0}";
        static constexpr std::string_view EXIT_GATE_TO_DOWNLOAD = "EXIT_GATE_TO_DOWNLOAD";
        static constexpr std::string_view AGEGATE_TOCONTINUE = "AGEGATE_TOCONTINUE";
        static constexpr std::string_view EXIT_GATE_TAP_THE_BLURB = "EXIT_GATE_TAP_THE_BLURB";
        static constexpr std::string_view EXIT_GATE_WITH = "EXIT_GATE_WITH";
    };

    struct Keys : ShapeImageChallenge::Keys {
        static constexpr std::string_view APP_NAME = AgeGateChallengeParameterKeys::APP_NAME;
        static constexpr std::string_view EXTERNAL_URL = AgeGateChallengeParameterKeys::EXTERNAL_URL;
        static constexpr std::string_view SHOULD_CHANGE_LAYER = AgeGateChallengeParameterKeys::SHOULD_CHANGE_LAYER;
    };
    static constexpr std::string_view SHADER_MAIN_TEX = ShapeImageChallenge::SHADER_MAIN_TEX;
    static constexpr std::string_view SHADER_MASK_TEX = ShapeImageChallenge::SHADER_MASK_TEX;

    ExitGateImageChallenge(Engine::Ref<AgeGateViewUI> ui, std::vector<std::string> configuredImages,
                           const std::shared_ptr<Engine::Table>& parameters);

private:
    void SetLocalizedChallengeGraphicQuestion(const std::string& graphic) override;
    void SetupImageUI();
    void MoveToHubLayer();

    Engine::Ref<Engine::Texture> m_Image;
    Engine::Ref<Engine::Texture> m_Mask;
    std::string m_AppName;
    std::string m_TapAction;
};
