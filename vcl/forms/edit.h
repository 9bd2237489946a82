// TEdit: the system's one-line edit box. Text() is what the box holds now,
// typing included. Read-only and disabled boxes show the box's colour.
// Setting the text by code fires nothing.
#pragma once

#include "win_control.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    const char* ClassName() const override { return "TEdit"; }

    std::string Text() const;
    void SetText(const std::string& text);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    // 0: no limit beyond the system's.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);

    // Layout: Text, ReadOnly, MaxLength, Color, Font.*.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Text, ReadOnly, MaxLength.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fFont | fColor; }
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;
    HBRUSH HandleCtlColor(HDC dc) override;

private:
    bool m_readOnly = false;
    int m_maxLength = 0;
};
