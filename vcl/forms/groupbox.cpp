#include "groupbox.h"

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 185, 105); }

void TGroupBox::CreateParams(TCreateParams& params) {
    params.className = "TGroupBox";
    params.style = WS_CLIPCHILDREN;
}

void TGroupBox::PaintBackground(HDC dc, const RECT& area) {
    TCustomControl::PaintBackground(dc, area);
    TCanvas canvas(dc);
    canvas.Font().Assign(Font());
    int textHeight = canvas.TextHeight("0");
    RECT frame{0, textHeight / 2, ClientWidth(), ClientHeight()};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (Caption().empty()) return;
    RECT text{8, 0, 8 + canvas.TextWidth(Caption()), textHeight};
    canvas.Brush().SetColor(Color());
    canvas.FillRect(text);
    canvas.DrawText(Caption(), text, DT_SINGLELINE | DT_NOPREFIX);
}
