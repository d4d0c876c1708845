/*
 * Builds the questions that are answered by tapping a picture: a shaded shape or a printed shirt.
 * A constructor switches the screen to the right keys, collects them and then calls Reset, which
 * draws a new question. That order matters, because keys are collected only while active on screen
 * and Reset does nothing without keys. Reset labels each key with a name and remembers one as the
 * answer, against which Attempt has the player's value checked. The kinds with an app image start
 * from the OwnLayout constructors, so that the first question is already worded by their own
 * overrides.
 */
#include "services/settings/agegate/AgeGatePictureChallenges.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "services/settings/agegate/AgeGateViewUI.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using TavixStudios::TavixUI::TXUIButton;
using TavixStudios::TavixUI::TXUIGrayscaleImage;
using TavixStudios::TavixUI::TXUIImage;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::TavixUI::Styles::TXUIStyle;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;
namespace Keys = AgeGateChallengeParameterKeys;

namespace {
std::string Localized(std::string_view key) {
    return AgeGateUtilities::GetLocalizedText(key, key);
}

std::string Keyed(std::string_view format, const std::string& name) {
    // The format isn't known at compile time, hence fmt::runtime; "AGEGATE_TSHIRT_{0}" with STAR
    // gives "AGEGATE_TSHIRT_STAR".
    return fmt::format(fmt::runtime(format), name);
}

/// A missing picture leaves the key's picture empty.
Ref<Texture> LoadPicture(const std::string& path) {
    if (!Resources::Exists(path)) {
        Log::Error("Age gate: the picture \"{}\" is missing", path);
        return nullptr;
    }
    return Resources::Load<Texture>(path);
}

template <class T>
Ref<T> ParameterOf(const std::shared_ptr<Table>& parameters, std::string_view key) {
    if (!parameters) return nullptr;
    // A value of another type counts as absent, so a caller sees null in both cases.
    const auto* found = parameters->Get(key).TryAs<Ref<T>>();
    return found ? *found : nullptr;
}

/// A delay given as any number.
std::optional<float> SecondsOf(const std::shared_ptr<Table>& parameters) {
    if (!parameters) return std::nullopt;
    const Value& value = parameters->Get(Keys::MESSAGE_DISPLAY_DELAY_DURATION);
    // A whole number such as 2 may be stored as an int, which is why each numeric type is tried in
    // turn. An empty result, unlike 0, tells the caller to keep the delay it already has.
    if (const auto seconds = value.TryAs<float>()) return *seconds;
    if (const auto seconds = value.TryAs<double>()) return static_cast<float>(*seconds);
    if (const auto seconds = value.TryAs<int>()) return static_cast<float>(*seconds);
    return std::nullopt;
}

/// The picture on a shape key: the first image below the key's own.
Ref<TXUIImage> PictureOf(const TXUIButton& button) {
    for (const Ref<TXUIImage>& image : button.GetComponentsInChildren<TXUIImage>(Search::IncludeInactive)) {
        // The search also returns an image on the key itself, which is the key's background and
        // not the picture.
        if (image->GetGameObject() != button.GetGameObject()) return image;
    }
    return nullptr;
}

void SetLabel(const Ref<TXUIButton>& button, const std::string& name) {
    // The label is the same string that Reset stores in m_Answer for the right key.
    if (button->Text()) button->Text()->SetValue(name);
}

void SetActive(const Ref<GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

template <class T>
void SetEnabled(const Ref<T>& component, bool isEnabled) {
    if (component) component->SetEnabled(isEnabled);
}

/// The answer keys of the keypad that are on screen.
std::vector<Ref<TXUIButton>> ActiveButtons(const Ref<AgeGateViewUI>& ui) {
    std::vector<Ref<TXUIButton>> buttons;
    if (!ui || !ui->Keypad()) return buttons;
    for (const Ref<TXUIButton>& button : ui->Keypad()->Buttons()) {
        // A key under a hidden parent doesn't count, so the layout must be switched before this is
        // called; otherwise the wrong set of keys would be collected.
        if (button && button->GetGameObject()->IsActiveInHierarchy()) buttons.push_back(button);
    }
    return buttons;
}

/// The question fills the panel's height between the header and the note.
void StretchBackground(const Ref<AgeGateViewUI>& ui) {
    const Ref<CanvasRect> background = ui->Background();
    if (!background) return;
    // The band from 0.16 to 0.84 covers 0.68 of the height; the horizontal anchors keep their
    // values.
    background->SetAnchorMin({background->AnchorMin().x, 0.16f});
    background->SetAnchorMax({background->AnchorMax().x, 0.84f});
}

/// Gives the image its own copy of its material, in that grayscale base colour; `copy` keeps it.
void TintOwnCopy(const Ref<TXUIGrayscaleImage>& image, Color color, Owned<Material>& copy) {
    if (!image || !image->GetMaterial()) return;
    // The material may be shared, and colouring it in place would recolour the other images that
    // use it.
    copy = Clone(image->GetMaterial());
    copy->SetColor(TXUIStyleResource::PropertyNames::GRAYSCALE_BASE_COLOR, color);
    image->SetMaterial(copy);
}

template <class T>
T RandomOf(std::vector<T>& list) {
    // The list must not be empty, which the callers check first. The upper bound is exclusive:
    // three entries give an index from 0 to 2.
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

template <class T>
void Remove(std::vector<T>& list, T value) {
    // A value that isn't in the list changes nothing. ShapeChallenge::Reset relies on that for its
    // fourth key, when the list of shades is already empty.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

// ---- shapes

std::string ShapeChallenge::GetPath(Shapes shape) {
    switch (shape) {
        case Shapes::SQUARE: return "Sprites/Square";
        case Shapes::CIRCLE: return "Sprites/Circle";
        case Shapes::HEART: return "Sprites/Heart";
        default: return "Sprites/Triangle";
    }
}

// Stores the view and reports the gate type, without touching the screen. ShapeImageChallenge
// starts from here too, so both shape kinds report "Shape".
ShapeChallenge::ShapeChallenge(Ref<AgeGateViewUI> ui, OwnLayout) : m_AgeGateUI(std::move(ui)) {
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, "Shape");
}

ShapeChallenge::ShapeChallenge(Ref<AgeGateViewUI> ui) : ShapeChallenge(std::move(ui), OwnLayout{}) {
    // The parameter has been moved from, so the member is tested. Without a view there are no keys
    // and no answer, and Attempt then ignores whatever it is given.
    if (!m_AgeGateUI) return;
    SetupShapeLayout();
    StretchBackground(m_AgeGateUI);
    SetupButtons();
    Reset();
}

void ShapeChallenge::SetupShapeLayout() {
    const Ref<AgeGateViewUI>& ui = m_AgeGateUI;
    if (!ui) return;
    for (const Ref<GameObject>& part :
         {ui->ChallengePromptText(), ui->UserInputField(), ui->KeypadNumbers(), ui->InputLayout()})
        SetActive(part, false);
    // The shape keys have to be on before SetupButtons runs, since it skips keys that aren't
    // active.
    SetActive(ui->KeypadShapes(), true);
    SetEnabled(ui->TopSectionBackground(), false);
}

void ShapeChallenge::SetupButtons() {
    // The list is taken once and reused by each Reset; keys that are switched on or off later
    // don't change it.
    m_ShapeButtons = ActiveButtons(m_AgeGateUI);
}

// Picks the place of the answer first, then deals a shade and a shape to each key in turn, taking
// both out of the lists so that the keys stay distinguishable. It can be called again for a new
// question, because the lists are local and start full.
void ShapeChallenge::Reset() {
    if (m_ShapeButtons.empty()) return;
    std::vector<Shapes> shapes{Shapes::TRIANGLE, Shapes::SQUARE, Shapes::CIRCLE, Shapes::HEART};
    std::vector<Colours> colours{Colours::WHITE, Colours::GREY, Colours::BLACK};
    const int answerIndex = Random::Range(0, static_cast<int>(m_ShapeButtons.size()));
    // The bounds 3 and 4 are the sizes of Colours and Shapes. The casts need the enum values to
    // run from 0 without gaps, so a new entry means changing the enum, the bound and the list
    // above together.
    auto colour = static_cast<Colours>(Random::Range(0, 3));
    auto shape = static_cast<Shapes>(Random::Range(0, 4));
    for (int i = 0; i < static_cast<int>(m_ShapeButtons.size()); ++i) {
        const Ref<TXUIButton>& button = m_ShapeButtons[i];
        const std::string name = EnumName(colour) + EnumName(shape);
        // The question is worded from the answer's name, so title and answer always belong to the
        // same key.
        if (i == answerIndex) {
            m_Answer = name;
            SetLocalizedShapeQuestion(m_Answer);
        }
        SetLabel(button, name);
        if (const Ref<TXUIImage> picture = PictureOf(*button)) {
            picture->SetTexture(LoadPicture(GetPath(shape)));
            picture->SetColor(colour == Colours::WHITE  ? Color::White
                              : colour == Colours::GREY ? GREY_COLOR
                                                        : Color::Black);
        }
        // If the first key is a grey circle, the triangle, square and heart remain, with white and
        // black. The second and third keys use up both shades, and the fourth gets the last shape
        // in any shade. Its name is still unique, because the shape is.
        Remove(shapes, shape);
        Remove(colours, colour);
        // After the fourth key no shape is left, and RandomOf must not be given an empty list.
        if (shapes.empty()) continue;
        // Every shape differs and the first three shades do; a fourth key takes any shade.
        colour = colours.empty() ? static_cast<Colours>(Random::Range(0, 3)) : RandomOf(colours);
        shape = RandomOf(shapes);
    }
}

void ShapeChallenge::SetLocalizedShapeQuestion(const std::string& colorShape) {
    // A grey circle asks for the text "AGEGATE_SHAPE_GREYCIRCLE", so each pair of shade and shape
    // needs its own entry.
    m_Title = Localized(Keyed(LocalizationKeys::SHAPE_TITLE_KEY, colorShape));
}

void ShapeChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    // Without a question m_Answer is empty, and an empty value would equal it and pass
    // IsValidResponse. Both cases are dropped here, and the callback isn't called.
    if (m_Answer.empty() || value.empty()) return;
    AgeGateChallenge::Attempt(value, callback);
}

ShapeImageChallenge::ShapeImageChallenge(Ref<AgeGateViewUI> ui, const std::shared_ptr<Table>& parameters)
    : ShapeChallenge(std::move(ui), OwnLayout{}) {
    m_TopTitle = Localized(LocalizationKeys::SHAPE_TOP_TITLE_KEY);
    m_MiddleTitle = Localized(LocalizationKeys::SHAPE_MIDDLE_TITLE_KEY);
    // The parameters are read before SetupImageUI, which puts the image and mask on screen.
    m_Image = ParameterOf<Texture>(parameters, Keys::IMAGE_SHAPE_GATE);
    m_Mask = ParameterOf<Texture>(parameters, Keys::MASK_SHAPE_GATE);
    // Without a given delay the inherited one stays.
    if (const auto seconds = SecondsOf(parameters)) m_MessageDisplayDelayDuration = *seconds;
    // No early return for a missing view: SetupImageUI and SetupButtons each check for it, and
    // Reset stops when there are no keys.
    SetupImageUI();
    SetupButtons();
    Reset();
}

void ShapeImageChallenge::SetupImageUI() {
    const Ref<AgeGateViewUI>& ui = m_AgeGateUI;
    if (!ui) return;
    SetupShapeLayout();
    SetEnabled(ui->TitleBackground(), false);
    // The mask is applied only along with an image; without an image the app image is left as it
    // was.
    if (m_Image && ui->AppImage()) {
        ui->AppImage()->SetTexture(m_Image);
        if (m_Mask) ui->AppImage()->SetMask(m_Mask);
        ui->AppImage()->GetGameObject()->SetActive(true);
    }
    // The panel behind the app reads as plain white; the keys' panel takes the style's grayscale base colour.
    TintOwnCopy(ui->BackgroundGrayscaleImage(), Color(255.0f, 255.0f, 255.0f, 1.0f), m_BackgroundMaterial);
    if (const Ref<TXUIGrayscaleImage> keypad = ui->KeypadBackground()) {
        keypad->SetEnabled(true);
        // Without a style record the keypad's background is still shown, in the material it
        // already has.
        const Ref<TXUIStyle> record = TXUIStyle::Instance();
        if (const Ref<TXUIStyleResource> style = record ? record->Style() : nullptr)
            TintOwnCopy(keypad, Color(style->GrayscaleColors().BaseColor()), m_KeypadMaterial);
    }
    if (ui->Labels() && ui->Labels()->TitleText()) ui->Labels()->TitleText()->SetStyle(FontStyle::Bold);
    if (const Ref<TXUIText> note = ui->LeavingAppDisclaimerText()) {
        // The note takes the top title's colour if there is one, and is shown either way.
        if (ui->Labels() && ui->Labels()->TopTitleText()) note->SetColor(ui->Labels()->TopTitleText()->GetColor());
        ui->SetShowLeavingAppDisclaimer(true);
    }
    if (const Ref<GameObject> column = ui->RightTextVerticalLayout()) {
        if (const Ref<LayoutGroup> layout = column->GetComponent<LayoutGroup>())
            layout->SetChildAlignment(TextAnchor::MiddleCenter);
    }
    if (const Ref<CanvasRect> close = ui->CloseButtonGraphic()) close->SetAnchoredPosition({-25, -25});
}

// The body matches the base version, but LocalizationKeys here is this class's own struct, so the
// text comes from "AGEGATE_SHAPE_{0}_2". Removing the override would bring back the plain
// question's wording.
void ShapeImageChallenge::SetLocalizedShapeQuestion(const std::string& colorShape) {
    m_Title = Localized(Keyed(LocalizationKeys::SHAPE_TITLE_KEY, colorShape));
}

// ---- shirts

std::string ExitGateChallenge::GetPath(ChallengeGraphic graphic) {
    // The picture's file is named after the enumerator, so a new graphic needs a picture of the
    // same name, and renaming one means renaming its file.
    return "Sprites/ExitGate/" + EnumName(graphic);
}

std::vector<ExitGateChallenge::ChallengeGraphic> ExitGateChallenge::ParseGraphics(
    const std::vector<std::string>& names) {
    std::vector<ChallengeGraphic> graphics;
    for (const std::string& name : names) {
        // The second argument makes the match ignore case, so "star" and "STAR" both name STAR.
        const auto graphic = TryParseEnum<ChallengeGraphic>(name, true);
        if (!graphic) {
            Log::Warning("Age gate: \"{}\" in ExitGateImages names no shirt picture; it is left out", name);
            continue;
        }
        // A repeated name would make its picture likelier to be drawn: "star", "STAR", "sun" gives
        // STAR and SUN, each once.
        if (std::find(graphics.begin(), graphics.end(), *graphic) == graphics.end()) graphics.push_back(*graphic);
    }
    return graphics;
}

ExitGateChallenge::ExitGateChallenge(Ref<AgeGateViewUI> ui, std::vector<std::string> configuredImages, OwnLayout)
    : m_AgeGateUI(std::move(ui)), m_ConfiguredExitGateImages(std::move(configuredImages)) {}

ExitGateChallenge::ExitGateChallenge(Ref<AgeGateViewUI> ui, std::vector<std::string> configuredImages)
    : ExitGateChallenge(std::move(ui), std::move(configuredImages), OwnLayout{}) {
    // Without a view no question is set up, and Attempt ignores its input.
    if (!m_AgeGateUI) return;
    SetupExitGateLayout();
    // No app to show: an empty frame would look like a picture that failed to load.
    m_AgeGateUI->HideExitGateAppImage();
    StretchBackground(m_AgeGateUI);
    SetupButtons();
    Reset();
}

void ExitGateChallenge::SetupExitGateLayout() {
    const Ref<AgeGateViewUI>& ui = m_AgeGateUI;
    if (!ui) return;
    if (ui->BackgroundGrayscaleImage()) ui->BackgroundGrayscaleImage()->GetGameObject()->SetActive(false);
    // The exit gate closes through its own back key.
    ui->SetShowCloseButton(false);
    for (const Ref<GameObject>& part :
         {ui->ChallengePromptText(), ui->UserInputField(), ui->KeypadNumbers(), ui->InputLayout()})
        SetActive(part, false);
    // Both objects are switched on before SetupButtons looks for active keys; a shirt key under a
    // hidden parent would be left out.
    SetActive(ui->KeypadTShirt(), true);
    SetActive(ui->ExitGateContent(), true);
    SetEnabled(ui->TopSectionBackground(), false);
}

void ExitGateChallenge::SetupButtons() {
    m_ChallengeButtons = ActiveButtons(m_AgeGateUI);
}

void ExitGateChallenge::Reset() {
    // Without keys, or without a single usable picture name, the previous question stays; on the
    // first call that means an empty answer.
    if (m_ChallengeButtons.empty() || m_ConfiguredExitGateImages.empty()) return;
    // Parsed afresh each time, because the loop below empties the list as it deals the pictures
    // out.
    std::vector<ChallengeGraphic> graphics = ParseGraphics(m_ConfiguredExitGateImages);
    if (graphics.empty()) return;
    const int answerIndex = Random::Range(0, static_cast<int>(m_ChallengeButtons.size()));
    ChallengeGraphic graphic = RandomOf(graphics);
    // Both describe the current question only; without clearing, a second question would also
    // report and fade the first one's shirts.
    m_ImagesShown.clear();
    m_ChallengeGraphics.clear();
    for (int i = 0; i < static_cast<int>(m_ChallengeButtons.size()); ++i) {
        const Ref<TXUIButton>& button = m_ChallengeButtons[i];
        const std::string name = EnumName(graphic);
        if (i == answerIndex) {
            m_Answer = name;
            SetLocalizedChallengeGraphicQuestion(m_Answer);
        }
        SetLabel(button, name);
        const Ref<Texture> picture = LoadPicture(GetPath(graphic));
        // Only keys with a shirt graphic are faded later and listed for telemetry; other keys
        // still get their label and can be the answer.
        if (const Ref<ExitGateShirtGraphic> shirt = button->GetComponent<ExitGateShirtGraphic>()) {
            shirt->SetSprite(picture);
            m_ChallengeGraphics.push_back(shirt);
            // Builds a list such as "STAR,SUN,LEAF", in key order and without a leading comma.
            m_ImagesShown += (m_ImagesShown.empty() ? "" : ",") + name;
        }
        Remove(graphics, graphic);
        // When the set runs out, the last picture is kept for the remaining keys. For all shirts
        // to differ, the configuration must name at least as many pictures as there are keys.
        if (!graphics.empty()) graphic = RandomOf(graphics);
    }
    // The first question also fills in the second attempt's properties with NO_ATTEMPT, so they
    // have a value even if the player answers only once. A Reset with the count at 1 then reports
    // the real ones, and any other count reports nothing.
    if (m_AttemptsCount == FIRST_ATTEMPT) {
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::FirstAttemptCorrectAnswer, m_Answer);
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::FirstAttemptImagesShown, m_ImagesShown);
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptCorrectAnswer, std::string(NO_ATTEMPT));
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptImagesShown, std::string(NO_ATTEMPT));
    } else if (m_AttemptsCount == SECOND_ATTEMPT) {
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptCorrectAnswer, m_Answer);
        AgeGateTelemetry::AddProperty(AgeGateTelemetry::SecondAttemptImagesShown, m_ImagesShown);
    }
}

void ExitGateChallenge::SetLocalizedChallengeGraphicQuestion(const std::string& graphic) {
    m_Title = Localized(Keyed(LocalizationKeys::CHALLENGE_GRAPHIC_TITLE_KEY, graphic));
}

void ExitGateChallenge::Attempt(const std::string& value, const ResponseCallback& callback) {
    // As with the shapes, an empty value must not reach the comparison with an answer that was
    // never set.
    if (m_Answer.empty() || value.empty()) return;
    if (!m_ImagesShown.empty()) AgeGateTelemetry::AddProperty(AgeGateTelemetry::ImageAttempts, m_ImagesShown);
    // Reported before the base call, while m_Answer and m_ImagesShown still describe the question
    // being answered; a Reset replaces both.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CorrectImage, m_Answer);
    AgeGateChallenge::Attempt(value, callback);
}

// More than a test: a wrong answer triggers the view's fail feedback, and right or wrong, each
// recorded shirt is faded, not just the tapped one. Call it once per answer.
bool ExitGateChallenge::IsValidResponse(const std::string& input) {
    if (input != m_Answer && m_AgeGateUI) m_AgeGateUI->DoFailFeedback();
    for (const Ref<ExitGateShirtGraphic>& shirt : m_ChallengeGraphics) {
        if (shirt) shirt->SetAlpha(TAPPED_ALPHA);
    }
    return input == m_Answer;
}

ExitGateImageChallenge::ExitGateImageChallenge(Ref<AgeGateViewUI> ui, std::vector<std::string> configuredImages,
                                               const std::shared_ptr<Table>& parameters)
    : ExitGateChallenge(std::move(ui), std::move(configuredImages), OwnLayout{}) {
    m_Image = ParameterOf<Texture>(parameters, Keys::IMAGE_SHAPE_GATE);
    // A missing name, or one that isn't a string, becomes empty.
    if (parameters) m_AppName = parameters->Get(Keys::APP_NAME).AsOr<std::string>("");
    m_Mask = ParameterOf<Texture>(parameters, Keys::MASK_SHAPE_GATE);
    if (const auto seconds = SecondsOf(parameters)) m_MessageDisplayDelayDuration = *seconds;
    if (parameters && parameters->Get(Keys::SHOULD_CHANGE_LAYER).AsOr<bool>(false)) MoveToHubLayer();
    if (parameters && !parameters->Get(Keys::EXTERNAL_URL).IsNull() && m_AgeGateUI) {
        // A web page, not a store: there is no app to show.
        m_AgeGateUI->HideExitGateAppImage();
        // Set before Reset, which words the question and falls back to the download text only
        // while m_TapAction is empty.
        m_TapAction = Localized(LocalizationKeys::AGEGATE_TOCONTINUE);
    }
    SetupImageUI();
    SetupButtons();
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, "Images");
    Reset();
}

void ExitGateImageChallenge::MoveToHubLayer() {
    if (!m_AgeGateUI) return;
    const int layer = Layers::Find(TAVIX_NETWORK_HUB_LAYER);
    // A negative index means that the project has no such layer; the gate then stays on the layer
    // it has.
    if (layer < 0) {
        Log::Error(
            "\"{}\" can't be found at the correct position in your list of layers. Please add it at "
            "position 31.",
            TAVIX_NETWORK_HUB_LAYER);
        return;
    }
    // Children carry their own layer, so moving just the root would leave the rest of the gate
    // behind.
    m_AgeGateUI->GetGameObject()->SetLayerRecursively(layer);
}

void ExitGateImageChallenge::SetupImageUI() {
    const Ref<AgeGateViewUI>& ui = m_AgeGateUI;
    if (!ui) return;
    SetupExitGateLayout();
    SetEnabled(ui->TitleBackground(), false);
    if (m_Image && ui->ExitGateAppImage()) {
        ui->ExitGateAppImage()->SetTexture(m_Image);
        if (m_Mask) ui->ExitGateAppImage()->SetMask(m_Mask);
        ui->ExitGateAppImage()->GetGameObject()->SetActive(true);
    } else {
        // Unlike the shape question, this one hides the app image when there is nothing to show in
        // it.
        ui->HideExitGateAppImage();
    }
    ui->SetShowLeavingAppDisclaimer(false);
}

// Fills the view's title in parts instead of setting m_Title. For STAR the last part joins the
// texts of "EXIT_GATE_WITH" and "EXIT_GATE_STAR" with no space between them, so any gap has to
// come from the translations.
void ExitGateImageChallenge::SetLocalizedChallengeGraphicQuestion(const std::string& graphic) {
    const std::string end = Localized(Keyed(LocalizationKeys::EXIT_GATE_TSHIRT_KEY, graphic));
    // Filled once and kept, so later questions reuse the same opening words.
    if (m_TapAction.empty()) m_TapAction = Localized(LocalizationKeys::EXIT_GATE_TO_DOWNLOAD);
    if (const Ref<ExitGateTitleText> title = m_AgeGateUI ? m_AgeGateUI->ExitGateTitle() : nullptr) {
        title->SetText(m_TapAction, m_AppName, Localized(LocalizationKeys::EXIT_GATE_TAP_THE_BLURB),
                       Localized(LocalizationKeys::EXIT_GATE_WITH) + end);
        title->GetGameObject()->SetActive(true);
    }
}
