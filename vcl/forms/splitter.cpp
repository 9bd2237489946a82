#include "splitter.h"

#include <algorithm>

#include "form_loader.h"
#include "layout.h"
#include "win_control.h"

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

void TSplitter::SetBeveled(bool beveled) {
    m_beveled = beveled;
    Invalidate();
}

void TSplitter::Paint(TCanvas& canvas) {
    RECT r{0, 0, Width(), Height()};
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
    if (m_beveled) DrawEdge(canvas.Handle(), &r, BDR_RAISEDINNER, BF_LEFT | BF_RIGHT);
}

TControl* TSplitter::FindResizedControl() const {
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c != this && c->Visible() && c->Align() == alLeft && c->Left() + c->Width() == Left()) return c;
    }
    return nullptr;
}

int TSplitter::MaxSize() const {
    TWinControl* parent = Parent();
    int room = parent->ClientWidth() - m_minSize;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c != m_control && c->Visible() && c->Align() == alLeft) room -= c->Width();
    }
    return room;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        m_control = FindResizedControl();
        m_downX = x;
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    if (m_control && shift.Contains(ssLeft)) {
        int size = std::max(std::min(m_control->Width() + x - m_downX, MaxSize()), m_minSize);
        if (size != m_control->Width()) {
            bool accept = true;
            if (OnCanResize) OnCanResize(this, size, accept);
            if (accept) m_control->SetWidth(size);
        }
    }
    TGraphicControl::MouseMove(shift, x, y);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) m_control = nullptr;
    TGraphicControl::MouseUp(button, shift, x, y);
}

bool TSplitter::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "MinSize") {
        SetMinSize(value.AsInt(name));
    } else if (name == "Beveled") {
        SetBeveled(value.AsBool(name));
    } else if (name == "ResizeStyle") {
        DesignEnum<int>(value, name, {{"rsUpdate", 0}});
    } else if (name == "OnCanResize") {
        context.BindEvent(name, value, OnCanResize);
    } else {
        return TGraphicControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TSplitter::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "MinSize") {
        value = IntToStr(m_minSize);
        return true;
    }
    return TGraphicControl::ProbeProperty(query, value);
}
