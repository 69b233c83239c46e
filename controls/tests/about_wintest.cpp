// The About dialog from the real template "ABOUT" of Kavrel.dll, run modally
// with its real procedure under Wine: a thread timer works it from inside the
// modal loop the way the user would (Escape, a click on the surface, a click
// on each link, the close box, the mouse over a link) and checks the version
// line, the link fonts and looks, what each link opens, and that the fonts
// are gone once the dialog has closed.
#include "controls/about.h"
#include "shell/records.h"
#include "winbase/uitext.h"
#include "controls/about_links.h"
#include "controls/customdraw.h"

#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

namespace {

HMODULE Library() {
    static HMODULE library = LoadLibraryW(L"Kavrel.dll");
    return library;
}

std::vector<std::string> Opened;
void RecordOpen(const char* target) {
    Opened.push_back(target);
}

// One step of a scenario runs per timer tick inside the dialog's modal loop;
// a step returns false to stop the timer (the dialog is expected to close).
HWND Dialog = nullptr;
std::vector<std::function<void()>> Steps;
size_t NextStep = 0;

BOOL CALLBACK FindDialog(HWND window, LPARAM) {
    wchar_t cls[32] = L"";
    GetClassNameW(window, cls, 32);
    if (wcscmp(cls, L"#32770") == 0 && IsWindowVisible(window)) {
        Dialog = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!Dialog)
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, 0);
    if (!Dialog)
        return;
    if (NextStep >= Steps.size()) {
        // The scenario did not close the dialog: close it so the test ends.
        KillTimer(nullptr, timer);
        EndDialog(Dialog, 99);
        return;
    }
    Steps[NextStep++]();
}

// Runs the About dialog from `module`'s template `name` with the steps.
INT_PTR RunAbout(HMODULE module, const wchar_t* name, std::vector<std::function<void()>> steps) {
    Dialog = nullptr;
    Steps = std::move(steps);
    NextStep = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, Tick);
    INT_PTR result = DialogBoxParamW(module, name, nullptr, AboutDlgProc, 0);
    KillTimer(nullptr, timer);
    return result;
}

INT_PTR RunAbout(std::vector<std::function<void()>> steps) {
    return RunAbout(Library(), L"ABOUT", std::move(steps));
}

std::string TextOf(HWND window) {
    char buf[128];
    GetWindowTextAnsi(window, buf, sizeof buf);
    return buf;
}

class AboutDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(Library(), nullptr) << "Kavrel.dll must lie in the test's directory";
        LOGFONTW title = {};
        title.lfHeight = -18;
        title.lfWeight = 800;
        title.lfItalic = TRUE;
        title.lfQuality = PROOF_QUALITY;
        wcscpy(title.lfFaceName, L"Arial");
        TitleFont = CreateFontIndirectW(&title);
        Opened.clear();
        OpenLinkTarget = RecordOpen;
    }
    void TearDown() override {
        DeleteObject(TitleFont);
        TitleFont = nullptr;
    }
};

void ExpectLinkFont(HFONT font, LONG weight, BYTE underline, BYTE outPrecision) {
    LOGFONTW lf = {};
    ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfWidth, 7);
    EXPECT_EQ(lf.lfWeight, weight);
    EXPECT_EQ(lf.lfUnderline, underline);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(lf.lfOutPrecision, outPrecision);
    EXPECT_EQ(lf.lfClipPrecision, 0);
    EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_MODERN | DEFAULT_PITCH);
    EXPECT_STREQ(lf.lfFaceName, L"Courier New");
}

TEST_F(AboutDialog, OpensWithVersionLineAndLinksAndClosesOnSurfaceClick) {
    HFONT normal = nullptr, hot = nullptr;
    INT_PTR result = RunAbout({
        [&] {
            HWND version = GetDlgItem(Dialog, 102);
            EXPECT_EQ(TextOf(version), "KAVREL version 4.1");
            EXPECT_EQ((HFONT)SendMessageW(version, WM_GETFONT, 0, 0), TitleFont);

            normal = LinkFont;
            hot = HotLinkFont;
            ASSERT_NE(normal, nullptr);
            ASSERT_NE(hot, nullptr);
            ExpectLinkFont(normal, FW_THIN, FALSE, OUT_RASTER_PRECIS);
            ExpectLinkFont(hot, FW_MEDIUM, TRUE, OUT_DEFAULT_PRECIS);

            HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
            for (int id : {106, 110}) {
                HWND link = GetDlgItem(Dialog, id);
                EXPECT_EQ(GetWindowLongW(link, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << id;
                const DrawRecord* r = (const DrawRecord*)GetPropW(link, L"CTRL_STRUCT");
                ASSERT_NE(r, nullptr) << id;
                EXPECT_EQ(r->NormalFont, normal);
                EXPECT_EQ(r->HotFont, hot);
                EXPECT_EQ(r->HotCursor, hand);
                EXPECT_EQ(r->NormalTextColor, 0x00FF0000u);
                EXPECT_EQ(r->HotTextColor, 0x00FF0000u);
                EXPECT_EQ(r->PressedTextColor, 0x00008080u);
                EXPECT_EQ(r->Edges, 0u);
                EXPECT_EQ(r->NormalBitmap, nullptr);
                EXPECT_EQ(r->NormalIcon, nullptr);
            }
            // The captions are the template's.
            EXPECT_FALSE(TextOf(GetDlgItem(Dialog, 106)).empty());
            EXPECT_FALSE(TextOf(GetDlgItem(Dialog, 110)).empty());
            // The user presses Escape: a real key through the dialog's loop.
            HWND focus = GetFocus();
            PostMessageW(focus ? focus : Dialog, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            PostMessageW(focus ? focus : Dialog, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        },
        [&] {
            EXPECT_TRUE(IsWindowVisible(Dialog)) << "Escape must leave the dialog open";
            EXPECT_EQ(LinkFont, normal);
            // A left click on the dialog's surface, away from the buttons.
            PostMessageW(Dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(NextStep, 2u) << "the click must close the dialog at once";
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(LinkFont, nullptr);
    EXPECT_EQ(HotLinkFont, nullptr);
    EXPECT_EQ(GetObjectType(normal), 0u) << "link font not deleted";
    EXPECT_EQ(GetObjectType(hot), 0u) << "hot link font not deleted";
    EXPECT_NE(GetObjectType(TitleFont), 0u) << "the title font is the main dialog's";
}

// Each way out: a link opens exactly its target and closes the dialog in
// the same step; the close box closes without opening anything.
TEST_F(AboutDialog, LinksOpenTheirTargetAndCloseBoxCloses) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"mail link",
         [] { SendMessageW(GetDlgItem(Dialog, 106), BM_CLICK, 0, 0); },
         {MailLinkTarget}},
        {"home link",
         [] { SendMessageW(GetDlgItem(Dialog, 110), BM_CLICK, 0, 0); },
         {HomeLinkTarget}},
        {"close box", [] { PostMessageW(Dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opened.clear();
        HFONT normal = nullptr, hot = nullptr;
        bool stillOpenAfterAct = false;
        INT_PTR result = RunAbout({
            [&] {
                normal = LinkFont;
                hot = HotLinkFont;
                c.act();
                stillOpenAfterAct = IsWindow(Dialog) && IsWindowVisible(Dialog);
            },
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Opened, c.opened);
        EXPECT_EQ(GetObjectType(normal), 0u);
        EXPECT_EQ(GetObjectType(hot), 0u);
        if (!c.opened.empty()) {
            EXPECT_FALSE(stillOpenAfterAct) << "a link closes the dialog in one step";
        }
    }
}

TEST(AboutLinks, TargetsAreAMailAddressAndAWebPage) {
    EXPECT_STREQ(MailLinkTarget, KAVREL_MAIL_LINK);
    EXPECT_STREQ(HomeLinkTarget, KAVREL_HOME_LINK);
    EXPECT_EQ(strncmp(MailLinkTarget, "mailto:", 7), 0) << MailLinkTarget;
    EXPECT_GT(strlen(MailLinkTarget), 7u);
    EXPECT_TRUE(strncmp(HomeLinkTarget, "http://", 7) == 0 ||
                strncmp(HomeLinkTarget, "https://", 8) == 0)
        << HomeLinkTarget;
}

TEST_F(AboutDialog, MouseOverLinkGivesHandCursorAndLeavingRestoresIt) {
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    RunAbout({
        [&] {
            HWND link = GetDlgItem(Dialog, 110);
            auto cursorOver = [](HWND window) {
                SetCursor(nullptr);
                SendMessageW(window, WM_SETCURSOR, (WPARAM)window,
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                return GetCursor();
            };
            SendMessageW(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
            EXPECT_EQ(HotControl, link);
            EXPECT_EQ(cursorOver(link), hand);
            // The hand is the link's own: the Button class keeps the arrow.
            EXPECT_EQ((HCURSOR)GetClassLongPtrW(link, GCLP_HCURSOR), arrow);
            SendMessageW(link, WM_MOUSELEAVE, 0, 0);
            EXPECT_EQ(HotControl, nullptr);
            EXPECT_EQ(cursorOver(Dialog), arrow);
            EXPECT_EQ((HCURSOR)GetClassLongPtrW(link, GCLP_HCURSOR), arrow);
            PostMessageW(Dialog, WM_CLOSE, 0, 0);
        },
    });
    EXPECT_EQ(LinkFont, nullptr);
}

// A template whose version line says something else: the dialog still
// shows the program's version.
TEST_F(AboutDialog, VersionLineIsTheProgramsWhateverTheTemplateSays) {
    // DLGTEMPLATE with three items: static 102, buttons 106 and 110.
    alignas(4) unsigned char buffer[1024] = {};
    unsigned char* p = buffer;
    auto align = [&] { p = (unsigned char*)(((uintptr_t)p + 3) & ~(uintptr_t)3); };
    auto word = [&](WORD w) { memcpy(p, &w, 2), p += 2; };
    auto text = [&](const wchar_t* s) {
        do
            word(*s);
        while (*s++);
    };
    DLGTEMPLATE dt = {};
    dt.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dt.cdit = 3;
    dt.cx = 160;
    dt.cy = 80;
    memcpy(p, &dt, sizeof dt), p += sizeof dt;
    word(0), word(0), text(L"About");
    struct Item {
        DWORD style;
        short y;
        WORD id;
        WORD cls;
        const wchar_t* caption;
    } items[] = {{WS_CHILD | WS_VISIBLE | SS_CENTER, 5, 102, 0x0082, L"Version"},
                 {WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 30, 106, 0x0080, L"mail"},
                 {WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 50, 110, 0x0080, L"home"}};
    for (const Item& it : items) {
        align();
        DLGITEMTEMPLATE di = {};
        di.style = it.style;
        di.x = 10;
        di.y = it.y;
        di.cx = 140;
        di.cy = 14;
        di.id = it.id;
        memcpy(p, &di, sizeof di), p += sizeof di;
        word(0xFFFF), word(it.cls), text(it.caption), word(0);
    }
    std::string shown;
    Dialog = nullptr;
    Steps = {[&] {
        shown = TextOf(GetDlgItem(Dialog, 102));
        PostMessageW(Dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    }};
    NextStep = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, Tick);
    INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), (LPCDLGTEMPLATEW)buffer,
                                             nullptr, AboutDlgProc, 0);
    KillTimer(nullptr, timer);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, "KAVREL version 4.1");
}

} // namespace
