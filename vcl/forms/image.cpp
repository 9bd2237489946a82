#include "image.h"

#include "form_loader.h"
#include "layout.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    m_picture.OnChange = [this] { PictureChanged(); };
}

void TImage::PictureChanged() {
    if (m_autoSize && !m_picture.Bitmap().Empty()) SetBounds(Left(), Top(), m_picture.Width(), m_picture.Height());
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    if (m_autoSize) PictureChanged();
}

void TImage::Paint(TCanvas& canvas) { canvas.Draw(0, 0, m_picture.Bitmap()); }

bool TImage::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Picture") {
        m_picture.Bitmap().LoadFromResourceName(context.Module(), value.AsName(name));
    } else if (name == "AutoSize") {
        SetAutoSize(value.AsBool(name));
    } else {
        return TGraphicControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TImage::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Picture") {
        value = m_picture.Bitmap().Source();
    } else if (query.name == "PictureWidth") {
        value = IntToStr(m_picture.Width());
    } else if (query.name == "PictureHeight") {
        value = IntToStr(m_picture.Height());
    } else if (query.name == "AutoSize") {
        value = m_autoSize ? "True" : "False";
    } else {
        return TGraphicControl::ProbeProperty(query, value);
    }
    return true;
}
