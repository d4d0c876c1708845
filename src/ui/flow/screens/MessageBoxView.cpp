/*
 * Takes the message out of the parameters as the view loads, before it opens; without one the text
 * is set to empty.
 */
#include "ui/flow/screens/MessageBoxView.h"

#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(MessageBoxView, View);

void MessageBoxView::Describe(Fields<MessageBoxView>& fields) {
    fields.Required("m_Message", &MessageBoxView::m_Message);
}

void MessageBoxView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    m_Message->UpdateText(parameters.Get(FlowManagerUtility::MESSAGE_BOX_TEXT_KEY, ""));
}
