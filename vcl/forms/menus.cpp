#include "menus.h"

#include <algorithm>

#include "form.h"
#include "form_loader.h"
#include "layout.h"
#include "user_handles.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    if (m_menu) m_menu->Remove(this);
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

bool TMenuItem::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Caption") {
        m_caption = value.AsText(name);
    } else if (name == "OnClick") {
        context.BindEvent(name, value, OnClick);
    } else {
        return TComponent::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TMenuItem::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Caption") {
        value = m_caption;
        return true;
    }
    return TComponent::ProbeProperty(query, value);
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
    for (TMenuItem* item : m_items) item->m_menu = nullptr;
}

void TPopupMenu::Add(TMenuItem* item) {
    if (item->m_menu) item->m_menu->Remove(item);
    item->m_menu = this;
    m_items.push_back(item);
}

void TPopupMenu::Remove(TMenuItem* item) {
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
    item->m_menu = nullptr;
}

void TPopupMenu::InsertDesignChild(TComponent* child) {
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item) {
        TComponent::InsertDesignChild(child);
        return;
    }
    Add(item);
}

void TPopupMenu::Popup(int x, int y) {
    TMenuHandle menu(CreatePopupMenu());
    if (!menu) throw Exception("Cannot create the menu " + Name());
    for (size_t i = 0; i < m_items.size(); ++i)
        AppendMenuA(menu.Get(), MF_STRING, i + 1, m_items[i]->Caption().c_str());
    auto* form = dynamic_cast<TForm*>(Owner());
    HWND owner = form && form->HandleAllocated() ? form->Handle() : GetActiveWindow();
    // The menu closes properly on a click elsewhere only when its owner is
    // the foreground window.
    SetForegroundWindow(owner);
    m_tracking = true;
    auto chosen = static_cast<int>(
        TrackPopupMenu(menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, x, y,
                       0, owner, nullptr));
    m_tracking = false;
    PostMessageA(owner, WM_NULL, 0, 0);
    // Counted once the choice has been acted on, whatever that meets.
    struct CountClose {
        int& closed;
        ~CountClose() { ++closed; }
    } countClose{m_closed};
    if (chosen > 0 && static_cast<size_t>(chosen) <= m_items.size()) m_items[static_cast<size_t>(chosen) - 1]->Click();
}

bool TPopupMenu::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Count") {
        value = IntToStr(Count());
    } else if (query.name == "Caption") {
        value = m_items[static_cast<size_t>(query.Index(0, Count()))]->Caption();
    } else if (query.name == "Tracking") {
        value = m_tracking ? "True" : "False";
    } else if (query.name == "Closed") {
        value = IntToStr(m_closed);
    } else {
        return TComponent::ProbeProperty(query, value);
    }
    return true;
}
