#include "listbox.h"

#include "form_loader.h"
#include "layout.h"

int TListBoxItems::Count() const {
    return m_box.HandleAllocated() ? static_cast<int>(m_box.Send(LB_GETCOUNT, 0, 0)) : 0;
}

std::string TListBoxItems::Strings(int index) const {
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + IntToStr(index) + ")");
    // Read as the box keeps it, in UTF-16: the ANSI messages would carry a
    // long line through Wine's fixed buffer.
    const auto line = static_cast<WPARAM>(index);
    const LRESULT length = m_box.DefaultHandlerW(LB_GETTEXTLEN, line, 0);
    if (length <= 0) return "";
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = m_box.DefaultHandlerW(LB_GETTEXT, line, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return WideToAnsi(text);
}

void TListBoxItems::Add(const std::string& line) {
    m_box.HandleNeeded();
    if (m_box.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())) < 0)
        throw Exception("Cannot add a line to " + m_box.Name());
}

void TListBoxItems::Clear() {
    if (m_box.HandleAllocated()) m_box.Send(LB_RESETCONTENT, 0, 0);
}

void TListBoxItems::Assign(const TStringList& lines) {
    m_box.HandleNeeded();
    HWND box = m_box.Handle();
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size() + 1;
    SendMessageA(box, LB_INITSTORAGE, static_cast<WPARAM>(lines.Count()), static_cast<LPARAM>(bytes));
    bool failed = false;
    for (const std::string& line : lines)
        if (SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())) < 0) failed = true;
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box, nullptr, TRUE);
    if (failed) throw Exception("Cannot add all lines to " + m_box.Name());
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner), m_items(*this) {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    m_canvas.Font().Assign(Font());
}

LRESULT TListBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(Handle(), message, wParam, lParam);
}

void TListBox::CreateParams(TCreateParams& params) {
    params.className = "LISTBOX";
    params.style = WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    params.exStyle = WS_EX_CLIENTEDGE;
}

void TListBox::InitHandle() {
    if (m_itemHeightSet) Send(LB_SETITEMHEIGHT, 0, m_itemHeight);
    m_itemHeight = static_cast<int>(Send(LB_GETITEMHEIGHT, 0, 0));
}

void TListBox::SetItemHeight(int height) {
    m_itemHeight = height;
    m_itemHeightSet = true;
    if (HandleAllocated()) {
        Send(LB_SETITEMHEIGHT, 0, height);
        Invalidate();
    }
}

void TListBox::FontChanged() {
    m_canvas.Font().Assign(Font());
    TWinControl::FontChanged();
    // A new font sets the system's line height; a height of the layout stays.
    if (HandleAllocated() && m_itemHeightSet) Send(LB_SETITEMHEIGHT, 0, m_itemHeight);
}

int TListBox::ItemIndex() const {
    if (!HandleAllocated()) return -1;
    return static_cast<int>(Send(LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
    HandleNeeded();
    Send(LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int TListBox::TopIndex() const { return HandleAllocated() ? static_cast<int>(Send(LB_GETTOPINDEX, 0, 0)) : 0; }

void TListBox::SetTopIndex(int index) {
    HandleNeeded();
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

int TListBox::ItemAtPos(POINT point, bool existing) const {
    if (!HandleAllocated()) return -1;
    auto result = static_cast<DWORD>(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    int index = LOWORD(result);
    bool outside = HIWORD(result) != 0;
    RECT client;
    GetClientRect(Handle(), &client);
    if (outside || !PtInRect(&client, point) || index >= m_items.Count()) return existing ? -1 : m_items.Count();
    return index;
}

bool TListBox::HandleCommand(WORD code) {
    if (code != LBN_SELCHANGE) return false;
    Click();
    return true;
}

HBRUSH TListBox::HandleCtlColor(HDC dc) {
    SetBkColor(dc, ColorToRGB(Color()));
    SetTextColor(dc, ColorToRGB(Font().Color()));
    return ColorBrush();
}

bool TListBox::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "ItemHeight") {
        SetItemHeight(value.AsInt(name));
        return true;
    }
    return TWinControl::SetDesignProperty(name, value, context);
}

bool TListBox::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    if (n == "Count") {
        value = IntToStr(m_items.Count());
    } else if (n == "Line") {
        value = m_items.Strings(query.Index(0, m_items.Count()));
    } else if (n == "Lines") {
        for (int i = 0; i < m_items.Count(); ++i) value += (i ? "\n" : "") + m_items.Strings(i);
    } else if (n == "ItemIndex") {
        value = IntToStr(ItemIndex());
    } else if (n == "TopIndex") {
        value = IntToStr(TopIndex());
    } else if (n == "ItemHeight") {
        value = IntToStr(m_itemHeight);
    } else if (n == "HorizontalExtent") {
        value = IntToStr(HandleAllocated() ? static_cast<int>(Send(LB_GETHORIZONTALEXTENT, 0, 0)) : 0);
    } else {
        return TWinControl::ProbeProperty(query, value);
    }
    return true;
}
