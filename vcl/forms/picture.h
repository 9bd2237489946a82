// The picture a TImage shows: one bitmap. Changes to it, by loading,
// copying or drawing, tell OnChange.
#pragma once

#include <functional>
#include <string>

#include "bitmap.h"

class TPicture {
public:
    TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TBitmap& Bitmap() { return m_bitmap; }
    const TBitmap& Bitmap() const { return m_bitmap; }
    int Width() const { return m_bitmap.Width(); }
    int Height() const { return m_bitmap.Height(); }

    // A bitmap file; throws EFOpenError (the picture then stays as it was).
    void LoadFromFile(const std::string& fileName) { m_bitmap.LoadFromFile(fileName); }
    // Takes a copy of the other picture's bitmap.
    void Assign(const TPicture& source) { m_bitmap.Assign(source.m_bitmap); }

    std::function<void()> OnChange;

private:
    TBitmap m_bitmap;
};
