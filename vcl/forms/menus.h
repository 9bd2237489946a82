// TPopupMenu and its TMenuItem entries: a menu shown at a screen point,
// waiting until the user chooses an entry (whose OnClick then fires) or
// dismisses it.
#pragma once

#include <string>
#include <vector>

#include "component.h"
#include "events.h"

class TPopupMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    // Leaves its menu.
    ~TMenuItem() override;
    const char* ClassName() const override { return "TMenuItem"; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption) { m_caption = caption; }
    TNotifyEvent OnClick;
    // Fires OnClick, as choosing the entry does.
    void Click();

    // Layout: Caption, OnClick.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Caption.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    friend class TPopupMenu;
    std::string m_caption;
    TPopupMenu* m_menu = nullptr;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    const char* ClassName() const override { return "TPopupMenu"; }

    int Count() const { return static_cast<int>(m_items.size()); }
    TMenuItem* Items(int index) const { return m_items.at(static_cast<size_t>(index)); }
    // Appends an entry (it stays owned by its owner).
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    // Shows the menu with its top left at the screen point and returns once
    // it is closed, after the chosen entry's OnClick. The menu belongs to the
    // form that owns it (or to the active window).
    void Popup(int x, int y);

    // Layout: the entries, as nested TMenuItem objects.
    void InsertDesignChild(TComponent* child) override;
    // Probe: Count, Caption[i], Tracking (the menu is up, waiting for a
    // choice), Closed (how many times it has closed, each time after the
    // chosen entry's OnClick), so that a test can tell a menu that another
    // window closed from one that took its choice.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    std::vector<TMenuItem*> m_items;
    bool m_tracking = false;
    int m_closed = 0;
};
