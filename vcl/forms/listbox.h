// TListBox: the system's list box of text lines, with single selection,
// scroll bars (the horizontal one shows when the extent set through the
// window, LB_SETHORIZONTALEXTENT, is wider than the box) and lines of one
// height. OnClick follows the user's choice of a line (mouse or keys);
// setting ItemIndex by code fires nothing. OnMouseDown comes after the box
// has selected the line under the pointer.
#pragma once

#include <string>

#include "canvas.h"
#include "classes.h"
#include "win_control.h"

class TListBox;

// The lines of a list box, read from and written to the box itself.
class TListBoxItems {
public:
    int Count() const;
    // Throws Exception out of range.
    std::string Strings(int index) const;
    void Add(const std::string& line);
    void Clear();
    // The box's lines become `lines`, drawn once at the end.
    void Assign(const TStringList& lines);

private:
    friend class TListBox;
    explicit TListBoxItems(TListBox& box) : m_box(box) {}
    TListBox& m_box;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    const char* ClassName() const override { return "TListBox"; }

    TListBoxItems& Items() { return m_items; }
    const TListBoxItems& Items() const { return m_items; }
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    // The selected line, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The first line shown.
    int TopIndex() const;
    void SetTopIndex(int index);
    // The line at a point of the client area; past the last line: -1 when
    // `existing`, else Count().
    int ItemAtPos(POINT point, bool existing) const;
    // For measuring the lines: its font starts as the box's and follows the
    // box's font when that changes.
    TCanvas& Canvas() { return m_canvas; }

    // Layout: ItemHeight, Color, Font.*, OnClick, OnMouseDown, OnMouseMove,
    // OnMouseUp.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Count, Line[i], Lines (all, one a line), ItemIndex, TopIndex,
    // ItemHeight, HorizontalExtent.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fFont | fColor | fClick | fMouse; }
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;
    bool HandleCommand(WORD code) override;
    void FontChanged() override;
    HBRUSH HandleCtlColor(HDC dc) override;

private:
    friend class TListBoxItems;
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

    TListBoxItems m_items;
    int m_itemHeight = 13;
    bool m_itemHeightSet = false;
    TCanvas m_canvas;
};
