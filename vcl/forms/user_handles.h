// Owners of window-system objects that are not GDI's: windows, menus,
// image lists and shell item lists. As for every owner of handles.h, the
// object gives its handle back to the system when it goes.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include "gdi.h"

namespace handle_traits {

// An item list (PIDL) that the shell allocated with the task allocator.
struct ItemIdList {
    using Type = LPITEMIDLIST;
    static Type Invalid() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static bool Close(Type h) {
        CoTaskMemFree(h);
        return true;
    }
};

}  // namespace handle_traits

using TWindowHandle = TOwnedHandle<handle_traits::ClosedWith<HWND, DestroyWindow>>;
using TMenuHandle = TOwnedHandle<handle_traits::ClosedWith<HMENU, DestroyMenu>>;
using TImageListHandle = TOwnedHandle<handle_traits::ClosedWith<HIMAGELIST, ImageList_Destroy>>;
using TItemIdList = TOwnedHandle<handle_traits::ItemIdList>;
