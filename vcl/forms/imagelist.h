// TImageList: pictures of one size (Width x Height, 16 x 16 by default) for
// list and tree views. Each picture added with a mask colour shows that
// colour as transparent.
#pragma once

#include <string>
#include <vector>

#include "bitmap.h"
#include "component.h"
#include "user_handles.h"

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner);
    const char* ClassName() const override { return "TImageList"; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Empties the list when the size changes.
    void SetSize(int width, int height);
    int Count() const;

    // Adds the bitmap (several pictures when it is a multiple of Width wide),
    // with its transparent colour as the mask; returns the index of the
    // first picture added. Throws Exception when the list refuses it.
    int AddMasked(const TBitmap& bitmap, TColor maskColor);
    int AddMasked(const TBitmap& bitmap) { return AddMasked(bitmap, bitmap.TransparentColor()); }
    void Clear();
    HIMAGELIST Handle() const { return m_list.Get(); }
    // The name of the resource or file picture `index` came from.
    const std::string& Source(int index) const;

    // Layout: Width, Height, Images = (BITMAP resource names, in order).
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: Count, Width, Height, Source[i].
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    void Create();

    int m_width = 16;
    int m_height = 16;
    TImageListHandle m_list;
    std::vector<std::string> m_sources;
};
