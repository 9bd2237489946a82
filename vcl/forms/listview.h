// TListView: the system's list view, in report style as the programs use
// it: columns of given widths, rows with a caption, sub-items, a check box,
// a small image, the cut (ghosted) state, selection and focus, and custom
// colours per row. Rows are TListItem objects owned by the view; each reads
// and writes the control itself, so what it reports is what the control
// holds (a check the user clicked included).
//
// Events: OnClick and OnDblClick (the control's click notifications),
// OnKeyPress, OnMouseDown/Move/Up (after the control has handled the
// mouse), OnCustomDrawItem before each row is drawn. Changes made by code
// fire none of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "win_control.h"

class TImageList;
class TListView;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListSubItems {
public:
    int Count() const;
    // Appends a cell after the last one.
    void Add(const std::string& text);
    // Cell `index` (0 is the first sub-item, column 1); throws Exception out of range.
    std::string Strings(int index) const;
    void SetStrings(int index, const std::string& text);

private:
    friend class TListItem;
    explicit TListSubItems(TListItem& item) : m_item(item) {}
    TListItem& m_item;
    int m_count = 0;
};

class TListItem {
public:
    TListView& Owner() const { return m_view; }
    int Index() const { return m_index; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TListSubItems& SubItems() { return m_subItems; }
    const TListSubItems& SubItems() const { return m_subItems; }
    bool Checked() const;
    void SetChecked(bool checked);
    int ImageIndex() const;
    void SetImageIndex(int index);
    bool Cut() const;
    void SetCut(bool cut);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Focused() const;
    void SetFocused(bool focused);
    // Scrolls the list so that the row is visible (wholly unless partialOK).
    void MakeVisible(bool partialOK);

private:
    friend class TListView;
    friend class TListItems;
    friend class TListSubItems;
    TListItem(TListView& view, int index) : m_view(view), m_index(index), m_subItems(*this) {}
    bool State(UINT mask) const;
    void SetState(UINT mask, UINT value);
    std::string Text(int column) const;
    void SetText(int column, const std::string& text);

    TListView& m_view;
    int m_index;
    TListSubItems m_subItems;
};

class TListItems {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // Throws Exception out of range.
    TListItem* Item(int index) const;
    // A new empty row at the end.
    TListItem* Add();
    void Clear();

private:
    friend class TListView;
    explicit TListItems(TListView& view) : m_view(view) {}
    TListView& m_view;
    std::vector<std::unique_ptr<TListItem>> m_items;
};

class TListColumn {
public:
    int Width() const;
    void SetWidth(int width);

private:
    friend class TListView;
    TListColumn(TListView& view, int index) : m_view(view), m_index(index) {}
    TListView& m_view;
    int m_index;
};

class TListView : public TWinControl {
public:
    explicit TListView(TComponent* owner);
    ~TListView() override;
    const char* ClassName() const override { return "TListView"; }

    TListItems& Items() { return m_items; }
    const TListItems& Items() const { return m_items; }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Throws Exception out of range.
    TListColumn& Column(int index);
    // Columns are set up once, before the window is made (layouts).
    void SetColumnWidths(const std::vector<int>& widths);

    // The first selected row, or null. Setting null clears the selection.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    // The row at a point of the client area, or null.
    TListItem* GetItemAt(int x, int y) const;

    TImageList* SmallImages() const { return m_smallImages; }
    void SetSmallImages(TImageList* images);
    // Colours of the row being drawn, for OnCustomDrawItem: Font().Color()
    // is the text's and Brush().Color() the background's.
    TCanvas& Canvas() { return m_canvas; }

    TNotifyEvent OnDblClick;
    TKeyPressEvent OnKeyPress;
    TLVCustomDrawItemEvent OnCustomDrawItem;

    // Layout: ViewStyle, ShowColumnHeaders, ColumnClick, Checkboxes, RowSelect,
    // ReadOnly, HideSelection, HoverTime, BorderStyle (bsNone, bsSingle),
    // SmallImages (an image list of the form), ColumnWidths = (w, ...), Color,
    // Font.*, OnClick, OnDblClick, OnKeyPress, OnMouseDown, OnMouseMove,
    // OnMouseUp, OnCustomDrawItem.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Count, Cell[row,column] (column 0 the caption), Checked[row],
    // ImageIndex[row], Cut[row], ItemRect[row] (left,top,right,bottom in the
    // client area, to point the mouse at a row), SelectedIndex, FocusedIndex (-1 for none),
    // ColumnCount, ColumnWidth[column], TextColor[row] and BackColor[row]
    // (as the last custom draw gave them; empty before), Color, Font.*.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fFont | fColor | fClick | fMouse; }
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;
    bool HandleNotify(NMHDR& header, LRESULT& result) override;
    void KeyPress(char& key) override;
    void ColorChanged() override;

private:
    friend class TListItem;
    friend class TListItems;
    friend class TListColumn;
    friend class TListSubItems;
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);
    DWORD ExtendedStyle() const;

    struct DrawnColors {
        bool drawn = false;
        TColor text = 0;
        TColor back = 0;
    };

    TListItems m_items;
    std::vector<TListColumn> m_columns;
    std::vector<int> m_columnWidths;  // as designed, until the window exists
    TViewStyle m_viewStyle = vsIcon;
    bool m_showColumnHeaders = true;
    bool m_columnClick = true;
    bool m_checkboxes = false;
    bool m_rowSelect = false;
    bool m_readOnly = false;
    bool m_hideSelection = true;
    int m_hoverTime = -1;
    TBorderStyle m_border = bsSingle;
    TImageList* m_smallImages = nullptr;
    TCanvas m_canvas;
    std::vector<DrawnColors> m_drawn;
};
