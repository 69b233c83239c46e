// The numeric input filter under Wine on real edit controls: the table of
// typed characters (digits after a lone zero, the point rules, backspace, every
// other character including Cyrillic letters whose low byte is a digit, a
// point or a backspace), the messages it lets through untouched, and that
// each field's filter hands on to that field's own procedure, installed once.
#include "controls/numfilter.h"

#include "winbase/subclass.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct NumericFilterTest : ::testing::Test {
    HWND parent = nullptr;
    HWND edit = nullptr;
    void SetUp() override {
        parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        edit =
            CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0,
                            0, 200, 20, parent, (HMENU)121, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(InstallNumericFilter(edit));
        EXPECT_TRUE(HasSubclass(edit, NumericEditProc));
    }
    void TearDown() override { DestroyWindow(parent); }
    std::wstring Text() {
        wchar_t text[256] = {};
        GetWindowTextW(edit, text, 256);
        return text;
    }
};

} // namespace

TEST_F(NumericFilterTest, TypedCharacters) {
    struct Case {
        const wchar_t* before;
        int selStart, selEnd;
        wchar_t typed;
        const wchar_t* after;
    };
    const Case cases[] = {
        // Digits; none after a lone leading zero with the caret after it.
        {L"", 0, 0, L'5', L"5"},
        {L"12", 2, 2, L'9', L"129"},
        {L"0", 1, 1, L'7', L"0"},
        {L"0", 1, 1, L'0', L"0"},
        {L"0", 0, 1, L'7', L"7"},  // the zero selected: replaced
        {L"0", 0, 0, L'7', L"70"}, // caret before the zero
        {L"0", 0, 0, L'0', L"00"},
        {L"00", 2, 2, L'3', L"003"}, // only a lone zero blocks
        {L"0.", 2, 2, L'2', L"0.2"},
        // The point: not into an empty field, not twice, whatever is selected.
        {L"0", 1, 1, L'.', L"0."},
        {L"", 0, 0, L'.', L""},
        {L"12.5", 2, 3, L'.', L"12.5"},
        {L"12.5", 0, 4, L'.', L"12.5"},
        {L"5", 0, 0, L'.', L".5"},
        // Backspace.
        {L"12", 2, 2, 8, L"1"},
        {L"0", 1, 1, 8, L""},
        // Everything else is refused.
        {L"1", 1, 1, L'-', L"1"},
        {L"1", 1, 1, L',', L"1"},
        {L"1", 1, 1, L'e', L"1"},
        {L"1", 1, 1, L' ', L"1"},
        {L"1", 1, 1, L'+', L"1"},
        {L"1", 1, 1, 0x0430, L"1"}, // Cyrillic a: low byte 0x30 is "0"
        {L"1", 1, 1, 0x0435, L"1"}, // low byte "5"
        {L"1", 1, 1, 0x0439, L"1"}, // low byte "9"
        {L"1", 1, 1, 0x042E, L"1"}, // Cyrillic YU: low byte "."
        {L"1", 1, 1, 0x0408, L"1"}, // low byte backspace
        {L"1", 1, 1, 0x0130, L"1"},
        {L"1", 1, 1, 0xFF15, L"1"}, // fullwidth digit five
        {L"1", 1, 1, 0x0660, L"1"}, // Arabic-Indic digit zero
        {L"1", 1, 1, 0x0000, L"1"},
        {L"1", 0, 1, 22, L"1"}, // Ctrl+V, Ctrl+X, Ctrl+C, Ctrl+Z do nothing
        {L"1", 0, 1, 24, L"1"},
        {L"1", 0, 1, 3, L"1"},
        {L"1", 0, 1, 26, L"1"},
        {L"1", 1, 1, 13, L"1"},
        {L"1", 1, 1, 9, L"1"},
        {L"1", 1, 1, 27, L"1"},
    };
    for (const Case& c : cases) {
        SetWindowTextW(edit, c.before);
        SendMessageW(edit, EM_SETSEL, c.selStart, c.selEnd);
        SendMessageW(edit, WM_CHAR, c.typed, 1);
        EXPECT_EQ(Text(), c.after) << "typed U+" << std::hex << (int)c.typed << " into '"
                                   << std::string(c.before, c.before + wcslen(c.before)) << "'";
    }
}

TEST_F(NumericFilterTest, APointIsSearchedInTheWholeLongText) {
    std::wstring longText(300, L'7');
    longText[290] = L'.';
    SetWindowTextW(edit, longText.c_str());
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, WM_CHAR, L'.', 1);
    EXPECT_EQ(GetWindowTextLengthW(edit), 300); // no limit, point refused
    longText[290] = L'7';
    SetWindowTextW(edit, longText.c_str());
    SendMessageW(edit, EM_SETSEL, 300, 300);
    SendMessageW(edit, WM_CHAR, L'.', 1);
    EXPECT_EQ(GetWindowTextLengthW(edit), 301);
}

TEST_F(NumericFilterTest, OtherMessagesPassUnchanged) {
    SetWindowTextW(edit, L"a-b,c"); // a program write is not filtered
    EXPECT_EQ(Text(), L"a-b,c");
    SetWindowTextW(edit, L"");
    // Key-down messages reach the edit: Delete removes a character.
    SetWindowTextW(edit, L"123");
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(Text(), L"23");
}

// Puts a Unicode text on the clipboard.
static bool SetClipboardText(HWND owner, const wchar_t* text) {
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(block), text, bytes);
    GlobalUnlock(block);
    bool set = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    CloseClipboard();
    return set;
}

// A paste (the message that Ctrl+V and the edit's context menu send) is let
// in only when its text could have been typed there at that selection, one
// character after the other; otherwise it is dropped as a refused key is.
TEST_F(NumericFilterTest, PastesOnlyWhatCouldHaveBeenTyped) {
    struct Case {
        const wchar_t* before;
        int selStart, selEnd;
        const wchar_t* pasted;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"", 0, 0, L"12.5", L"12.5"},
        {L"7", 0, 1, L"0.25", L"0.25"},
        {L"12", 1, 1, L"34", L"1342"},
        {L"12", 2, 2, L".5", L"12.5"},
        {L"5", 0, 0, L".", L".5"},
        {L"0", 1, 1, L".5", L"0.5"},
        {L"0", 0, 1, L"70", L"70"},
        {L"", 0, 0, L"25\r\nabc", L"25"}, // a single-line edit stops at the line break
        // Refused: whole, never in part.
        {L"1", 0, 1, L"abc", L"1"},
        {L"1", 0, 1, L"1.2.3", L"1"},
        {L"1", 0, 1, L"x,5", L"1"},
        {L"1", 0, 1, L"-5", L"1"},
        {L"1", 0, 1, L"1e5", L"1"},
        {L"1", 0, 1, L" 5", L"1"},
        {L"", 0, 0, L".5", L""},         // no point into an empty field
        {L"12.5", 0, 2, L"3.", L"12.5"}, // the whole text is searched for a point
        {L"0", 1, 1, L"7", L"0"},        // no digit after a lone zero
        {L"", 0, 0, L"07", L""},         // nor after a zero pasted first
        {L"1", 1, 1, L"\x0435", L"1"},   // a Cyrillic letter whose low byte is "5"
        {L"1", 1, 1, L"\xFF15", L"1"},   // a fullwidth five
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetClipboardText(parent, c.pasted));
        SetWindowTextW(edit, c.before);
        SendMessageW(edit, EM_SETSEL, c.selStart, c.selEnd);
        SendMessageW(edit, WM_PASTE, 0, 0);
        EXPECT_EQ(Text(), c.after)
            << "pasted '" << std::string(c.pasted, c.pasted + wcslen(c.pasted)) << "' into '"
            << std::string(c.before, c.before + wcslen(c.before)) << "'";
    }
    // Shift+Insert is judged the same way.
    BYTE keys[256], shifted[256];
    GetKeyboardState(keys);
    memcpy(shifted, keys, sizeof keys);
    shifted[VK_SHIFT] = 0x80;
    shifted[VK_CONTROL] = 0;
    SetKeyboardState(shifted);
    for (const Case& c : {Case{L"1", 0, 1, L"abc", L"1"}, Case{L"1", 1, 1, L"25", L"125"}}) {
        ASSERT_TRUE(SetClipboardText(parent, c.pasted));
        SetWindowTextW(edit, c.before);
        SendMessageW(edit, EM_SETSEL, c.selStart, c.selEnd);
        SendMessageW(edit, WM_KEYDOWN, VK_INSERT, 1);
        EXPECT_EQ(Text(), c.after)
            << "Shift+Insert of '" << std::string(c.pasted, c.pasted + wcslen(c.pasted)) << "'";
    }
    SetKeyboardState(keys);
    // A program write is still taken as it is.
    SetWindowTextW(edit, L"x,5");
    EXPECT_EQ(Text(), L"x,5");
}

TEST_F(NumericFilterTest, EachFieldCallsItsOwnReplacedProcedure) {
    // A second field, in front of a procedure of our own that counts what
    // reaches it.
    static int reached = 0;
    static WNDPROC editProc = nullptr;
    struct Counter {
        static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
            if (m == WM_CHAR)
                ++reached;
            return CallWindowProcW(editProc, w, m, wp, lp);
        }
    };
    HWND second = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 30, 200, 20, parent,
                                  (HMENU)124, GetModuleHandleW(nullptr), nullptr);
    editProc = (WNDPROC)SetWindowLongPtrW(second, GWLP_WNDPROC, (LONG_PTR)Counter::Proc);
    EXPECT_TRUE(InstallNumericFilter(second));
    reached = 0;
    SendMessageW(second, WM_CHAR, L'4', 1);
    SendMessageW(second, WM_CHAR, L'x', 1); // swallowed before it reaches the counter
    SendMessageW(edit, WM_CHAR, L'4', 1);   // the first field does not reach it
    EXPECT_EQ(reached, 1);
    // Installing again on the same edit keeps one filter in front of the
    // real previous procedure: a typed digit reaches it once.
    EXPECT_TRUE(InstallNumericFilter(second));
    SendMessageW(second, WM_CHAR, L'2', 1);
    EXPECT_EQ(reached, 2);
    wchar_t text[16];
    GetWindowTextW(second, text, 16);
    EXPECT_STREQ(text, L"42");
    EXPECT_FALSE(InstallNumericFilter(nullptr)); // no window
    DestroyWindow(second);
}
