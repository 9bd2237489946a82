#include "handles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "device_info_set.h"
#include "support/test_support.h"

namespace {

HANDLE NewEvent() { return CreateEventA(nullptr, TRUE, FALSE, nullptr); }

bool IsOpenHandle(HANDLE h) {
    DWORD flags = 0;
    return GetHandleInformation(h, &flags) != 0;
}

// A value no object of this process has: closing it fails.
const HANDLE kBogus = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(0x7ffffff0));

}  // namespace

TEST(THandle, ClosesWhatItOwnsOnceAndSaysWhetherTheCloseWorked) {
    HANDLE h = NewEvent();
    {
        THandle owner(h);
        EXPECT_TRUE(owner.IsValid());
    }
    EXPECT_FALSE(IsOpenHandle(h));

    THandle owner(NewEvent());
    EXPECT_TRUE(owner.Close());
    EXPECT_FALSE(owner.IsValid());
    EXPECT_TRUE(owner.Close()) << "nothing left to close";

    THandle bogus(kBogus);
    EXPECT_FALSE(bogus.Close());
    EXPECT_FALSE(bogus.IsValid());
}

TEST(THandle, AMovedFromOwnerClosesNothingAndAnAssignedOneClosesItsOldHandle) {
    HANDLE first = NewEvent();
    THandle a(first);
    THandle b(std::move(a));
    EXPECT_FALSE(a.IsValid());
    EXPECT_TRUE(a.Close());
    a = THandle();
    EXPECT_TRUE(IsOpenHandle(first));
    EXPECT_EQ(b.Get(), first);

    HANDLE second = NewEvent();
    THandle c(second);
    c = std::move(b);
    EXPECT_FALSE(IsOpenHandle(second));
    EXPECT_EQ(c.Get(), first);
    EXPECT_TRUE(IsOpenHandle(first));
}

TEST(THandle, ReleaseGivesUpResetAndReceiveCloseFirst) {
    THandle owner(NewEvent());
    HANDLE released = owner.Release();
    EXPECT_FALSE(owner.IsValid());
    EXPECT_TRUE(IsOpenHandle(released));

    owner.Reset(released);
    HANDLE next = NewEvent();
    owner.Reset(next);
    EXPECT_FALSE(IsOpenHandle(released));

    HANDLE* slot = owner.Receive();
    EXPECT_FALSE(IsOpenHandle(next));
    *slot = NewEvent();
    EXPECT_TRUE(owner.IsValid());

    // Both failure values of kernel functions count as no handle.
    EXPECT_FALSE(THandle(INVALID_HANDLE_VALUE).IsValid());
    EXPECT_FALSE(THandle(nullptr).IsValid());
}

TEST(TFindHandle, OwnsASearchAndTakesAFailedOneForNone) {
    testing_support::TempDir dir;
    testing_support::WriteFileBytes(dir / "a.txt", "");
    WIN32_FIND_DATAA found;
    TFindHandle search(FindFirstFileA((dir / "*.txt").c_str(), &found));
    ASSERT_TRUE(search);
    EXPECT_STREQ(found.cFileName, "a.txt");
    EXPECT_TRUE(search.Close());

    TFindHandle none(FindFirstFileA((dir / "*.none").c_str(), &found));
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.Close());
    EXPECT_FALSE(TFindHandle(kBogus).Close());
}

TEST(TRegKey, ClosesAnOpenedKeyAndReportsABadOne) {
    TRegKey key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, key.Receive()), ERROR_SUCCESS);
    EXPECT_TRUE(key.IsValid());
    EXPECT_TRUE(key.Close());
    EXPECT_FALSE(key.IsValid());
    EXPECT_FALSE(TRegKey(reinterpret_cast<HKEY>(kBogus)).Close());
}

TEST(TModule, FreesTheLibraryItLoaded) {
    const char* name = "msimg32.dll";  // loaded by nothing else of this program
    ASSERT_EQ(GetModuleHandleA(name), nullptr);
    TModule module(LoadLibraryA(name));
    ASSERT_TRUE(module);
    EXPECT_NE(GetModuleHandleA(name), nullptr);
    EXPECT_TRUE(module.Close());
    EXPECT_EQ(GetModuleHandleA(name), nullptr);
    EXPECT_FALSE(TModule(reinterpret_cast<HMODULE>(kBogus)).Close());
}

TEST(TDevInfoSet, DestroysItsSetAndTakesAFailedOneForNone) {
    TDevInfoSet set(SetupDiCreateDeviceInfoList(nullptr, nullptr));
    ASSERT_TRUE(set);
    EXPECT_TRUE(set.Close());
    EXPECT_FALSE(set);

    TDevInfoSet none(INVALID_HANDLE_VALUE);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.Close());
    EXPECT_FALSE(TDevInfoSet().IsValid());
}
