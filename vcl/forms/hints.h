// The tooltips of one form: each control with ShowHint set and a hint text
// is a tool of the form's tooltip window (made when the first one appears).
// A windowed control is its own tool; a windowless one is its rectangle in
// its parent's window.
#pragma once

#include <string>

#include "user_handles.h"

class TControl;
class TForm;

class THints {
public:
    explicit THints(TForm& form) : m_form(form) {}
    THints(const THints&) = delete;
    THints& operator=(const THints&) = delete;

    // Registers, updates or removes the control's tool after a change of its
    // hint, its place or its window.
    void Update(TControl* control);
    void Remove(TControl* control);
    // The tooltip window, or null when no control has a hint.
    HWND Handle() const { return m_tooltip.Get(); }
    // The text that the tooltip holds for the control, empty when none.
    std::string ToolText(const TControl* control) const;

private:
    bool Describe(const TControl* control, TOOLINFOA& info) const;

    TForm& m_form;
    TWindowHandle m_tooltip;
};
