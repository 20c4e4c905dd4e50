#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

/// One line that the player types after touching it. Return, or a touch elsewhere, ends the edit.
class InputField : public Control, public IPointerDownHandler, public ISelectHandler {
public:
    /// Shows what is typed.
    Ref<Text> label;
    /// Shown while it is empty and not being edited.
    Ref<Node> placeholder;
    /// Of typed characters; zero is no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    bool IsFocused() const { return isFocused; }

    void OnPointerDown(PointerEvent&) override {}
    void OnSelect() override;
    void OnDeselect() override;
    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void Update() override;
    void Type();
    void EndEdit();
    void Show();
    void MakeCaret();

    std::string text;
    Ref<Graphic> caret;
    bool isFocused = false;
    double blinkStart = 0;
};
