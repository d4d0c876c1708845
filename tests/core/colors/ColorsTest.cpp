/*
 * Checks the color tools: conversion to HSL and back, averages of hues, colors read from and
 * written as text, and gradients baked into ramp textures. The last test follows such a ramp into
 * a renderer, where a component puts it into a copy of the material and gives the source back when
 * disabled.
 */
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorRampResource.h"
#include "core/colors/DynamicColorRamp.h"
#include "core/colors/HSLColor.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ColorsTest : public EngineTest {};

TEST_F(ColorsTest, HslGoesThereAndBack) {
    // Hues are in degrees. For {0.8, 0.2, 0.5} red is the largest, so the hue is 60 * (0.2 - 0.5)
    // / 0.6 = -30, which wraps to 330. Gray has no hue and gets 0.
    const std::pair<Color, float> hues[] = {
        {Color::Red, 0}, {Color::Blue, 240}, {{1, 0.5f, 0}, 30}, {{0.8f, 0.2f, 0.5f}, 330}, {Color::Gray, 0}};
    for (const auto& [color, hue] : hues) {
        EXPECT_NEAR(HSLColor(color).h(), hue, 0.01f);
        EXPECT_LT(glm::distance(HSLColor(color).ToRGBA().ToVector(), color.ToVector()), 0.001f);
    }
    EXPECT_EQ(ColorExtensions::Darken(Color::Red.WithAlpha(0.5f), 1), Color::Black.WithAlpha(0.5f));
}

TEST_F(ColorsTest, HuesAreAveragedTheShortWayRound) {
    // A plain mean of 350 and 10 would be 180, the opposite color; across zero it is 0. For 0 and
    // 180 both ways are equally long, and the one through 90 is taken.
    EXPECT_EQ(HSLUtility::Average({350, 1, 0.5f}, {10, 1, 0.5f}, 0.5f).h(), 0);
    EXPECT_EQ(HSLUtility::Average({0, 1, 0.5f}, {180, 1, 0.5f}, 0.5f).h(), 90);
    EXPECT_NEAR(HSLUtility::Average(std::vector<HSLColor>{{350, 1, 0.5f}, {30, 1, 0.5f}}).h(), 10, 0.01f);
}

TEST_F(ColorsTest, ReadsAndWritesTexts) {
    EXPECT_EQ(ColorExtensions::Parse("RGBA(1.000, 0.000, 0.000, 1.000)"), Color::Red);
    for (const char* text : {"RGB(1, 0, 0)", "(", ""}) EXPECT_EQ(ColorExtensions::Parse(text), Color::White);
    // Channels are cut and not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.02 * 255 = 5.1 gives 05.
    EXPECT_EQ(ColorExtensions::ToHex({1, 0.5f, 0.02f}), "FF7F05");
    // A channel outside 0 to 1 still gives two digits, which FromHex reads back.
    EXPECT_EQ(ColorExtensions::ToHex({1.5f, -0.2f, 0}), "FF0000");
    // Six characters that aren't all hex digits throw. A wrong length, here seven with the hash
    // sign, is logged and gives Clear instead.
    EXPECT_THROW(ColorExtensions::FromHex("FF80GG"), FormatException);
    ExpectError("not 6 characters long");
    EXPECT_EQ(ColorExtensions::FromHex("#FF8000"), Color::Clear);
}

TEST_F(ColorsTest, ARampStopsOneStepShortOfItsEnd) {
    AddContent("Ramp", "{class: ColorRampResource, m_Gradient: ['#000000', '#ffffff'], m_TextureWidth: 4}");
    const auto ramp = Resources::Load<ColorRampResource>("Ramp");
    const Ref<Texture> texture = ramp->GetTexture();
    // The columns stand at 0, 0.25, 0.5 and 0.75 of the gradient, so the last one is 0.75 * 255 =
    // 191 and not white.
    EXPECT_EQ(texture->Pixels().GetPixel(3, 0).r, 191);
    // The texture is made once and kept until the width changes.
    EXPECT_EQ(ramp->GetTexture(), texture);
    ramp->SetWidth(8);
    EXPECT_EQ(ramp->GetTexture()->Width(), 8);

    // Twelve steps of a twelfth add up to just under 1, so a thirteenth puts the gradient's end in the last column.
    ramp->SetWidth(12);
    // Column 10 is still in step, 10 / 12 * 255 = 212. Column 11 would be 233 without the
    // thirteenth step.
    EXPECT_EQ(ramp->GetTexture()->Pixels().GetPixel(10, 0).r, 212);
    EXPECT_EQ(ramp->GetTexture()->Pixels().GetPixel(11, 0).r, 255);
}

TEST_F(ColorsTest, ARampGoesIntoACopyOfTheMaterialAndTheSourceComesBackWhenDisabled) {
    AddContent("Ramp", "{class: ColorRampResource, m_Gradient: ['#000000', '#ffffff'], m_TextureWidth: 4}");
    AddContent("Ramped", "{class: Material, shader: Shaders/Droma/FlashingColorRamp}");
    const auto ramp = Make<DynamicColorRamp>(
        "{MeshRenderer: {mesh: Meshes/Quad, material: Ramped}, DynamicColorRamp: {m_Resource: Ramp}}");
    const auto renderer = ramp->GetComponent<Renderer>();
    const Ref<Material> source = Resources::Load<Material>("Ramped");
    ASSERT_NE(renderer->SharedMaterial(), source);
    EXPECT_EQ(renderer->SharedMaterial()->GetTexture("_RampTex"),
              Resources::Load<ColorRampResource>("Ramp")->GetTexture());
    // The source is a shared asset, so the ramp must not show in it.
    EXPECT_FALSE(source->GetTexture("_RampTex"));

    ramp->SetEnabled(false);
    EXPECT_EQ(renderer->SharedMaterial(), source);

    // A material without the slot is copied and left as it was.
    const auto plain = Make<DynamicColorRamp>(
        "{MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color}, DynamicColorRamp: {m_Resource: Ramp}}");
    EXPECT_NE(plain->GetComponent<Renderer>()->SharedMaterial(), Resources::Load<Material>("Materials/Engine/Color"));
    EXPECT_FALSE(plain->GetComponent<Renderer>()->SharedMaterial()->HasProperty("_RampTex"));
}

}  // namespace
