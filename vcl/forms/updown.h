// TUpDown: the system's up-down buttons, bound to an edit box (Associate)
// that shows the position. A press raises OnChangingEx first, with the
// proposed position (current plus or minus Increment, which may lie outside
// Min..Max) as a signed 16-bit number and the direction; clearing
// AllowChange keeps the position. Without Wrap the position stops at the
// ends. Setting the position by code fires nothing.
#pragma once

#include "win_control.h"

class TEdit;

class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    const char* ClassName() const override { return "TUpDown"; }

    TEdit* Associate() const { return m_associate; }
    void SetAssociate(TEdit* edit);
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void SetRange(int min, int max);
    int Increment() const { return m_increment; }
    void SetIncrement(int increment);
    // The edit box shows the position; what it holds is read back here.
    int Position() const;
    void SetPosition(int position);
    bool Wrap() const { return m_wrap; }

    TUDChangingEventEx OnChangingEx;

    void Loaded() override;

    // Layout: Associate (an edit of the form), Min, Max, Increment, Position,
    // Wrap, OnChangingEx.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Position, Min, Max, Increment.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;
    bool HandleNotify(NMHDR& header, LRESULT& result) override;

private:
    void Bind();

    TEdit* m_associate = nullptr;
    int m_min = 0;
    int m_max = 100;
    int m_increment = 1;
    int m_position = 0;
    bool m_wrap = false;
};
