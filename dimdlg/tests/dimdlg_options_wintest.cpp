// The dimension dialog while it is open, in the real dialogs: the option
// group, the pot core's standard-core list, the inner-diameter proposal of
// the thin-film spiral, options that do not belong to the form, Escape and
// the close box, and the one textured background pair of the OK button.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "shell/records.h"
#include "calc/variables.h"
#include "controls/customdraw.h"
#include "controls/numfilter.h"
#include "dimdlg/dimdlg.h"
#include "winbase/subclass.h"

#include <gtest/gtest.h>

namespace {

class DimensionOptions : public ::testing::Test {
  protected:
    void SetUp() override { StartMainDialog(); }
    // Mode, coil form, wanted inductance 10, then the given Point2.
    void Choose(int page, int point1, int point2) {
        SelectMode(page);
        SelectCoilForm(point1);
        if (page == 0)
            TypeMainField("10");
        Data.Point2 = point2;
    }
};

// The seven pieces of a standard-core string "v1;v2;...;v7;".
std::vector<std::string> CorePieces(int stringId) {
    std::vector<std::string> pieces;
    std::string text = ResourceString(stringId), piece;
    for (char ch : text) {
        if (ch == ';') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += ch;
        }
    }
    return pieces;
}

bool Checked(HWND dialog, int id) {
    return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HBITMAP PictureOfMainDialog() {
    return (HBITMAP)SendMessageW(GetDlgItem(MainDialog, 105), STM_GETIMAGE, IMAGE_BITMAP, 0);
}

// Both the picture now shown and the named bitmap of the library have the
// same size and the same pixels.
bool MainPictureIs(const char* name) {
    HBITMAP shown = PictureOfMainDialog();
    wchar_t wide[16];
    MultiByteToWideChar(CP_ACP, 0, name, -1, wide, 16);
    HBITMAP expected = (HBITMAP)LoadImageW(ResourceLibrary, wide, IMAGE_BITMAP, 0, 0, 0);
    if (!shown || !expected)
        return false;
    BITMAP a, b;
    GetObjectW(shown, sizeof a, &a);
    GetObjectW(expected, sizeof b, &b);
    bool same = a.bmWidth == b.bmWidth && a.bmHeight == b.bmHeight;
    if (same) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = a.bmWidth;
        info.bmiHeader.biHeight = a.bmHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        std::vector<DWORD> pa(a.bmWidth * a.bmHeight), pb(pa.size());
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, shown, 0, a.bmHeight, pa.data(), &info, DIB_RGB_COLORS);
        GetDIBits(dc, expected, 0, a.bmHeight, pb.data(), &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        same = pa == pb;
    }
    DeleteObject(expected);
    return same;
}

TEST_F(DimensionOptions, OptionGroupRelabelsRowsAndSetsPoint2) {
    struct Case {
        int point1, radio;
        int labelId, label, unitId, unit; // expected label (and unit) text ids
        int edit;
        const char* value;
    };
    const Case cases[] = {
        {112, 124, 105, 2006, 0, 0, 106, "2.25"},     // l
        {112, 123, 105, 2010, 0, 0, 106, "0.5"},      // dw
        {115, 124, 108, 2080, 110, 2081, 109, "8"},   // n
        {115, 123, 108, 2013, 110, 2003, 109, "6.5"}, // b
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("form " + std::to_string(c.point1) + " radio " + std::to_string(c.radio));
        Choose(0, c.point1, 0);
        Variables.l = 2.25;
        Variables.dw = 0.5;
        Variables.n = 8;
        Variables.b = 6.5;
        RunDimensionDialog({[&](HWND dialog) {
            Click(dialog, c.radio);
            EXPECT_EQ(Data.Point2, c.radio - 123);
            EXPECT_TRUE(Checked(dialog, c.radio));
            EXPECT_EQ(ControlText(dialog, c.labelId), ResourceString(c.label));
            if (c.unitId) {
                EXPECT_EQ(ControlText(dialog, c.unitId), ResourceString(c.unit));
            }
            EXPECT_EQ(ControlText(dialog, c.edit), c.value);
            EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 103)));
        }});
    }
}

TEST_F(DimensionOptions, ThinFilmOptionsPicturesAndTheHiddenRowTwo) {
    Choose(0, 119, 1);
    Variables.d = 10;
    Variables.dk = 2.5;
    Variables.b = 0.25;
    RunDimensionDialog({[&](HWND dialog) {
        EXPECT_TRUE(MainPictureIs("COIL82"));
        EXPECT_TRUE(Checked(dialog, 124));
        EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 103)));
        Click(dialog, 125); // straight conductor: row 1 is b, row 2 hidden
        EXPECT_EQ(Data.Point2, 2);
        EXPECT_TRUE(MainPictureIs("COIL83"));
        EXPECT_EQ(ControlText(dialog, 102), ResourceString(2067));
        EXPECT_EQ(ControlText(dialog, 103), "0.25");
        EXPECT_FALSE(Visible(dialog, 105));
        EXPECT_FALSE(Visible(dialog, 106));
        EXPECT_FALSE(Visible(dialog, 107));
        Click(dialog, 123); // back to the spiral: row 2 shows dk again
        EXPECT_EQ(Data.Point2, 0);
        EXPECT_TRUE(MainPictureIs("COIL81"));
        EXPECT_EQ(ControlText(dialog, 102), ResourceString(2015));
        EXPECT_EQ(ControlText(dialog, 105), ResourceString(2016));
        EXPECT_TRUE(Visible(dialog, 105));
        EXPECT_TRUE(Visible(dialog, 106));
        EXPECT_TRUE(Visible(dialog, 107));
        EXPECT_EQ(ControlText(dialog, 103), "10");
        EXPECT_EQ(ControlText(dialog, 106), "2.5");
    }});
}

TEST_F(DimensionOptions, InnerDiameterIsProposedWhenRowTwoGainsTheFocus) {
    struct Case {
        int page, point1, option;
        const char* expected; // text of row 2 after it gains the focus
        bool proposed;        // and then selected whole
    };
    const Case cases[] = {
        {0, 119, 0, "3.62", true},
        {0, 119, 1, "4", true},
        {1, 119, 0, "7", false}, // mode 1: no proposal, the typed value stays
        {0, 117, 0, "7", false}, // another form: no proposal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + " form " + std::to_string(c.point1) +
                     " option " + std::to_string(c.option));
        Choose(c.page, c.point1, c.option);
        double dkBefore = Variables.dk = 1.25;
        RunDimensionDialog({[&](HWND dialog) {
            SetControlText(dialog, 103, "10");
            SetControlText(dialog, 106, "7");
            SetFocus(GetDlgItem(dialog, 106));
            EXPECT_EQ(ControlText(dialog, 106), c.expected);
            if (c.proposed) {
                EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 106)));
            }
            EXPECT_EQ(Variables.dk, dkBefore); // only OK reads the row
        }});
    }
}

TEST_F(DimensionOptions, StandardCoresAtOpening) {
    struct Case {
        int point2;       // stored option when the dialog opens
        int checkedRadio; // radio selected afterwards
        int coreString;   // string the rows come from (0: Variables)
        bool row2Enabled;
        int focusEdit;
    };
    const Case cases[] = {
        {0, 128, 0, true, 103},       // first opening after a form change
        {131, 131, 2051, false, 121}, // first family
        {140, 140, 2060, true, 121},  // second family: row 2 stays editable
        {145, 128, 0, true, 103},     // beyond the list: own dimensions
        {-3, 128, 0, true, 103},      // negative: own dimensions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Point2 " + std::to_string(c.point2));
        Choose(0, 118, c.point2);
        Variables.d = 30;
        Variables.n = 1500;
        RunDimensionDialog({[&](HWND dialog) {
            EXPECT_TRUE(Checked(dialog, c.checkedRadio));
            EXPECT_EQ(Data.Point2, c.checkedRadio);
            if (c.coreString) {
                std::vector<std::string> pieces = CorePieces(c.coreString);
                ASSERT_EQ(pieces.size(), 7u);
                for (int row = 1; row <= 6; row++)
                    EXPECT_EQ(ControlText(dialog, 100 + 3 * row), pieces[row - 1]) << row;
                EXPECT_EQ(ControlText(dialog, 121), "1500"); // n, not the string's value
            } else {
                EXPECT_EQ(ControlText(dialog, 103), "30");
            }
            for (int row = 1; row <= 6; row++) {
                bool enabled = c.coreString == 0 || (row == 2 && c.row2Enabled);
                EXPECT_EQ(Enabled(dialog, 100 + 3 * row), enabled) << row;
            }
            EXPECT_TRUE(Enabled(dialog, 121));
            EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, c.focusEdit)));
        }});
    }
}

TEST_F(DimensionOptions, ChoosingACoreFillsAllSevenRowsAndOwnDimensionsKeepThem) {
    Choose(0, 118, 0);
    RunDimensionDialog({[&](HWND dialog) {
        Click(dialog, 130);
        std::vector<std::string> pieces = CorePieces(2050);
        ASSERT_EQ(pieces.size(), 7u);
        for (int row = 1; row <= 7; row++)
            EXPECT_EQ(ControlText(dialog, 100 + 3 * row), pieces[row - 1]) << row;
        EXPECT_EQ(Data.Point2, 130);
        EXPECT_FALSE(Enabled(dialog, 103));
        EXPECT_FALSE(Enabled(dialog, 106));
        EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 121)));
        Click(dialog, 138);
        EXPECT_EQ(ControlText(dialog, 103), CorePieces(2058)[0]);
        EXPECT_TRUE(Enabled(dialog, 106));
        EXPECT_FALSE(Enabled(dialog, 109));
        Click(dialog, 128);
        EXPECT_EQ(Data.Point2, 128);
        EXPECT_EQ(ControlText(dialog, 103), CorePieces(2058)[0]); // values kept
        for (int row = 1; row <= 6; row++)
            EXPECT_TRUE(Enabled(dialog, 100 + 3 * row)) << row;
        EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 103)));
    }});
}

TEST_F(DimensionOptions, ModeOneIgnoresOptionClicksAndKeepsPoint2) {
    // Radio 118 of mode 1 is the thin-film spiral; its template still holds
    // the core list, whose clicks act only in mode 0.
    Choose(1, 118, 0);
    RunDimensionDialog({[&](HWND dialog) {
        for (int row = 1; row <= 3; row++)
            EXPECT_TRUE(Enabled(dialog, 100 + 3 * row)) << row;
        Click(dialog, 133);
        EXPECT_EQ(Data.Point2, 0);
        EXPECT_TRUE(Enabled(dialog, 103));
    }});
}

// Point2 values that only an edited settings file gives: the dialog opens
// with the form's first option, and the calculation runs with it.
TEST_F(DimensionOptions, ForeignPoint2OpensWithTheFirstOption) {
    struct Case {
        int page, point1, point2;
        int expectedPoint2;
        int checkedRadio;
    };
    const Case cases[] =
        {
            {0, 112, 2, 0, 123},     {0, 112, 77, 0, 123}, {0, 115, 2, 0, 123},
            {0, 115, -1, 0, 123},    {0, 119, 3, 0, 123},  {0, 119, 131, 0, 123},
            {1, 118, 131, 131, 128}, // mode 1 keeps Point2 and its rows stay editable
        };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + " form " + std::to_string(c.point1) +
                     " Point2 " + std::to_string(c.point2));
        Choose(c.page, c.point1, c.point2);
        RunDimensionDialog({[&](HWND dialog) {
            EXPECT_EQ(Data.Point2, c.expectedPoint2);
            EXPECT_TRUE(Checked(dialog, c.checkedRadio));
            for (int row = 1; row <= 3; row++)
                EXPECT_TRUE(Enabled(dialog, 100 + 3 * row)) << row;
        }});
    }
}

TEST_F(DimensionOptions, TheSevenRowsTakeOnlyWhatANumberCanHold) {
    Choose(0, 118, 128); // all seven rows shown and enabled
    RunDimensionDialog({[&](HWND dialog) {
        for (int row = 1; row <= 7; row++) {
            SCOPED_TRACE("row " + std::to_string(row));
            int id = 100 + 3 * row;
            HWND edit = GetDlgItem(dialog, id);
            // The filter sits on the edit, and the dialog's own control
            // table holds the edit.
            EXPECT_TRUE(HasSubclass(edit, NumericEditProc));
            EXPECT_EQ(DimensionControls[12 + row].Handle, edit);
            SetControlText(dialog, id, "");
            SetFocus(edit);
            for (wchar_t ch : std::wstring(L"a1,-2.5.e\x0431"))
                SendMessageW(edit, WM_CHAR, ch, 1);
            EXPECT_EQ(ControlText(dialog, id), "12.5");
        }
    }});
}

TEST_F(DimensionOptions, EscapeDoesNothingAndTheCloseBoxHandsTheFocusBack) {
    Choose(0, 113, 0);
    TypeMainField("12.5");
    ClearLog();
    HWND seen = nullptr;
    DialogRun run = RunDimensionDialog({
        [&](HWND dialog) {
            seen = dialog;
            HWND edit = GetDlgItem(dialog, 103);
            SetFocus(edit);
            PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            PostMessageW(edit, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        },
        [&](HWND dialog) {
            EXPECT_TRUE(IsWindowVisible(dialog)); // Escape was handled by the loop
            SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        },
    });
    EXPECT_TRUE(run.opened);
    EXPECT_FALSE(run.leftOpen); // the close box ended it
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(LogText(), ""); // nothing calculated
    EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(MainDialog, 121)));
    EXPECT_EQ(ControlText(MainDialog, 121), "12.5");
}

TEST_F(DimensionOptions, OkButtonLookAndExactlyOneTexturedPairAlive) {
    Choose(0, 112, 0);
    HGDIOBJ previous[2] = {nullptr, nullptr};
    int gdiAfterSecond = 0;
    for (int i = 0; i < 12; i++) {
        RunDimensionDialog({[&](HWND dialog) {
            HWND ok = GetDlgItem(dialog, 1);
            EXPECT_EQ(GetWindowLongW(ok, GWL_STYLE) & 0x0B, 0x0B); // owner-drawn
            const DrawRecord* record = (const DrawRecord*)GetPropW(ok, L"CTRL_STRUCT");
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->Edges, 1u);
            EXPECT_EQ((HGDIOBJ)record->NormalBitmap, TexturePair[0]);
            EXPECT_EQ((HGDIOBJ)record->HotBitmap, TexturePair[1]);
            BITMAP bm;
            ASSERT_TRUE(GetObjectW(TexturePair[0], sizeof bm, &bm));
            SIZE size = OuterSize(ok);
            EXPECT_EQ(bm.bmWidth, size.cx);
            EXPECT_EQ(bm.bmHeight, size.cy);
            EXPECT_EQ(GetObjectType(TexturePair[1]), (DWORD)OBJ_BITMAP);
        }});
        if (i > 0) {
            // The pair of the opening before has been deleted.
            EXPECT_EQ(GetObjectType(previous[0]), 0u);
            EXPECT_EQ(GetObjectType(previous[1]), 0u);
        }
        previous[0] = TexturePair[0];
        previous[1] = TexturePair[1];
        int gdi = LiveGdiObjects();
        if (i == 1) {
            gdiAfterSecond = gdi;
        } else if (i > 1) {
            EXPECT_EQ(gdi, gdiAfterSecond) << "opening " << i;
        }
    }
}

} // namespace
