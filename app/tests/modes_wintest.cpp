// Modes and coil forms of the main dialog under Wine, through real messages:
// tab clicks, radio clicks, program writes and typed characters. The layout of
// each mode, the pictures and captions of the coil forms, the enable rule of
// button 104, the first-selection rule of the dimension reset, the mode-2
// field bindings and the start with a saved selection.
#include "app/modes.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "app/tests/mainwin_winutil.h"
#include "winbase/uitext.h"
#include "calc/variables.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>

using namespace mainwin;

namespace {

using ModesTest = MainDialogFixture;

// Every dimension variable set to a marker and Point2 to a core.
void SetDimensionMarkers() {
    double* fields[] = {&Variables.d, &Variables.l,  &Variables.w, &Variables.dw, &Variables.h,
                        &Variables.b, &Variables.dk, &Variables.n, &Variables.Aux};
    for (double* field : fields)
        *field = 4.5;
    Data.Point2 = 131;
}

bool DimensionsCleared() {
    return Variables.d == 0 && Variables.l == 0 && Variables.w == 0 && Variables.dw == 0 &&
           Variables.h == 0 && Variables.b == 0 && Variables.dk == 0 && Variables.n == 0 &&
           Variables.Aux == 0 && Data.Point2 == 0;
}

bool DimensionsKept() {
    return Variables.d == 4.5 && Variables.l == 4.5 && Variables.w == 4.5 && Variables.dw == 4.5 &&
           Variables.h == 4.5 && Variables.b == 4.5 && Variables.dk == 4.5 && Variables.n == 4.5 &&
           Variables.Aux == 4.5 && Data.Point2 == 131;
}

} // namespace

// What each mode shows: 1 shown, 0 hidden; captions by string id (0: the
// caption is not changed by the mode, so it is not checked here).
TEST_F(ModesTest, EachModeLaysOutItsControlsAndCaptions) {
    struct Shown {
        int id;
        int mode[3];
    };
    const Shown shown[] = {
        {121, {1, 0, 1}}, {120, {1, 0, 1}}, {122, {1, 0, 1}}, {124, {0, 0, 1}}, {123, {0, 0, 1}},
        {125, {0, 0, 1}}, {126, {1, 1, 0}}, {110, {0, 0, 1}}, {111, {1, 1, 1}}, {112, {1, 1, 0}},
        {113, {1, 1, 0}}, {114, {1, 1, 0}}, {115, {1, 1, 1}}, {116, {1, 1, 0}}, {117, {1, 1, 0}},
        {118, {1, 1, 0}}, {119, {1, 1, 1}},
    };
    struct Caption {
        int id;
        int mode[3];
    };
    const Caption captions[] = {
        {104, {2029, 2029, 2023}}, {111, {2030, 2030, 2033}}, {112, {2070, 2070, 0}},
        {113, {2071, 2071, 0}},    {114, {2072, 2072, 0}},    {115, {2031, 2073, 2034}},
        {116, {2073, 2074, 0}},    {117, {2074, 2076, 0}},    {118, {2075, 2077, 0}},
        {119, {2032, 2066, 2035}}, {120, {2037, 0, 2037}},    {122, {2028, 0, 2009}},
        {123, {0, 0, 2001}},       {125, {0, 0, 2027}},       {103, {2039, 2039, 2040}},
    };
    const char* pictures[3] = {"COIL0", "COIL0", "CONTUR"};
    // Visit the modes in an order that has each one follow each other once.
    for (int page : {1, 2, 0, 2, 1, 0}) {
        ClickTab(dialog, page);
        ASSERT_EQ(Data.Page, page);
        ASSERT_EQ(SendDlgItemMessageW(dialog, 101, TCM_GETCURSEL, 0, 0), page);
        for (const Shown& s : shown)
            EXPECT_EQ(Visible(dialog, s.id), s.mode[page] == 1)
                << "control " << s.id << " in mode " << page;
        for (const Caption& c : captions)
            if (c.mode[page]) {
                EXPECT_EQ(Text(dialog, c.id), Str(c.mode[page]))
                    << "caption of " << c.id << " in mode " << page;
            }
        EXPECT_TRUE(PictureIs(dialog, pictures[page])) << "mode " << page;
        EXPECT_EQ(Text(dialog, 126), "KAVREL version 4.1");
        EXPECT_EQ(Enabled(dialog, 104), page != 0) << "mode " << page; // field 121 is "0"
        EXPECT_TRUE(Checked(dialog, 111));
        EXPECT_EQ(Data.Point1, 111);
    }
}

TEST_F(ModesTest, EveryCoilFormShowsItsPictureInModes0And1) {
    const char* pictures[2][9] = {
        {"COIL0", "COIL1", "COIL2", "COIL3", "COIL4", "COIL5", "COIL6", "COIL7", "COIL81"},
        {"COIL0", "COIL1", "COIL2", "COIL3", "COIL5", "COIL6", "COIL81", "COIL82", "COIL83"},
    };
    // The pictures must differ for the check to mean anything.
    ASSERT_TRUE(PictureIs(dialog, "COIL0"));
    ASSERT_FALSE(PictureIs(dialog, "COIL1"));
    for (int page = 0; page < 2; ++page) {
        ClickTab(dialog, page);
        for (int radio = 111; radio <= 119; ++radio) {
            Click(dialog, radio);
            EXPECT_EQ(Data.Point1, radio);
            EXPECT_TRUE(Checked(dialog, radio));
            EXPECT_TRUE(PictureIs(dialog, pictures[page][radio - 111]))
                << "radio " << radio << " mode " << page;
        }
    }
}

TEST_F(ModesTest, Button104FollowsTheTypedInductanceInMode0) {
    HWND field = GetDlgItem(dialog, 121);
    struct Step {
        const wchar_t* typed; // typed at the end of the current text
        const char* text;
        bool enabled;
        double induct;
    };
    // Starts from "0" with all of it selected.
    const Step steps[] = {
        {L"5", "5", true, 5.0},       {L"\b", "", false, 0.0},     {L"0", "0", false, 0.0},
        {L".", "0.", false, 0.0},     {L"00", "0.00", false, 0.0}, {L"7", "0.007", true, 0.007},
        {L"\b\b", "0.0", false, 0.0}, {L"\b\b\b", "", false, 0.0}, {L"12", "12", true, 12.0},
    };
    for (const Step& step : steps) {
        int end = GetWindowTextLengthW(field);
        if (wcscmp(step.typed, L"5") != 0) // the first step types over the selection
            SendMessageW(field, EM_SETSEL, end, end);
        Type(field, step.typed);
        EXPECT_EQ(Text(field), step.text);
        EXPECT_EQ(Enabled(dialog, 104), step.enabled) << step.text;
        EXPECT_DOUBLE_EQ(Variables.Induct, step.induct) << step.text;
    }
    // A program write runs the same handler.
    for (auto [text, enabled] : {std::pair<const char*, bool>{"0.000", false},
                                 {"0.0001", true},
                                 {".", false},
                                 {"100", true},
                                 {"", false}}) {
        SetText(dialog, 121, text);
        EXPECT_EQ(Enabled(dialog, 104), enabled) << text;
    }
}

TEST_F(ModesTest, OnlyCoilFormChangesAfterTheFirstClearTheDimensions) {
    // The start-up selection was the first: it kept whatever was loaded.
    EXPECT_TRUE(FirstSelectionDone);
    SetDimensionMarkers();
    Click(dialog, 112);
    EXPECT_TRUE(DimensionsCleared());
    SetDimensionMarkers();
    Variables.Induct = 3, Variables.Capacity = 4, Variables.Freq = 5;
    Click(dialog, 112); // the same radio again runs the handler again
    EXPECT_TRUE(DimensionsCleared());
    EXPECT_EQ(Variables.Capacity, 4);
    EXPECT_EQ(Variables.Freq, 5);

    // In mode 2 the three circuit radios keep the dimensions.
    ClickTab(dialog, 2);
    SetDimensionMarkers();
    for (int radio : {115, 119, 111}) {
        Click(dialog, radio);
        EXPECT_TRUE(DimensionsKept()) << radio;
    }
    // A tab change to mode 1 selects 111 and clears.
    ClickTab(dialog, 1);
    EXPECT_TRUE(DimensionsCleared());
}

TEST(ModesStartUp, TheFirstSelectionKeepsLoadedDimensions) {
    ResetShellState();
    Data = {0, 113, 131};
    Variables.d = 4.5;
    Variables.Aux = 4.5;
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Variables.d, 4.5);
    EXPECT_EQ(Variables.Aux, 4.5);
    EXPECT_EQ(Data.Point2, 131);
    EXPECT_TRUE(Checked(dialog, 113));
    EXPECT_TRUE(PictureIs(dialog, "COIL2")); // the mode-0 picture of the saved form
    Click(dialog, 113);
    EXPECT_EQ(Variables.d, 0.0);
    EXPECT_EQ(Data.Point2, 0);
    Close(dialog);
}

TEST(ModesStartUp, SavedMode1WithForm117) {
    ResetShellState();
    Data = {1, 117, 0};
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(dialog, 101, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(Checked(dialog, 117));
    EXPECT_FALSE(Checked(dialog, 111));
    EXPECT_EQ(Text(dialog, 117), Str(2076));
    EXPECT_TRUE(PictureIs(dialog, "COIL81"));
    EXPECT_FALSE(Visible(dialog, 121));
    EXPECT_FALSE(Visible(dialog, 124));
    EXPECT_TRUE(Enabled(dialog, 104));
    Close(dialog);
}

TEST(ModesStartUp, SavedMode2ShowsTheSavedCircuitValues) {
    struct Case {
        int radio;
        double induct, capacity, freq;
        const char* field121;
        const char* field124;
        int caption;
    };
    const Case cases[] = {
        {111, 2.5, 100, 7.123456789, "2.5", "100", 2023},
        {115, 2.5, 100, 7.123456789, "100", "7.12346", 2025},
        {119, 2.5, 100, 7.123456789, "2.5", "7.12346", 2024},
    };
    for (const Case& c : cases) {
        ResetShellState();
        Data = {2, c.radio, 0};
        Variables.Induct = c.induct, Variables.Capacity = c.capacity, Variables.Freq = c.freq;
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Checked(dialog, c.radio));
        EXPECT_EQ(Text(dialog, 121), c.field121) << c.radio;
        EXPECT_EQ(Text(dialog, 124), c.field124) << c.radio;
        EXPECT_EQ(Text(dialog, 104), Str(c.caption)) << c.radio;
        EXPECT_TRUE(PictureIs(dialog, "CONTUR"));
        // The value shown is read back: rounded to the display precision.
        if (c.radio != 111) {
            EXPECT_DOUBLE_EQ(Variables.Freq, 7.12346);
        }
        Close(dialog);
    }
}

TEST(ModesStartUp, OutOfRangeSelectionFallsBackToTheStartValues) {
    ResetShellState();
    Data = {7, 0, 0}; // only an edited settings file gives these
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Data.Page, 0);
    EXPECT_EQ(Data.Point1, 111);
    EXPECT_TRUE(Checked(dialog, 111));
    EXPECT_EQ(SendDlgItemMessageW(dialog, 101, TCM_GETCURSEL, 0, 0), 0);
    Close(dialog);
}

TEST_F(ModesTest, Mode2CircuitRadiosBindTheFieldsAndCaptions) {
    ClickTab(dialog, 2); // leaving mode 0 reads field 121 ("0") into Induct
    Variables.Induct = 10, Variables.Capacity = 220, Variables.Freq = 3.39;
    struct Case {
        int radio;
        const char* field121;
        const char* field124;
        int captions[5]; // 104, 120, 122, 123, 125
    };
    const Case cases[] = {
        {115, "220", "3.39", {2025, 2001, 2027, 2023, 2026}},
        {119, "10", "3.39", {2024, 2037, 2009, 2023, 2026}},
        {111, "10", "220", {2023, 2037, 2009, 2001, 2027}},
    };
    const int ids[5] = {104, 120, 122, 123, 125};
    for (const Case& c : cases) {
        Click(dialog, c.radio);
        EXPECT_EQ(Text(dialog, 121), c.field121) << c.radio;
        EXPECT_EQ(Text(dialog, 124), c.field124) << c.radio;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Text(dialog, ids[i]), Str(c.captions[i])) << c.radio << " " << ids[i];
        EXPECT_TRUE(PictureIs(dialog, "CONTUR"));
    }
    // Typing into the fields stores into the variables of the selected calculation.
    struct Typed {
        int radio, field;
        const wchar_t* text;
        double* variable;
        double value;
    };
    const Typed typed[] = {
        {111, 121, L"47", &Variables.Induct, 47},   {111, 124, L"33", &Variables.Capacity, 33},
        {115, 121, L"68", &Variables.Capacity, 68}, {115, 124, L"1.5", &Variables.Freq, 1.5},
        {119, 121, L"22", &Variables.Induct, 22},   {119, 124, L"2.5", &Variables.Freq, 2.5},
    };
    for (const Typed& t : typed) {
        Click(dialog, t.radio);
        HWND field = GetDlgItem(dialog, t.field);
        SendMessageW(field, EM_SETSEL, 0, -1);
        Type(field, t.text);
        EXPECT_DOUBLE_EQ(*t.variable, t.value) << t.radio << " " << t.field;
    }
    // The computed value of one calculation is an input of the next.
    Click(dialog, 115);
    EXPECT_EQ(Text(dialog, 124), "2.5");
}

TEST_F(ModesTest, Field124IsIgnoredOutsideMode2) {
    Variables.Capacity = 9;
    SetText(dialog, 124, "55");
    EXPECT_EQ(Variables.Capacity, 9);
    EXPECT_EQ(Variables.Induct, 0);
}

TEST_F(ModesTest, TabChangeKeepsTheInductanceAndBlanksTheStatusBar) {
    SendMessageW(GetDlgItem(dialog, 121), EM_SETSEL, 0, -1);
    Type(GetDlgItem(dialog, 121), L"12.345678");
    EXPECT_DOUBLE_EQ(Variables.Induct, 12.345678);
    Click(dialog, 118);
    SendMessageW(StatusBar, SB_SETTEXTW, 0, (LPARAM)L"x");
    SendMessageW(StatusBar, SB_SETTEXTW, 1, (LPARAM)L"y");
    ClickTab(dialog, 1);
    EXPECT_EQ(StatusPart(0), "  ");
    EXPECT_EQ(StatusPart(1), "  ");
    EXPECT_TRUE(Checked(dialog, 111));
    EXPECT_FALSE(Checked(dialog, 118));
    ClickTab(dialog, 0);
    // Shown again with 5 places and read back.
    EXPECT_EQ(Text(dialog, 121), "12.34568");
    EXPECT_DOUBLE_EQ(Variables.Induct, 12.34568);
    EXPECT_TRUE(Enabled(dialog, 104));
    EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 121)));
    // Mode 2 to mode 1: the group box takes the coil-form caption again.
    ClickTab(dialog, 2);
    EXPECT_EQ(Text(dialog, 103), Str(2040));
    ClickTab(dialog, 1);
    EXPECT_EQ(Text(dialog, 103), Str(2039));
}

TEST_F(ModesTest, HoveringACoilFormPutsTheFocusIntoTheValueField) {
    HWND field = GetDlgItem(dialog, 121);
    SetFocus(GetDlgItem(dialog, 104));
    HWND radio = GetDlgItem(dialog, 116);
    LRESULT result = SendMessageW(radio, WM_SETCURSOR, (WPARAM)radio, MAKELPARAM(HTCLIENT, 0));
    (void)result;
    EXPECT_TRUE(FocusedWithAllSelected(field));
    // Also in mode 1, where the field is hidden.
    ClickTab(dialog, 1);
    SetFocus(GetDlgItem(dialog, 104));
    SendMessageW(radio, WM_SETCURSOR, (WPARAM)radio, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetFocus(), field);
}

TEST_F(ModesTest, LoadTextOfAMissingStringGivesAnEmptyText) {
    HWND label = GetDlgItem(dialog, 120);
    LoadText(label, 2037);
    EXPECT_EQ(Text(label), Str(2037));
    LoadText(label, 1999); // not in the library
    EXPECT_EQ(Text(label), "");
}

TEST_F(ModesTest, AMissingPictureClearsTheImage) {
    ShowPicture(dialog, "NOSUCHCOIL");
    EXPECT_EQ(SendDlgItemMessageW(dialog, 105, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    ShowPicture(dialog, "COIL3");
    HBITMAP first = (HBITMAP)SendDlgItemMessageW(dialog, 105, STM_GETIMAGE, IMAGE_BITMAP, 0);
    EXPECT_TRUE(PictureIs(dialog, "COIL3"));
    ShowPicture(dialog, "COIL4");
    EXPECT_EQ(GetObjectType(first), 0u); // the replaced picture was released
}
