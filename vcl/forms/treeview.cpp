#include "treeview.h"

#include <algorithm>
#include <cstring>

#include "form_loader.h"
#include "imagelist.h"
#include "layout.h"

namespace {

std::string OutOfBounds(int index) { return "Tree index out of bounds (" + IntToStr(index) + ")"; }

}  // namespace

// Rows -------------------------------------------------------------------

UINT TTreeNode::State(UINT mask) const {
    return static_cast<UINT>(m_view.Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(m_item), mask)) & mask;
}

std::string TTreeNode::Text() const {
    char text[1024] = "";
    TVITEMA item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = m_item;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    m_view.Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

void TTreeNode::SetText(const std::string& text) {
    TVITEMA item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = m_item;
    item.pszText = const_cast<char*>(text.c_str());
    m_view.Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) throw Exception(OutOfBounds(index));
    return m_children[static_cast<size_t>(index)];
}

int TTreeNode::Index() const {
    const std::vector<TTreeNode*>& siblings = m_parent ? m_parent->m_children : m_view.m_items.m_roots;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TTreeNode* TTreeNode::GetNextSibling() const {
    const std::vector<TTreeNode*>& siblings = m_parent ? m_parent->m_children : m_view.m_items.m_roots;
    size_t next = static_cast<size_t>(Index()) + 1;
    return next < siblings.size() ? siblings[next] : nullptr;
}

bool TTreeNode::Expanded() const { return State(TVIS_EXPANDED) != 0; }

void TTreeNode::Expand(bool recursive) {
    m_view.Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(m_item));
    if (recursive)
        for (TTreeNode* child : m_children) child->Expand(true);
}

void TTreeNode::Collapse(bool recursive) {
    m_view.Send(TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(m_item));
    if (recursive)
        for (TTreeNode* child : m_children) child->Collapse(true);
}

bool TTreeNode::Selected() const { return m_view.Selected() == this; }

void TTreeNode::SetSelected(bool selected) {
    if (selected) {
        m_view.SetSelected(this);
    } else if (Selected()) {
        m_view.SetSelected(nullptr);
    }
}

int TTreeNode::StateIndex() const { return static_cast<int>(State(TVIS_STATEIMAGEMASK) >> 12); }

void TTreeNode::SetStateIndex(int index) {
    TVITEMA item{};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = m_item;
    item.stateMask = TVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(index);
    m_view.Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

bool TTreeNodes::Walk(const std::vector<TTreeNode*>& nodes, const std::function<bool(TTreeNode*)>& visit) {
    for (TTreeNode* node : nodes) {
        if (!visit(node)) return false;
        if (!Walk(node->m_children, visit)) return false;
    }
    return true;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, void* data) {
    m_view.HandleNeeded();
    std::unique_ptr<TTreeNode> node(new TTreeNode(m_view, parent));
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent ? parent->m_item : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.lParam = reinterpret_cast<LPARAM>(node.get());
    node->m_item = reinterpret_cast<HTREEITEM>(m_view.Send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!node->m_item) throw Exception("Cannot add a row to " + m_view.Name());
    node->m_level = parent ? parent->m_level + 1 : 0;
    node->m_data = data;
    TTreeNode* added = node.get();
    (parent ? parent->m_children : m_roots).push_back(added);
    m_nodes.push_back(std::move(node));
    return added;
}

void TTreeNodes::Clear() {
    if (m_view.HandleAllocated()) {
        m_view.m_clearing = true;
        BeginUpdate();
        m_view.Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        EndUpdate();
        m_view.m_clearing = false;
    }
    m_roots.clear();
    m_nodes.clear();
}

TTreeNode* TTreeNodes::Item(int index) const {
    if (index < 0 || index >= Count()) throw Exception(OutOfBounds(index));
    TTreeNode* found = nullptr;
    int i = 0;
    Walk(m_roots, [&](TTreeNode* node) {
        if (i++ != index) return true;
        found = node;
        return false;
    });
    return found;
}

void TTreeNodes::BeginUpdate() {
    if (m_updating++ == 0 && m_view.HandleAllocated()) m_view.Send(WM_SETREDRAW, FALSE, 0);
}

void TTreeNodes::EndUpdate() {
    if (m_updating == 0 || --m_updating > 0 || !m_view.HandleAllocated()) return;
    m_view.Send(WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_view.Handle(), nullptr, TRUE);
}

// The view ---------------------------------------------------------------

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), m_items(*this) {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
}

TTreeView::~TTreeView() {
    m_clearing = true;
    m_items.m_roots.clear();
    m_items.m_nodes.clear();
}

LRESULT TTreeView::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (!HandleAllocated()) throw Exception("The tree " + Name() + " has no window yet");
    return SendMessageA(Handle(), message, wParam, lParam);
}

void TTreeView::CreateParams(TCreateParams& params) {
    params.className = WC_TREEVIEWA;
    params.style = WS_TABSTOP;
    if (m_showButtons) params.style |= TVS_HASBUTTONS;
    if (m_showLines) params.style |= TVS_HASLINES;
    if (m_showRoot) params.style |= TVS_LINESATROOT;
    if (!m_readOnly) params.style |= TVS_EDITLABELS;
    if (!m_hideSelection) params.style |= TVS_SHOWSELALWAYS;
    if (m_border == bsSingle) params.exStyle |= WS_EX_CLIENTEDGE;
}

void TTreeView::InitHandle() {
    if (m_indent >= 0) Send(TVM_SETINDENT, static_cast<WPARAM>(m_indent), 0);
    if (m_stateImages) Send(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(m_stateImages->Handle()));
    ColorChanged();
}

void TTreeView::ColorChanged() {
    if (HandleAllocated()) Send(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Color())));
    TWinControl::ColorChanged();
}

TTreeNode* TTreeView::NodeOf(HTREEITEM item) const {
    if (!item) return nullptr;
    TVITEMA info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    if (!Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info))) return nullptr;
    return reinterpret_cast<TTreeNode*>(info.lParam);
}

TTreeNode* TTreeView::Selected() const {
    if (!HandleAllocated()) return nullptr;
    return NodeOf(reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_CARET, 0)));
}

void TTreeView::SetSelected(TTreeNode* node) {
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node ? node->m_item : nullptr));
}

THitTests TTreeView::GetHitTestInfoAt(int x, int y) const {
    if (!HandleAllocated()) return htNowhere;
    TVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    return hit.flags;
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const {
    if (!HandleAllocated()) return nullptr;
    TVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    return NodeOf(reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))));
}

void TTreeView::SetStateImages(TImageList* images) {
    m_stateImages = images;
    if (HandleAllocated())
        Send(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

int TTreeView::Indent() const { return HandleAllocated() ? static_cast<int>(Send(TVM_GETINDENT, 0, 0)) : m_indent; }

void TTreeView::SetIndent(int indent) {
    m_indent = indent;
    if (HandleAllocated()) Send(TVM_SETINDENT, static_cast<WPARAM>(indent), 0);
}

bool TTreeView::HandleNotify(NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW: {
            if (m_clearing) return true;
            auto& change = reinterpret_cast<NMTREEVIEWA&>(header);
            if (OnChange) OnChange(this, reinterpret_cast<TTreeNode*>(change.itemNew.lParam));
            return true;
        }
        case NM_CLICK: Click(); return true;
        case TVN_ENDLABELEDITA:
            result = TRUE;  // the control keeps what the user typed
            return true;
        default: return false;
    }
}

int TTreeView::IndexOf(const TTreeNode* node) const {
    int index = -1;
    int i = 0;
    TTreeNodes::Walk(m_items.m_roots, [&](TTreeNode* n) {
        if (n == node) {
            index = i;
            return false;
        }
        ++i;
        return true;
    });
    return index;
}

bool TTreeView::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "ReadOnly") {
        m_readOnly = value.AsBool(name);
    } else if (name == "HideSelection") {
        m_hideSelection = value.AsBool(name);
    } else if (name == "ShowButtons") {
        m_showButtons = value.AsBool(name);
    } else if (name == "ShowLines") {
        m_showLines = value.AsBool(name);
    } else if (name == "ShowRoot") {
        m_showRoot = value.AsBool(name);
    } else if (name == "Indent") {
        SetIndent(value.AsInt(name));
    } else if (name == "BorderStyle") {
        m_border = DesignEnum<TBorderStyle>(value, name, {{"bsNone", bsNone}, {"bsSingle", bsSingle}});
    } else if (name == "StateImages") {
        context.Reference<TImageList>(name, value, [this](TImageList* images) { SetStateImages(images); });
    } else if (name == "OnChange") {
        context.BindEvent(name, value, OnChange);
    } else {
        return TWinControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TTreeView::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    const std::string& n = query.name;
    auto row = [&] { return m_items.Item(query.Index(0, m_items.Count())); };
    if (n == "Count") {
        value = IntToStr(m_items.Count());
    } else if (n == "Text") {
        value = row()->Text();
    } else if (n == "Level") {
        value = IntToStr(row()->Level());
    } else if (n == "StateIndex") {
        value = IntToStr(row()->StateIndex());
    } else if (n == "Expanded") {
        value = row()->Expanded() ? "True" : "False";
    } else if (n == "Shown") {
        bool shown = true;
        for (TTreeNode* p = row()->Parent(); p; p = p->Parent()) shown = shown && p->Expanded();
        value = shown ? "True" : "False";
    } else if (n == "SelectedIndex") {
        TTreeNode* selected = Selected();
        value = IntToStr(selected ? IndexOf(selected) : -1);
    } else if (n == "TextRect") {
        // A row's item handle goes in, its text's rectangle comes out.
        RECT r{};
        HTREEITEM item = row()->ItemId();
        std::memcpy(&r, &item, sizeof item);
        if (!HandleAllocated() || !Send(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r))) r = RECT{};
        value = IntToStr(static_cast<int>(r.left)) + "," + IntToStr(static_cast<int>(r.top)) + "," +
                IntToStr(static_cast<int>(r.right)) + "," + IntToStr(static_cast<int>(r.bottom));
    } else if (n == "Indent") {
        value = IntToStr(Indent());
    } else {
        return TWinControl::ProbeProperty(query, value);
    }
    return true;
}
