#include "panel.h"

#include "form_loader.h"
#include "layout.h"

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::CreateParams(TCreateParams& params) {
    params.className = "TPanel";
    params.style = WS_CLIPCHILDREN;
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    m_bevelOuter = bevel;
    Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    Invalidate();
}

void TPanel::PaintBackground(HDC dc, const RECT& area) {
    TCustomControl::PaintBackground(dc, area);
    RECT r{0, 0, ClientWidth(), ClientHeight()};
    if (m_bevelOuter != bvNone) {
        DrawEdge(dc, &r, m_bevelOuter == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    }
    if (Caption().empty()) return;
    TCanvas canvas(dc);
    canvas.Font().Assign(Font());
    canvas.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | AlignmentFormat(m_alignment));
}

bool TPanel::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "BevelOuter") {
        SetBevelOuter(DesignEnum<TBevelCut>(value, name, {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}}));
    } else if (name == "Alignment") {
        SetAlignment(DesignAlignment(value, name));
    } else {
        return TCustomControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TPanel::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Alignment") {
        value = AlignmentName(m_alignment);
    } else if (query.name == "BevelOuter") {
        value = m_bevelOuter == bvNone ? "bvNone" : m_bevelOuter == bvRaised ? "bvRaised" : "bvLowered";
    } else {
        return TCustomControl::ProbeProperty(query, value);
    }
    return true;
}
