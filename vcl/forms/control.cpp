#include "control.h"

#include <algorithm>

#include "form.h"
#include "form_loader.h"
#include "layout.h"
#include "win_control.h"

HCURSOR CursorHandle(TCursor cursor) {
    switch (cursor) {
        case crArrow: return LoadCursor(nullptr, IDC_ARROW);
        case crHandPoint: return LoadCursor(nullptr, IDC_HAND);
        case crHSplit: return LoadCursor(nullptr, IDC_SIZEWE);
        default: return nullptr;
    }
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
    m_font.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    if (TForm* form = ParentForm(); form && form != this) form->Hints().Remove(this);
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == m_parent) return;
    if (parent == this) throw Exception("A control cannot be its own parent");
    if (m_parent) {
        if (TForm* form = ParentForm()) form->Hints().Remove(this);
        m_parent->RemoveControl(this);
    }
    m_parent = parent;
    if (m_parent) {
        m_parent->InsertControl(this);
        HintChanged();
    }
}

TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->m_parent) c = c->m_parent;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::ConstrainSize(int& width, int& height) const {
    if (m_constraints.MaxWidth > 0) width = std::min(width, m_constraints.MaxWidth);
    if (m_constraints.MinWidth > 0) width = std::max(width, m_constraints.MinWidth);
    if (m_constraints.MaxHeight > 0) height = std::min(height, m_constraints.MaxHeight);
    if (m_constraints.MinHeight > 0) height = std::max(height, m_constraints.MinHeight);
    width = std::max(width, 0);
    height = std::max(height, 0);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    ConstrainSize(width, height);
    if (left == m_left && top == m_top && width == m_width && height == m_height) return;
    ApplyBounds(left, top, width, height);
}

void TControl::ApplyBounds(int left, int top, int width, int height) { UpdateBounds(left, top, width, height); }

void TControl::UpdateBounds(int left, int top, int width, int height) {
    if (left == m_left && top == m_top && width == m_width && height == m_height) return;
    RECT old = BoundsRect();
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    BoundsChanged(old);
    if (m_parent) m_parent->ChildBoundsChanged(this);
}

void TControl::BoundsChanged(const RECT& oldBounds) {
    if (!m_parent) return;
    m_parent->InvalidateArea(oldBounds);
    Invalidate();
    HintChanged();
}

POINT TControl::ClientOrigin() const {
    if (!m_parent) return POINT{0, 0};
    POINT origin = m_parent->ClientOrigin();
    return POINT{origin.x + m_left, origin.y + m_top};
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->m_parent)
        if (!c->m_visible) return false;
    return true;
}

void TControl::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    VisibleChanged();
    if (m_parent) m_parent->ChildVisibilityChanged(this);
}

void TControl::VisibleChanged() {
    if (m_parent) m_parent->InvalidateArea(BoundsRect());
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetAlign(TAlign align) {
    if (align == m_align) return;
    m_align = align;
    if (m_parent) m_parent->Realign();
}

void TControl::SetConstraints(const TSizeConstraints& constraints) {
    m_constraints = constraints;
    SetBounds(m_left, m_top, m_width, m_height);
}

void TControl::SetHint(const std::string& hint) {
    if (hint == m_hint) return;
    m_hint = hint;
    HintChanged();
}

void TControl::SetShowHint(bool show) {
    if (show == m_showHint) return;
    m_showHint = show;
    HintChanged();
}

void TControl::HintChanged() {
    TForm* form = ParentForm();
    if (form && form != this) form->Hints().Update(this);
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    CaptionChanged();
}

void TControl::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    ColorChanged();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::Invalidate() {
    if (m_parent) m_parent->InvalidateArea(BoundsRect());
}

void TControl::Repaint() {
    Invalidate();
    for (TWinControl* p = m_parent; p; p = p->Parent()) {
        if (p->HandleAllocated()) {
            UpdateWindow(p->Handle());
            break;
        }
    }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

namespace {

const char* CursorName(TCursor cursor) {
    switch (cursor) {
        case crArrow: return "crArrow";
        case crHandPoint: return "crHandPoint";
        case crHSplit: return "crHSplit";
        default: return "crDefault";
    }
}

}  // namespace

bool TControl::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    unsigned features = Features();
    if (name == "Left") {
        SetLeft(value.AsInt(name));
    } else if (name == "Top") {
        SetTop(value.AsInt(name));
    } else if (name == "Width") {
        SetWidth(value.AsInt(name));
    } else if (name == "Height") {
        SetHeight(value.AsInt(name));
    } else if (name == "Visible") {
        SetVisible(value.AsBool(name));
    } else if (name == "Enabled") {
        SetEnabled(value.AsBool(name));
    } else if (name == "Align") {
        SetAlign(DesignEnum<TAlign>(value, name, {{"alNone", alNone}, {"alLeft", alLeft}, {"alClient", alClient}}));
    } else if (name.compare(0, 12, "Constraints.") == 0) {
        TSizeConstraints c = m_constraints;
        std::string part = name.substr(12);
        int v = value.AsInt(name);
        if (part == "MinWidth") {
            c.MinWidth = v;
        } else if (part == "MaxWidth") {
            c.MaxWidth = v;
        } else if (part == "MinHeight") {
            c.MinHeight = v;
        } else if (part == "MaxHeight") {
            c.MaxHeight = v;
        } else {
            return false;
        }
        SetConstraints(c);
    } else if (name == "Hint") {
        SetHint(value.AsText(name));
    } else if (name == "ShowHint") {
        SetShowHint(value.AsBool(name));
    } else if (name == "Cursor") {
        SetCursor(DesignEnum<TCursor>(
            value, name,
            {{"crDefault", crDefault}, {"crArrow", crArrow}, {"crHandPoint", crHandPoint}, {"crHSplit", crHSplit}}));
    } else if ((features & fCaption) && name == "Caption") {
        SetCaption(value.AsText(name));
    } else if ((features & fFont) && name.compare(0, 5, "Font.") == 0) {
        return m_font.SetDesignProperty(name.substr(5), value);
    } else if ((features & fColor) && name == "Color") {
        SetColor(value.AsColor(name));
    } else if ((features & fClick) && name == "OnClick") {
        context.BindEvent(name, value, OnClick);
    } else if ((features & fMouse) && name == "OnMouseDown") {
        context.BindEvent(name, value, OnMouseDown);
    } else if ((features & fMouse) && name == "OnMouseMove") {
        context.BindEvent(name, value, OnMouseMove);
    } else if ((features & fMouse) && name == "OnMouseUp") {
        context.BindEvent(name, value, OnMouseUp);
    } else {
        return TComponent::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TControl::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    unsigned features = Features();
    if (n == "Left") {
        value = IntToStr(m_left);
    } else if (n == "Top") {
        value = IntToStr(m_top);
    } else if (n == "Width") {
        value = IntToStr(m_width);
    } else if (n == "Height") {
        value = IntToStr(m_height);
    } else if (n == "Visible") {
        value = m_visible ? "True" : "False";
    } else if (n == "Showing") {
        value = Showing() ? "True" : "False";
    } else if (n == "Enabled") {
        value = m_enabled ? "True" : "False";
    } else if (n == "Hint") {
        value = m_hint;
    } else if (n == "ShowHint") {
        value = m_showHint ? "True" : "False";
    } else if (n == "Cursor") {
        value = CursorName(m_cursor);
    } else if (n == "Parent") {
        value = m_parent ? m_parent->Name() : "";
    } else if ((features & fCaption) && n == "Caption") {
        value = m_caption;
    } else if ((features & fColor) && n == "Color") {
        value = ColorToString(m_color);
    } else if ((features & fFont) && n.compare(0, 5, "Font.") == 0) {
        return m_font.ProbeProperty(n.substr(5), value);
    } else {
        return TComponent::ProbeProperty(query, value);
    }
    return true;
}
