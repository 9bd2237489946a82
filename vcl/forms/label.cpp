#include "label.h"

#include "form_loader.h"
#include "layout.h"

TAlignment DesignAlignment(const TLayoutValue& value, const std::string& property) {
    return DesignEnum<TAlignment>(
        value, property, {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}});
}

const char* AlignmentName(TAlignment alignment) {
    return alignment == taCenter ? "taCenter" : alignment == taRightJustify ? "taRightJustify" : "taLeftJustify";
}

UINT AlignmentFormat(TAlignment alignment) {
    return alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 17); }

UINT TLabel::TextFormat() const {
    return DT_NOPREFIX | (m_wordWrap ? DT_WORDBREAK : DT_SINGLELINE) | AlignmentFormat(m_alignment);
}

void TLabel::AdjustSize() {
    if (!m_autoSize || m_adjusting) return;
    // An empty text still measures one line.
    std::string text = Caption().empty() ? std::string(" ") : Caption();
    RECT r{0, 0, m_wordWrap ? Width() : 0, 0};
    Canvas().DrawText(text, r, TextFormat() | DT_CALCRECT);
    m_adjusting = true;
    if (m_wordWrap) {
        SetBounds(Left(), Top(), Width(), r.bottom);
    } else {
        SetBounds(Left(), Top(), r.right, r.bottom);
    }
    m_adjusting = false;
}

void TLabel::Paint(TCanvas& canvas) {
    RECT area{0, 0, Width(), Height()};
    if (!m_transparent) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(area);
    }
    RECT text = area;
    if (m_layout != tlTop) {
        RECT measured = area;
        canvas.DrawText(Caption(), measured, TextFormat() | DT_CALCRECT);
        int room = area.bottom - measured.bottom;
        text.top += m_layout == tlCenter ? room / 2 : room;
    }
    canvas.DrawText(Caption(), text, TextFormat());
}

void TLabel::SetTransparent(bool transparent) {
    m_transparent = transparent;
    Invalidate();
}

void TLabel::SetWordWrap(bool wordWrap) {
    if (wordWrap == m_wordWrap) return;
    m_wordWrap = wordWrap;
    AdjustSize();
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
    m_layout = layout;
    Invalidate();
}

void TLabel::CaptionChanged() {
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustSize();
}

void TLabel::BoundsChanged(const RECT& oldBounds) {
    TGraphicControl::BoundsChanged(oldBounds);
    if (m_wordWrap && oldBounds.right - oldBounds.left != Width()) AdjustSize();
}

bool TLabel::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Transparent") {
        SetTransparent(value.AsBool(name));
    } else if (name == "WordWrap") {
        SetWordWrap(value.AsBool(name));
    } else if (name == "AutoSize") {
        SetAutoSize(value.AsBool(name));
    } else if (name == "Alignment") {
        SetAlignment(DesignAlignment(value, name));
    } else if (name == "Layout") {
        SetLayout(DesignEnum<TTextLayout>(value, name, {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}));
    } else {
        return TGraphicControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TLabel::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Transparent") {
        value = m_transparent ? "True" : "False";
    } else if (query.name == "WordWrap") {
        value = m_wordWrap ? "True" : "False";
    } else if (query.name == "Alignment") {
        value = AlignmentName(m_alignment);
    } else if (query.name == "Layout") {
        value = m_layout == tlCenter ? "tlCenter" : m_layout == tlBottom ? "tlBottom" : "tlTop";
    } else {
        return TGraphicControl::ProbeProperty(query, value);
    }
    return true;
}
