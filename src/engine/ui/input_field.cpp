/*
 * Edits a line of text for as long as the field is focused. OnSelect starts the edit, Update
 * passes the keys through Type to SetText, and OnDeselect ends it and reports the result. Show
 * derives the label, placeholder and caret from the text, the focus and the blink start, so the
 * methods that change these call it afterwards.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/fields.h"
#include "engine/text/unicode.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(InputField);

namespace {
constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
} // namespace

void InputField::SetText(std::string_view newText)
{
    // Type hands the text back every frame. Without this test an idle field would keep raising
    // onValueChanged and restarting the blink.
    if (newText == text)
        return;
    text = newText;
    blinkStart = Time::RealNow();
    Show();
    onValueChanged(text);
}

void InputField::OnSelect()
{
    isFocused = IsInteractable();
    blinkStart = Time::RealNow();
    Show();
}

void InputField::OnDeselect()
{
    // Only a running edit can end, so onEndEdit is raised once for each.
    if (!std::exchange(isFocused, false))
        return;
    Show();
    onEndEdit(text);
}

void InputField::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields.Child("label", label, "Text");
    fields.OptionalChild("placeholder", placeholder, "Placeholder");
    fields("text", text);
    fields("characterLimit", characterLimit);
}

void InputField::Enabled()
{
    // With markup off, typed tags show as plain characters.
    TextStyle style = label->Style();
    style.markup = false;
    label->SetStyle(style);
    Show();
}

void InputField::Disabled()
{
    EndEdit();
}

void InputField::Update()
{
    if (!isFocused)
        return;
    Type();
    Show();
    if (Input::WentDown(KeyCode::Return) || Input::WentDown(KeyCode::Escape))
        EndEdit();
}

void InputField::Type()
{
    // Works on code points and not on bytes, so Backspace cannot leave half of a UTF-8 sequence
    // behind.
    std::u32string characters = DecodeUtf8(text);
    if (Input::WentDown(KeyCode::Backspace) && !characters.empty())
        characters.pop_back();
    // Control characters such as tabs and line breaks are dropped. With a limit of 3 and "ab"
    // present, typing "cd" adds just the c.
    for (const char32_t typed : DecodeUtf8(Input::TypedText()))
        if (typed >= ' ' && (characterLimit <= 0 || std::ssize(characters) < characterLimit))
            characters += typed;
    SetText(EncodeUtf8(characters));
}

void InputField::EndEdit()
{
    // The focus is gone before the selection is cleared, so a further OnDeselect finds nothing to
    // end.
    OnDeselect();
    if (EventSystem* system = EventSystem::Current(); system && system->Selected() == node)
        system->SetSelected(nullptr);
}

void InputField::Show()
{
    label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty() && !isFocused);
    if (isFocused && !caret)
        MakeCaret();
    if (!caret)
        return;

    // Lit for the first half of each second: 1.3 seconds after the blink start it shows, at 1.7 it
    // does not.
    caret->SetEnabled(isFocused &&
                      std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    const float fontSize = label->FittedFontSize();
    // Scales the preferred width to the fitted font: 300 at size 40 becomes 150 at size 20.
    const float width = label->PreferredLength(Axis::Horizontal) * fontSize / label->Style().fontSize;
    // The caret belongs at the text's right end: the full width from a left anchor, half of it
    // from the centre, nothing from the right.
    const Vector2 anchor{ShareOf(label->Style().alignment).x, 0.5f};
    caret->GetRect()->SetPlacement(
        {{anchor, anchor}, {0, 0.5f}, {width * (1 - anchor.x), 0}, {kCaretWidth, fontSize}});
}

void InputField::MakeCaret()
{
    caret = Node::Create("Caret", label->node)->Add<Image>();
    caret->color = label->color;
    caret->raycastTarget = false;
}
