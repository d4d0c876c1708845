#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextMesh;
}

/// Shows a number or a text, in the form that a derived view gives it.
class DataInfoTextView : public Engine::Component {
public:
    static void Describe(Engine::Fields<DataInfoTextView>& fields);

    virtual void UpdateView(int data);
    virtual void UpdateView(float data);
    virtual void UpdateView(const std::string& data);

protected:
    DataInfoTextView() = default;

    virtual std::string FormatData(int data) const { return std::to_string(data); }
    virtual std::string FormatData(float data) const;
    virtual std::string FormatData(const std::string& data) const { return data; }

    Engine::Ref<Engine::TextMesh> m_TextMesh;
};
