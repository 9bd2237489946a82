// Owners of GDI objects and device contexts. Each object owns at most one
// handle and gives it back to the system when it goes, on every path; a
// selection into a DC is undone the same way. Nothing here throws: a handle
// that the system refused to make is simply not valid (check with IsValid()).
#pragma once

#include <windows.h>

#include <utility>

#include "handles.h"

namespace handle_traits {

// A handle that is null when there is none and is given back by one call
// that returns nonzero on success.
template <typename T, auto CloseFunction>
struct ClosedWith {
    using Type = T;
    static Type Invalid() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static bool Close(Type h) { return CloseFunction(h) != 0; }
};

}  // namespace handle_traits

// Bitmaps, fonts, brushes, pens and regions: all deleted with DeleteObject.
using TBitmapHandle = TOwnedHandle<handle_traits::ClosedWith<HBITMAP, DeleteObject>>;
using TFontHandle = TOwnedHandle<handle_traits::ClosedWith<HFONT, DeleteObject>>;
using TBrushHandle = TOwnedHandle<handle_traits::ClosedWith<HBRUSH, DeleteObject>>;
using TPenHandle = TOwnedHandle<handle_traits::ClosedWith<HPEN, DeleteObject>>;
using TRegionHandle = TOwnedHandle<handle_traits::ClosedWith<HRGN, DeleteObject>>;

// A memory DC compatible with `like` (the screen when null).
class TMemoryDC : public TOwnedHandle<handle_traits::ClosedWith<HDC, DeleteDC>> {
public:
    explicit TMemoryDC(HDC like = nullptr) : TOwnedHandle(CreateCompatibleDC(like)) {}
};

// A DC of a window's client area (the whole screen for a null window), from
// GetDC and given back with ReleaseDC.
class TWindowDC {
public:
    explicit TWindowDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~TWindowDC() {
        if (m_dc) ReleaseDC(m_window, m_dc);
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;

    HDC Get() const { return m_dc; }
    bool IsValid() const { return m_dc != nullptr; }

private:
    HWND m_window;
    HDC m_dc;
};

// The DC of one WM_PAINT: BeginPaint here, EndPaint when it goes.
class TPaintDC {
public:
    explicit TPaintDC(HWND window) : m_window(window) { m_dc = BeginPaint(window, &m_paint); }
    ~TPaintDC() { EndPaint(m_window, &m_paint); }
    TPaintDC(const TPaintDC&) = delete;
    TPaintDC& operator=(const TPaintDC&) = delete;

    HDC Get() const { return m_dc; }
    // The rectangle that needs painting, in client coordinates.
    const RECT& Area() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc = nullptr;
};

// Selects a GDI object into a DC and puts the one it replaced back on exit.
// A null object selects nothing.
class TSelectObject {
public:
    TSelectObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(object ? SelectObject(dc, object) : nullptr) {}
    ~TSelectObject() {
        if (m_old) SelectObject(m_dc, m_old);
    }
    TSelectObject(const TSelectObject&) = delete;
    TSelectObject& operator=(const TSelectObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// Saves a DC's state (origin, clipping, mode, colours) and restores it on exit.
class TSavedDC {
public:
    explicit TSavedDC(HDC dc) : m_dc(dc), m_saved(SaveDC(dc)) {}
    ~TSavedDC() {
        if (m_saved) RestoreDC(m_dc, m_saved);
    }
    TSavedDC(const TSavedDC&) = delete;
    TSavedDC& operator=(const TSavedDC&) = delete;

private:
    HDC m_dc;
    int m_saved;
};
