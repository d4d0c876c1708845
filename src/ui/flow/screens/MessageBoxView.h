#pragma once

#include "ui/flow/screens/View.h"

class BoundedText;

/// Shows the message among its parameters. The answer is the action that closes it.
class MessageBoxView final : public View {
public:
    static void Describe(Engine::Fields<MessageBoxView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    Engine::Ref<BoundedText> m_Message;
};
