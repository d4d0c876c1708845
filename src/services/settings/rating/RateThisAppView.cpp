/*
 * Prepares the in-game rating screen and its row of stars. The stars hide themselves on waking and
 * take their colour from the style they are given. The view hides its stars container and moves
 * the message to the authored position.
 */
#include "services/settings/rating/RateThisAppView.h"

#include "engine/scene/GameObject.h"

using namespace Engine;
using TavixStudios::TavixUI::TXUIImage;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;

ENGINE_CLASS(RateThisAppPromptStars, Component);
ENGINE_CLASS(RateThisAppView, View);

void RateThisAppPromptStars::Describe(Fields<RateThisAppPromptStars>& fields) {
    fields.Optional("m_Images", &RateThisAppPromptStars::m_Images);
    fields.Optional("m_Style", &RateThisAppPromptStars::m_Style);
}

void RateThisAppPromptStars::Awake() {
    GetGameObject()->SetActive(false);
}

void RateThisAppPromptStars::SetStyle(Ref<TXUIStyleResource> style) {
    // A null style is remembered too, but the images then keep their present colour.
    m_Style = style;
    if (style) SetColor(m_Images, Color(style->PrimaryColor()));
}

void RateThisAppPromptStars::SetColor(const std::vector<Ref<TXUIImage>>& images, Color color) {
    for (const Ref<TXUIImage>& image : images) {
        // Empty entries in the authored list are skipped.
        if (image) image->CrossFadeColor(color, 0.0f, true, true);
    }
}

void RateThisAppView::Describe(Fields<RateThisAppView>& fields) {
    fields.Optional("m_StarsContainer", &RateThisAppView::m_StarsContainer);
    fields.Optional("m_Message", &RateThisAppView::m_Message);
    fields.Optional("NewPosition", &RateThisAppView::NewPosition);
    fields.Optional("m_RemindLater", &RateThisAppView::m_RemindLater);
}

void RateThisAppView::Awake() {
    View::Awake();
    // Without a container the message stays where the layout put it; it moves only when stars were
    // hidden.
    if (!m_StarsContainer) return;
    m_StarsContainer->SetActive(false);
    if (m_Message) m_Message->GetTransform()->SetPosition(NewPosition);
}
