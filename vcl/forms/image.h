// TImage: a windowless picture. It shows its bitmap at its top left,
// clipped to its size; with AutoSize it takes the size of every new
// picture. It offers OnClick and the mouse events.
#pragma once

#include "graphic_control.h"
#include "picture.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    const char* ClassName() const override { return "TImage"; }

    TPicture& Picture() { return m_picture; }
    const TPicture& Picture() const { return m_picture; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);

    void Paint(TCanvas& canvas) override;

    // Layout: Picture = the name of a BITMAP resource; AutoSize.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Picture (the name of the file or resource the shown bitmap came
    // from), PictureWidth, PictureHeight, AutoSize.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    unsigned Features() const override { return fClick | fMouse; }

private:
    void PictureChanged();

    TPicture m_picture;
    bool m_autoSize = false;
};
