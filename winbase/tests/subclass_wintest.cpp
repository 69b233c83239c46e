// Subclassing through the common controls on a real window: a procedure is
// installed once however often it is asked for, hands every message on to
// the procedure below, is taken off with the window's last message, and a
// removal puts the window's own procedure back.
#include "winbase/subclass.h"

#include <gtest/gtest.h>

namespace {

// Messages seen by the window's own procedure and by the subclass.
int BelowCount = 0;
int SubclassCount = 0;
WNDPROC EditProc = nullptr;

LRESULT CALLBACK CountingBelow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER + 1)
        ++BelowCount;
    return CallWindowProcW(EditProc, window, message, wParam, lParam);
}

LRESULT CALLBACK CountingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    if (message == WM_USER + 1)
        ++SubclassCount;
    if (message == WM_USER + 2)
        return 42; // consumed here
    return PassToNext(window, message, wParam, lParam, CountingSubclass);
}

// Above CountingSubclass: whether it is still installed once the window's
// last message has passed through it.
bool InstalledAfterLastMessage = true;
LRESULT CALLBACK WatchLast(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR) {
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        InstalledAfterLastMessage = HasSubclass(window, CountingSubclass);
        RemoveWindowSubclass(window, WatchLast, id);
    }
    return result;
}

HWND NewEdit() {
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    EditProc = (WNDPROC)SetWindowLongPtrW(edit, GWLP_WNDPROC, (LONG_PTR)CountingBelow);
    return edit;
}

TEST(Subclass, InstalledOnceAndPassesEverythingOn) {
    HWND edit = NewEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(HasSubclass(edit, CountingSubclass));
    EXPECT_TRUE(InstallSubclass(edit, CountingSubclass));
    EXPECT_TRUE(InstallSubclass(edit, CountingSubclass)); // asked twice
    EXPECT_TRUE(HasSubclass(edit, CountingSubclass));
    BelowCount = SubclassCount = 0;
    SendMessageW(edit, WM_USER + 1, 0, 0);
    EXPECT_EQ(SubclassCount, 1); // once in the chain
    EXPECT_EQ(BelowCount, 1);    // and on to the window's own procedure
    EXPECT_EQ(SendMessageW(edit, WM_USER + 2, 0, 0), 42);
    SetWindowTextW(edit, L"12");
    EXPECT_EQ(GetWindowTextLengthW(edit), 2);

    // One removal takes it off and puts the window's own procedure back.
    RemoveSubclass(edit, CountingSubclass);
    EXPECT_FALSE(HasSubclass(edit, CountingSubclass));
    EXPECT_EQ((WNDPROC)GetWindowLongPtrW(edit, GWLP_WNDPROC), CountingBelow);
    SendMessageW(edit, WM_USER + 1, 0, 0);
    EXPECT_EQ(SubclassCount, 1);
    EXPECT_EQ(BelowCount, 2);
    DestroyWindow(edit);
}

TEST(Subclass, TakenOffWithTheLastMessage) {
    HWND edit = NewEdit();
    ASSERT_TRUE(InstallSubclass(edit, CountingSubclass));
    SetWindowSubclass(edit, WatchLast, 9, 0);
    InstalledAfterLastMessage = true;
    DestroyWindow(edit);
    EXPECT_FALSE(InstalledAfterLastMessage);
    EXPECT_FALSE(InstallSubclass(edit, CountingSubclass)); // no window any more
    EXPECT_FALSE(InstallSubclass(nullptr, CountingSubclass));
}

} // namespace
