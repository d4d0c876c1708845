#pragma once

#include "core/touch/TouchBlocker.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"

namespace Engine {
class BoxCollider;
}

namespace TavixStudios::TavixUI {

/// The toolkit's image, which can also show a whole texture.
class TXUIImage : public Engine::CanvasImage {
public:
    /// A sprite over the whole texture at one pixel a unit; nothing without a texture.
    void SetTexture(const Engine::Ref<Engine::Texture>& texture);

private:
    Engine::Owned<Engine::Sprite> m_OwnSprite;
};

/// An image that takes the style's grayscale material.
class TXUIGrayscaleImage final : public TXUIImage, public ITXUIStylable {
public:
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;
};

/// Colours the image on its object with the style's background colour.
class TXUIBackground final : public Engine::Component, public ITXUIStylable {
public:
    TXUIBackground() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUIBackground>& fields);
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;
    void SetImageEnabled(bool isEnabled);
    void LoadColorFromStyle(const Engine::Ref<Styles::TXUIStyleResource>& style);

private:
    void Awake() override;
    // Its own switch, not its object's: a deactivated object leaves the image as it was.
    void OnEnable() override { SetImageEnabled(IsEnabled()); }
    void OnDisable() override { SetImageEnabled(IsEnabled()); }

    Engine::Ref<Styles::TXUIStyleResource> m_Style;
    Engine::Ref<TXUIImage> m_Image;
};

/// Binds a screen's canvas to the interface camera, and lets its view switch its touches.
class TXUICanvas final : public Engine::Component {
public:
    TXUICanvas() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUICanvas>& fields);

    /// Whether the canvas group lets touches through to the canvas; true without one.
    bool IsTouchable() const { return GetIsTouchable(); }
    bool GetIsTouchable() const;
    /// Nothing without a canvas group.
    void SetIsTouchable(bool isTouchable);
    /// Keeps x and y of the canvas and sets z.
    void SetDepth(float depth);
    Engine::Ref<Engine::Camera> GetCamera() const;
    Engine::Ref<Engine::Canvas> GetCanvas() const { return m_Canvas; }

private:
    void Awake() override;
    void OnEnable() override;

    Engine::CanvasRenderMode m_RenderModeOnEnable = Engine::CanvasRenderMode::WorldSpace;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

namespace Branding {

/// Shows the maker's brand picture.
class TavixGamesImage final : public Engine::Component {
public:
    TavixGamesImage() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TavixGamesImage>& fields);
    static void SetTexture(const Engine::Ref<TXUIImage>& image, const Engine::Ref<Engine::Texture>& texture);

private:
    void Awake() override { SetTexture(m_Image, m_Texture); }

    Engine::Ref<TXUIImage> m_Image;
    Engine::Ref<Engine::Texture> m_Texture;
};

}  // namespace Branding

/// A touch blocker whose collider covers its rectangle.
class TXUITouchBlocker final : public TouchBlocker {
public:
    static void MatchSize(const Engine::Ref<Engine::BoxCollider>& collider,
                          const Engine::Ref<Engine::CanvasRect>& rect);

private:
    void Awake() override;
};

class TXUIMask final : public Engine::CanvasMask {};
class TXUIRectMask2D final : public Engine::CanvasMask {};
class TXUIScrollRect final : public Engine::ScrollArea {};

}  // namespace TavixStudios::TavixUI
