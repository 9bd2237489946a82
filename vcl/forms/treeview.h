// TTreeView: the system's tree view. Rows are TTreeNode objects owned by
// the view: text, a data pointer of the caller's (never freed here), level,
// parent and children, expansion, selection and a state image from the
// StateImages list.
//
// OnChange follows every change of the selection, by the user or by code
// (SetSelected), with the new row; clearing the tree fires nothing.
// OnMouseDown comes after the control has handled the press (a left press
// on a row has selected it).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win_control.h"

class TImageList;
class TTreeView;

// What lies at a point of the tree (TVHT_ flags).
enum THitTest : unsigned {
    htNowhere = TVHT_NOWHERE,
    htOnIcon = TVHT_ONITEMICON,
    htOnLabel = TVHT_ONITEMLABEL,
    htOnIndent = TVHT_ONITEMINDENT,
    htOnButton = TVHT_ONITEMBUTTON,
    htOnRight = TVHT_ONITEMRIGHT,
    htOnStateIcon = TVHT_ONITEMSTATEICON,
    htAbove = TVHT_ABOVE,
    htBelow = TVHT_BELOW,
    htToRight = TVHT_TORIGHT,
    htToLeft = TVHT_TOLEFT,
};
using THitTests = unsigned;

class TTreeNode {
public:
    TTreeView& TreeView() const { return m_view; }
    HTREEITEM ItemId() const { return m_item; }

    std::string Text() const;
    void SetText(const std::string& text);
    void* Data() const { return m_data; }
    void SetData(void* data) { m_data = data; }
    // 0 for a top-level row.
    int Level() const { return m_level; }
    TTreeNode* Parent() const { return m_parent; }
    int Count() const { return static_cast<int>(m_children.size()); }
    // Child `index`; throws Exception out of range.
    TTreeNode* Item(int index) const;
    TTreeNode* GetFirstChild() const { return m_children.empty() ? nullptr : m_children.front(); }
    TTreeNode* GetNextSibling() const;
    // The position among its parent's children (or the top-level rows).
    int Index() const;

    bool Expanded() const;
    // Expands the row, and with `recursive` every row below it.
    void Expand(bool recursive);
    void Collapse(bool recursive);
    bool Selected() const;
    // Selects the row (OnChange follows); false is only for a selected row
    // and leaves the tree without selection.
    void SetSelected(bool selected);
    // The state image's index (1-based into StateImages, 0 for none).
    int StateIndex() const;
    void SetStateIndex(int index);

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeNode(TTreeView& view, TTreeNode* parent) : m_view(view), m_parent(parent) {}
    UINT State(UINT mask) const;

    TTreeView& m_view;
    TTreeNode* m_parent;
    HTREEITEM m_item = nullptr;
    int m_level = 0;
    void* m_data = nullptr;
    std::vector<TTreeNode*> m_children;
};

class TTreeNodes {
public:
    // Every row, at any level.
    int Count() const { return static_cast<int>(m_nodes.size()); }
    // A new last child of `parent`, or a new last top-level row when null.
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, void* data);
    // Removes every row; OnChange does not fire.
    void Clear();
    TTreeNode* GetFirstNode() const { return m_roots.empty() ? nullptr : m_roots.front(); }
    // The rows in the order the tree shows them when all are expanded (a
    // walk over the rows, for the probe and tests); throws Exception out of
    // range.
    TTreeNode* Item(int index) const;
    // No drawing between the two, for filling many rows.
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TTreeView;
    friend class TTreeNode;
    explicit TTreeNodes(TTreeView& view) : m_view(view) {}
    // Visits the rows in display order (all expanded) until `visit` says stop.
    static bool Walk(const std::vector<TTreeNode*>& nodes, const std::function<bool(TTreeNode*)>& visit);

    TTreeView& m_view;
    std::vector<std::unique_ptr<TTreeNode>> m_nodes;
    std::vector<TTreeNode*> m_roots;
    int m_updating = 0;
};

class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* owner);
    ~TTreeView() override;
    const char* ClassName() const override { return "TTreeView"; }

    TTreeNodes& Items() { return m_items; }
    const TTreeNodes& Items() const { return m_items; }
    TTreeNode* Selected() const;
    // Null clears the selection. OnChange follows.
    void SetSelected(TTreeNode* node);
    // The row at a point of the client area (its text, icons, indent or
    // the room right of it), or null.
    TTreeNode* GetNodeAt(int x, int y) const;
    THitTests GetHitTestInfoAt(int x, int y) const;

    TImageList* StateImages() const { return m_stateImages; }
    void SetStateImages(TImageList* images);
    int Indent() const;
    void SetIndent(int indent);

    TTVChangedEvent OnChange;

    // Layout: ReadOnly, HideSelection, ShowButtons, ShowLines, ShowRoot,
    // Indent, StateImages (an image list of the form), BorderStyle, Color,
    // Font.*, OnChange, OnClick, OnMouseDown, OnMouseMove, OnMouseUp.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Count, Text[i], Level[i], StateIndex[i], Expanded[i], Shown[i]
    // (all its parents expanded), TextRect[i] (left,top,right,bottom of the
    // row's text in the client area, all 0 while the row is hidden; the state
    // image lies just left of it), SelectedIndex (-1 for none), where i counts
    // the rows in the order of Items().Item(i).
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fFont | fColor | fClick | fMouse; }
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;
    bool HandleNotify(NMHDR& header, LRESULT& result) override;
    void ColorChanged() override;

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
    TTreeNode* NodeOf(HTREEITEM item) const;
    int IndexOf(const TTreeNode* node) const;

    TTreeNodes m_items;
    bool m_readOnly = false;
    bool m_hideSelection = true;
    bool m_showButtons = true;
    bool m_showLines = true;
    bool m_showRoot = true;
    int m_indent = -1;
    TBorderStyle m_border = bsSingle;
    TImageList* m_stateImages = nullptr;
    bool m_clearing = false;
};
