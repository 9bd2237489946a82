#include "graphic_control.h"

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) { m_canvas.Font().Assign(Font()); }

void TGraphicControl::FontChanged() {
    m_canvas.Font().Assign(Font());
    TControl::FontChanged();
}
