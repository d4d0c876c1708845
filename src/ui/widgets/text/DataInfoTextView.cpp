/*
 * Writes a value to the mesh through the FormatData overload of its type, so a derived view can
 * change the form of one type without touching how it is written.
 */
#include "ui/widgets/text/DataInfoTextView.h"

#include "engine/base/Format.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

ENGINE_CLASS(DataInfoTextView, Component);

void DataInfoTextView::Describe(Fields<DataInfoTextView>& fields) {
    fields.Required("m_TextMesh", &DataInfoTextView::m_TextMesh);
}

void DataInfoTextView::UpdateView(int data) {
    m_TextMesh->SetText(FormatData(data));
}

void DataInfoTextView::UpdateView(float data) {
    m_TextMesh->SetText(FormatData(data));
}

void DataInfoTextView::UpdateView(const std::string& data) {
    m_TextMesh->SetText(FormatData(data));
}

std::string DataInfoTextView::FormatData(float data) const {
    return ToText(data);
}
