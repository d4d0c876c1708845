/*
 * Gives the toolkit's image, background, canvas, touch blocker and brand picture their behaviour.
 * The background, canvas and touch blocker look up the components they work on in Awake, and calls
 * that need one do nothing when it is absent. A style comes in through SetStyle: the grayscale
 * image takes its material, and the background its colour. The brand picture passes its texture on
 * to a TXUIImage, which wraps it in a sprite of its own.
 */
#include "ui/flow/toolkit/TXUIImage.h"

#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/toolkit/TXUIInitializer.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using Branding::TavixGamesImage;
using Styles::TXUIStyleResource;

ENGINE_CLASS(TXUIImage, CanvasImage);
ENGINE_CLASS(TXUIGrayscaleImage, TXUIImage);
ENGINE_CLASS(TXUIBackground, Component);
ENGINE_CLASS(TXUICanvas, Component);
ENGINE_CLASS(TXUITouchBlocker, TouchBlocker);
ENGINE_CLASS(TavixGamesImage, Component);
ENGINE_CLASS(TXUIMask, CanvasMask);
ENGINE_CLASS(TXUIRectMask2D, CanvasMask);
ENGINE_CLASS(TXUIScrollRect, ScrollArea);

void TXUIImage::SetTexture(const Ref<Texture>& texture) {
    // A null texture leaves the sprite shown so far in place.
    if (!texture) return;
    // SetSprite gets only a plain reference, so the image itself has to own the sprite for as long
    // as it shows it. At one pixel a unit, a 256 by 128 texture gives a sprite of 256 by 128
    // units.
    m_OwnSprite = TavixStudios::TavixUI::Extensions::Texture2DExtensions::ToSprite(texture, 1.0f);
    SetSprite(m_OwnSprite.Get());
}

void TXUIGrayscaleImage::SetStyle(Ref<TXUIStyleResource> style) {
    // A style without a grayscale shader builds no material, and the image then keeps the one it
    // has.
    if (style && style->GrayscaleMaterial()) SetMaterial(style->GrayscaleMaterial());
}

void TXUIBackground::Describe(Fields<TXUIBackground>& fields) {
    fields.Optional("m_Style", &TXUIBackground::m_Style);
}

void TXUIBackground::Awake() {
    m_Image = GetComponent<TXUIImage>();
    // Needs m_Image from the line above. It also applies a style that SetStyle stored before
    // Awake, when there was no image yet to colour.
    LoadColorFromStyle(m_Style);
}

void TXUIBackground::LoadColorFromStyle(const Ref<TXUIStyleResource>& style) {
    if (m_Image && style) m_Image->SetColor(style->BackgroundColor());
}

void TXUIBackground::SetStyle(Ref<TXUIStyleResource> style) {
    if (!style) return;
    m_Style = style;
    LoadColorFromStyle(style);
}

void TXUIBackground::SetImageEnabled(bool isEnabled) {
    if (m_Image) m_Image->SetEnabled(isEnabled);
}

void TXUICanvas::Describe(Fields<TXUICanvas>& fields) {
    fields.Optional("m_RenderModeOnEnable", &TXUICanvas::m_RenderModeOnEnable);
}

void TXUICanvas::Awake() {
    m_Canvas = GetComponent<Canvas>();
    // Looked up before the return below, so touches can be switched even where there is no canvas.
    m_CanvasGroup = GetComponent<CanvasGroup>();
    if (!m_Canvas) return;
    Ref<Camera> camera;
    // The manager is asked for only when one exists. Without it, or without its interface camera,
    // the canvas falls back to the main camera.
    if (!CameraManager::IsInstanceNull()) camera = CameraManager::Instance()->GUICamera();
    m_Canvas->SetWorldCamera(camera ? camera : Camera::Main());
}

void TXUICanvas::OnEnable() {
    if (!m_Canvas) return;
    m_Canvas->SetRenderMode(m_RenderModeOnEnable);
    // Every enable puts z back to 0, so a depth set by a caller lasts only until the next one.
    SetDepth(0);
}

void TXUICanvas::SetDepth(float depth) {
    if (!m_Canvas) return;
    const Ref<Transform> transform = m_Canvas->GetTransform();
    const Vector3 position = transform->LocalPosition();
    transform->SetLocalPosition({position.x, position.y, depth});
}

Ref<Camera> TXUICanvas::GetCamera() const {
    return m_Canvas ? m_Canvas->WorldCamera() : nullptr;
}

bool TXUICanvas::GetIsTouchable() const {
    return m_CanvasGroup ? m_CanvasGroup->BlocksRaycasts() : true;
}

void TXUICanvas::SetIsTouchable(bool isTouchable) {
    if (m_CanvasGroup) m_CanvasGroup->SetBlocksRaycasts(isTouchable);
}

void TXUITouchBlocker::MatchSize(const Ref<BoxCollider>& collider, const Ref<CanvasRect>& rect) {
    if (!collider || !rect) return;
    collider->SetSize({rect->Size(), 0.0f});
}

void TXUITouchBlocker::Awake() {
    // Copies the size once. Code that resizes the rectangle afterwards can call the static
    // MatchSize again.
    MatchSize(GetComponent<BoxCollider>(), GetComponent<CanvasRect>());
}

void TavixGamesImage::Describe(Fields<TavixGamesImage>& fields) {
    fields.Optional("m_Image", &TavixGamesImage::m_Image);
    fields.Optional("m_Texture", &TavixGamesImage::m_Texture);
}

void TavixGamesImage::SetTexture(const Ref<TXUIImage>& image, const Ref<Texture>& texture) {
    if (image) image->SetTexture(texture);
}

}  // namespace TavixStudios::TavixUI
