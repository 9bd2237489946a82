// Owners of GDI objects and DCs give them back on every path.
#include "gdi.h"

#include <gtest/gtest.h>

#include "forms/user_handles.h"

TEST(GdiOwners, GiveTheirObjectsBackWhenTheyGo) {
    HBRUSH brush = nullptr;
    HDC dc = nullptr;
    {
        TBrushHandle owned(CreateSolidBrush(RGB(1, 2, 3)));
        brush = owned.Get();
        TMemoryDC memory;
        dc = memory.Get();
        // Checked while the owners are alive, so that the 0 read from the same handles after the
        // block means the objects were deleted.
        ASSERT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
        ASSERT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    }
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(GetObjectType(dc), 0u);

    TBitmapHandle moved;
    {
        TBitmapHandle first(CreateBitmap(2, 2, 1, 1, nullptr));
        // After the move the bitmap belongs to the outer owner alone. The end of the block
        // destroys the emptied one, which must not delete the bitmap.
        moved = std::move(first);
        EXPECT_FALSE(first.IsValid());
    }
    EXPECT_EQ(GetObjectType(moved.Get()), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_TRUE(moved.Close());
    EXPECT_FALSE(moved.IsValid());
}

TEST(GdiOwners, ASelectionIsUndoneOnExit) {
    TMemoryDC memory;
    // Declared outside the block, so the bitmap is deleted after its selection is undone; GDI does
    // not delete a bitmap that is still selected into a DC.
    TBitmapHandle bitmap(CreateBitmap(4, 4, 1, 1, nullptr));
    HGDIOBJ before = GetCurrentObject(memory.Get(), OBJ_BITMAP);
    {
        TSelectObject selected(memory.Get(), bitmap.Get());
        EXPECT_EQ(GetCurrentObject(memory.Get(), OBJ_BITMAP), bitmap.Get());
        // Destroyed before the selection above, in reverse order of declaration: first the saved
        // state returns, and with it the background mode, then the earlier bitmap.
        TSavedDC saved(memory.Get());
        SetBkMode(memory.Get(), TRANSPARENT);
    }
    EXPECT_EQ(GetCurrentObject(memory.Get(), OBJ_BITMAP), before);
    EXPECT_EQ(GetBkMode(memory.Get()), OPAQUE);
}

TEST(WindowOwners, DestroyTheirWindowsAndMenus) {
    HWND window = nullptr;
    HMENU menu = nullptr;
    {
        TWindowHandle owned(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
        TMenuHandle ownedMenu(CreatePopupMenu());
        window = owned.Get();
        menu = ownedMenu.Get();
        ASSERT_TRUE(IsWindow(window));
        ASSERT_TRUE(IsMenu(menu));
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsMenu(menu));
}
