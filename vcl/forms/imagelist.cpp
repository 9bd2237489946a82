#include "imagelist.h"

#include "form_loader.h"
#include "layout.h"

TImageList::TImageList(TComponent* owner) : TComponent(owner) { Create(); }

void TImageList::Create() {
    m_list.Reset(ImageList_Create(m_width, m_height, ILC_COLOR24 | ILC_MASK, 4, 4));
    m_sources.clear();
    if (!m_list) throw Exception("Cannot create an image list");
}

void TImageList::SetSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    Create();
}

int TImageList::Count() const { return ImageList_GetImageCount(m_list.Get()); }

int TImageList::AddMasked(const TBitmap& bitmap, TColor maskColor) {
    // The list wants a bitmap selected into no DC, and blackens its masked
    // pixels: it gets a copy.
    TBitmapHandle copy = bitmap.CopyHandle();
    int before = Count();
    int index = copy ? ImageList_AddMasked(m_list.Get(), copy.Get(), ColorToRGB(maskColor)) : -1;
    if (index < 0) throw Exception("Cannot add a picture to the image list " + Name());
    for (int i = before; i < Count(); ++i) m_sources.push_back(bitmap.Source());
    return index;
}

void TImageList::Clear() {
    ImageList_RemoveAll(m_list.Get());
    m_sources.clear();
}

const std::string& TImageList::Source(int index) const {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(m_sources.size()) ? m_sources[static_cast<size_t>(index)] : none;
}

bool TImageList::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "Width") {
        SetSize(value.AsInt(name), m_height);
    } else if (name == "Height") {
        SetSize(m_width, value.AsInt(name));
    } else if (name == "Images") {
        for (const TLayoutValue& item : value.AsList(name)) {
            TBitmap bitmap;
            bitmap.LoadFromResourceName(context.Module(), item.AsName(name));
            AddMasked(bitmap);
        }
    } else {
        return TComponent::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TImageList::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "Count") {
        value = IntToStr(Count());
    } else if (query.name == "Width") {
        value = IntToStr(m_width);
    } else if (query.name == "Height") {
        value = IntToStr(m_height);
    } else if (query.name == "Source") {
        value = Source(query.Index(0, Count()));
    } else {
        return TComponent::ProbeProperty(query, value);
    }
    return true;
}
