// TLabel: windowless text. The text is drawn as written (an "&" is no
// accelerator), on the label's colour unless Transparent, wrapped at the
// label's width with WordWrap. With AutoSize (the default) the label takes
// the height of its wrapped text (WordWrap) or the size of its one line,
// within its size constraints. It offers OnClick.
#pragma once

#include "graphic_control.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// An alignment of a layout ("taCenter"), and its name for the probe.
TAlignment DesignAlignment(const TLayoutValue& value, const std::string& property);
const char* AlignmentName(TAlignment alignment);
// The DrawText flag of an alignment.
UINT AlignmentFormat(TAlignment alignment);

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    const char* ClassName() const override { return "TLabel"; }

    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout layout);

    bool ParentColorByDefault() const override { return true; }
    void Loaded() override { AdjustSize(); }
    void Paint(TCanvas& canvas) override;

    // Layout: Transparent, WordWrap, AutoSize, Alignment, Layout, besides
    // Caption, Font.*, Color and OnClick.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Caption, Transparent, WordWrap, Alignment, Layout, Font.*.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fCaption | fFont | fColor | fClick; }
    void CaptionChanged() override;
    void FontChanged() override;
    void BoundsChanged(const RECT& oldBounds) override;

private:
    UINT TextFormat() const;
    void AdjustSize();

    bool m_transparent = false;
    bool m_wordWrap = false;
    bool m_autoSize = true;
    bool m_adjusting = false;
    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
};
