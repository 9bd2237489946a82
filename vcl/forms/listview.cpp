#include "listview.h"

#include <commctrl.h>

#include "form_loader.h"
#include "imagelist.h"
#include "layout.h"

namespace {
constexpr int kTextLimit = 1024;
}  // namespace

// Items ------------------------------------------------------------------

std::string TListItem::Text(int column) const {
    char text[kTextLimit] = "";
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    m_view.Send(LVM_GETITEMTEXTA, static_cast<WPARAM>(m_index), reinterpret_cast<LPARAM>(&item));
    return text;
}

void TListItem::SetText(int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    m_view.Send(LVM_SETITEMTEXTA, static_cast<WPARAM>(m_index), reinterpret_cast<LPARAM>(&item));
}

std::string TListItem::Caption() const { return Text(0); }
void TListItem::SetCaption(const std::string& caption) { SetText(0, caption); }

bool TListItem::State(UINT mask) const {
    return (m_view.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(m_index), mask) & mask) != 0;
}

void TListItem::SetState(UINT mask, UINT value) {
    LVITEMA item{};
    item.stateMask = mask;
    item.state = value;
    m_view.Send(LVM_SETITEMSTATE, static_cast<WPARAM>(m_index), reinterpret_cast<LPARAM>(&item));
}

bool TListItem::Checked() const {
    UINT state = static_cast<UINT>(m_view.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(m_index), LVIS_STATEIMAGEMASK));
    return (state >> 12) == 2;
}

void TListItem::SetChecked(bool checked) { SetState(LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1)); }

int TListItem::ImageIndex() const {
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_index;
    m_view.Send(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.iImage;
}

void TListItem::SetImageIndex(int index) {
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = m_index;
    item.iImage = index;
    m_view.Send(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

bool TListItem::Cut() const { return State(LVIS_CUT); }
void TListItem::SetCut(bool cut) { SetState(LVIS_CUT, cut ? LVIS_CUT : 0); }
bool TListItem::Selected() const { return State(LVIS_SELECTED); }
void TListItem::SetSelected(bool selected) { SetState(LVIS_SELECTED, selected ? LVIS_SELECTED : 0); }
bool TListItem::Focused() const { return State(LVIS_FOCUSED); }
void TListItem::SetFocused(bool focused) { SetState(LVIS_FOCUSED, focused ? LVIS_FOCUSED : 0); }

void TListItem::MakeVisible(bool partialOK) {
    m_view.Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(m_index), partialOK ? TRUE : FALSE);
}

int TListSubItems::Count() const { return m_count; }

void TListSubItems::Add(const std::string& text) {
    ++m_count;
    m_item.SetText(m_count, text);
}

std::string TListSubItems::Strings(int index) const {
    if (index < 0 || index >= m_count) throw Exception("List index out of bounds (" + IntToStr(index) + ")");
    return m_item.Text(index + 1);
}

void TListSubItems::SetStrings(int index, const std::string& text) {
    if (index < 0 || index >= m_count) throw Exception("List index out of bounds (" + IntToStr(index) + ")");
    m_item.SetText(index + 1, text);
}

TListItem* TListItems::Item(int index) const {
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + IntToStr(index) + ")");
    return m_items[static_cast<size_t>(index)].get();
}

TListItem* TListItems::Add() {
    m_view.HandleNeeded();
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = Count();
    item.pszText = const_cast<char*>("");
    int index = static_cast<int>(m_view.Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (index < 0) throw Exception("Cannot add a row to " + m_view.Name());
    m_items.push_back(std::unique_ptr<TListItem>(new TListItem(m_view, index)));
    TListItem* added = m_items.back().get();
    if (m_view.m_checkboxes) added->SetChecked(false);
    return added;
}

void TListItems::Clear() {
    if (m_view.HandleAllocated()) m_view.Send(LVM_DELETEALLITEMS, 0, 0);
    m_items.clear();
    m_view.m_drawn.clear();
}

int TListColumn::Width() const {
    return static_cast<int>(m_view.Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(m_index), 0));
}

void TListColumn::SetWidth(int width) {
    m_view.Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(m_index), MAKELPARAM(width, 0));
}

// The view ---------------------------------------------------------------

TListView::TListView(TComponent* owner) : TWinControl(owner), m_items(*this) {
    SetBounds(0, 0, 250, 150);
    SetColor(clWindow);
}

TListView::~TListView() { m_items.m_items.clear(); }

LRESULT TListView::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (!HandleAllocated()) throw Exception("The list " + Name() + " has no window yet");
    return SendMessageA(Handle(), message, wParam, lParam);
}

void TListView::CreateParams(TCreateParams& params) {
    params.className = WC_LISTVIEWA;
    static const DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    params.style = WS_TABSTOP | LVS_SINGLESEL | views[m_viewStyle];
    if (!m_showColumnHeaders) params.style |= LVS_NOCOLUMNHEADER;
    if (!m_columnClick) params.style |= LVS_NOSORTHEADER;
    if (!m_readOnly) params.style |= LVS_EDITLABELS;
    if (!m_hideSelection) params.style |= LVS_SHOWSELALWAYS;
    if (m_border == bsSingle) params.exStyle |= WS_EX_CLIENTEDGE;
}

DWORD TListView::ExtendedStyle() const {
    DWORD ex = 0;
    if (m_checkboxes) ex |= LVS_EX_CHECKBOXES;
    if (m_rowSelect) ex |= LVS_EX_FULLROWSELECT;
    return ex;
}

void TListView::InitHandle() {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(ExtendedStyle()));
    if (m_hoverTime >= 0) Send(LVM_SETHOVERTIME, 0, m_hoverTime);
    ColorChanged();
    m_columns.clear();
    for (size_t i = 0; i < m_columnWidths.size(); ++i) {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = m_columnWidths[i];
        column.pszText = const_cast<char*>("");
        Send(LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
        m_columns.push_back(TListColumn(*this, static_cast<int>(i)));
    }
    if (m_smallImages) Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_smallImages->Handle()));
}

void TListView::ColorChanged() {
    if (HandleAllocated()) {
        Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Color())));
        Send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Color())));
    }
    TWinControl::ColorChanged();
}

TListColumn& TListView::Column(int index) {
    if (index < 0 || index >= ColumnCount()) throw Exception("List index out of bounds (" + IntToStr(index) + ")");
    return m_columns[static_cast<size_t>(index)];
}

void TListView::SetColumnWidths(const std::vector<int>& widths) {
    if (HandleAllocated()) throw Exception("The columns of " + Name() + " are set before its window is made");
    m_columnWidths = widths;
}

TListItem* TListView::Selected() const {
    if (!HandleAllocated()) return nullptr;
    int index = static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    return index >= 0 && index < m_items.Count() ? m_items.Item(index) : nullptr;
}

void TListView::SetSelected(TListItem* item) {
    if (!item) {
        LVITEMA state{};
        state.stateMask = LVIS_SELECTED;
        Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        return;
    }
    item->SetSelected(true);
}

TListItem* TListView::GetItemAt(int x, int y) const {
    if (!HandleAllocated()) return nullptr;
    LVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    int index = static_cast<int>(Send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (index < 0 || index >= m_items.Count() || !(hit.flags & LVHT_ONITEM)) return nullptr;
    return m_items.Item(index);
}

void TListView::SetSmallImages(TImageList* images) {
    m_smallImages = images;
    if (HandleAllocated())
        Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

void TListView::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

LRESULT TListView::CustomDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return OnCustomDrawItem ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
        case CDDS_ITEMPREPAINT: {
            int index = static_cast<int>(draw.nmcd.dwItemSpec);
            if (index < 0 || index >= m_items.Count() || !OnCustomDrawItem) return CDRF_DODEFAULT;
            m_canvas.SetHandle(draw.nmcd.hdc);
            m_canvas.Font().Assign(Font());
            m_canvas.Brush().SetColor(Color());
            bool defaultDraw = true;
            try {
                OnCustomDrawItem(this, m_items.Item(index), draw.nmcd.uItemState, defaultDraw);
            } catch (...) {
                m_canvas.SetHandle(nullptr);
                throw;
            }
            m_canvas.SetHandle(nullptr);
            if (m_drawn.size() < static_cast<size_t>(m_items.Count()))
                m_drawn.resize(static_cast<size_t>(m_items.Count()));
            m_drawn[static_cast<size_t>(index)] = DrawnColors{true, m_canvas.Font().Color(), m_canvas.Brush().Color()};
            if (!defaultDraw) return CDRF_SKIPDEFAULT;
            draw.clrText = ColorToRGB(m_canvas.Font().Color());
            draw.clrTextBk = ColorToRGB(m_canvas.Brush().Color());
            SelectObject(draw.nmcd.hdc, m_canvas.Font().Handle());
            return CDRF_NEWFONT;
        }
        default: return CDRF_DODEFAULT;
    }
}

bool TListView::HandleNotify(NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case NM_CLICK: Click(); return true;
        case NM_DBLCLK:
            if (OnDblClick) OnDblClick(this);
            return true;
        case NM_CUSTOMDRAW: result = CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header)); return true;
        case LVN_ENDLABELEDITA:
            result = TRUE;  // the control keeps what the user typed
            return true;
        default: return false;
    }
}

bool TListView::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "ViewStyle") {
        m_viewStyle = DesignEnum<TViewStyle>(
            value, name,
            {{"vsIcon", vsIcon}, {"vsSmallIcon", vsSmallIcon}, {"vsList", vsList}, {"vsReport", vsReport}});
    } else if (name == "ShowColumnHeaders") {
        m_showColumnHeaders = value.AsBool(name);
    } else if (name == "ColumnClick") {
        m_columnClick = value.AsBool(name);
    } else if (name == "Checkboxes") {
        m_checkboxes = value.AsBool(name);
    } else if (name == "RowSelect") {
        m_rowSelect = value.AsBool(name);
    } else if (name == "ReadOnly") {
        m_readOnly = value.AsBool(name);
    } else if (name == "HideSelection") {
        m_hideSelection = value.AsBool(name);
    } else if (name == "HoverTime") {
        m_hoverTime = value.AsInt(name);
    } else if (name == "BorderStyle") {
        m_border = DesignEnum<TBorderStyle>(value, name, {{"bsNone", bsNone}, {"bsSingle", bsSingle}});
    } else if (name == "SmallImages") {
        context.Reference<TImageList>(name, value, [this](TImageList* images) { SetSmallImages(images); });
    } else if (name == "ColumnWidths") {
        std::vector<int> widths;
        for (const TLayoutValue& w : value.AsList(name)) widths.push_back(w.AsInt(name));
        SetColumnWidths(widths);
    } else if (name == "OnDblClick") {
        context.BindEvent(name, value, OnDblClick);
    } else if (name == "OnKeyPress") {
        context.BindEvent(name, value, OnKeyPress);
    } else if (name == "OnCustomDrawItem") {
        context.BindEvent(name, value, OnCustomDrawItem);
    } else {
        return TWinControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TListView::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    auto row = [&] { return m_items.Item(query.Index(0, m_items.Count())); };
    if (n == "Count") {
        value = IntToStr(m_items.Count());
    } else if (n == "Cell") {
        TListItem* item = row();
        int column = query.Index(1, item->SubItems().Count() + 1);
        value = column == 0 ? item->Caption() : item->SubItems().Strings(column - 1);
    } else if (n == "Checked") {
        value = row()->Checked() ? "True" : "False";
    } else if (n == "ImageIndex") {
        value = IntToStr(row()->ImageIndex());
    } else if (n == "Cut") {
        value = row()->Cut() ? "True" : "False";
    } else if (n == "SelectedIndex") {
        TListItem* item = Selected();
        value = IntToStr(item ? item->Index() : -1);
    } else if (n == "FocusedIndex") {
        int index =
            HandleAllocated() ? static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)) : -1;
        value = IntToStr(index);
    } else if (n == "ItemRect") {
        RECT r{LVIR_BOUNDS, 0, 0, 0};
        Send(LVM_GETITEMRECT, static_cast<WPARAM>(row()->Index()), reinterpret_cast<LPARAM>(&r));
        value = IntToStr(static_cast<int>(r.left)) + "," + IntToStr(static_cast<int>(r.top)) + "," +
                IntToStr(static_cast<int>(r.right)) + "," + IntToStr(static_cast<int>(r.bottom));
    } else if (n == "ColumnCount") {
        value = IntToStr(ColumnCount());
    } else if (n == "ColumnWidth") {
        value = IntToStr(m_columns[static_cast<size_t>(query.Index(0, ColumnCount()))].Width());
    } else if (n == "TextColor" || n == "BackColor") {
        size_t index = static_cast<size_t>(row()->Index());
        value = index < m_drawn.size() && m_drawn[index].drawn
                    ? ColorToString(n == "TextColor" ? m_drawn[index].text : m_drawn[index].back)
                    : "";
    } else {
        return TWinControl::ProbeProperty(query, value);
    }
    return true;
}
