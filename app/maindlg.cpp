// The main dialog's procedure: initialisation in its fixed order, the close
// request that releases what the dialog owns and writes the settings, the
// etched frame, the owner-drawn tab captions, the button cursor on
// activation, and the dispatch of commands and notifications to the units
// that carry them out. Each message goes to one handler.
#include "app/maindlg.h"

#include "app/circuit.h"
#include "app/menustatus.h"
#include "app/modes.h"
#include "app/resultsfile.h"
#include "app/resultslog.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/uitext.h"
#include "calc/catalogue.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "controls/gdiguard.h"
#include "controls/numfilter.h"
#include "dimdlg/dimdlg.h"
#include "dimdlg/fields.h"

#include <commctrl.h>
#include <stddef.h>

static const char* const kTabCaptions[3] = {"Расчет индуктивностей", "Расчет катушек",
                                            "Расчет контуров"};

static HFONT CreateShellFont(int height, int weight, BYTE italic, BYTE charSet) {
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfCharSet = charSet;
    font.lfQuality = PROOF_QUALITY;
    WideFromAnsi("Arial", font.lfFaceName, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

static void AppendPopupItem(UINT id, const char* text, HBITMAP bitmap) {
    wchar_t wide[128];
    WideFromAnsi(text, wide, 128);
    AppendMenuW(ResultsPopupMenu, MF_STRING, id, wide);
    SetMenuItemBitmaps(ResultsPopupMenu, id, MF_BYCOMMAND, bitmap, bitmap);
}

static void CreateResultsPopupMenu() {
    ResultsPopupMenu = CreatePopupMenu();
    CopyBitmap = LoadBitmapW(ResourceLibrary, MAKEINTRESOURCEW(708));
    AppendPopupItem(5003, "Копировать в буфер обмена", CopyBitmap);
    AppendPopupItem(5001, "Сохранить результаты в файл", MenuBitmaps[1]);
    AppendPopupItem(5002, "Очистить результаты", MenuBitmaps[2]);
}

static void InsertTabs() {
    for (int i = 0; i < 3; ++i) {
        wchar_t text[64];
        WideFromAnsi(kTabCaptions[i], text, 64);
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        SendMessageW(TabControl, TCM_INSERTITEMW, i, (LPARAM)&item);
    }
}

static void Subclass(int id, WNDPROC procedure) {
    ControlEntry* entry = FindMainControl(id);
    if (!entry || !entry->Handle)
        return;
    entry->OldProc = (WNDPROC)SetWindowLongPtrW(entry->Handle, GWLP_WNDPROC, (LONG_PTR)procedure);
}

static void SubclassControls() {
    ControlEntry* field121 = FindMainControl(121);
    ControlEntry* field124 = FindMainControl(124);
    field121->OldProc = InstallNumericFilter(0, field121->Handle);
    field124->OldProc = InstallNumericFilter(1, field124->Handle);
    // The log is never trimmed: lift the edit's default limit of 32,767
    // characters, which would silently cut appended lines.
    SendMessageW(MainControl(106), EM_SETLIMITTEXT, 0, 0);
    Subclass(106, ResultsLogProc);
    for (int id = 111; id <= 119; ++id)
        Subclass(id, CoilFormRadioProc);
}

static void CreateResultsToolTip(HWND dialog) {
    ToolTip =
        CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, ProgramInstance, nullptr);
    char text[128];
    wchar_t wide[128];
    LoadStringAnsi(ResourceLibrary, 2036, text, sizeof text);
    WideFromAnsi(text, wide, 128);
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // the 44-byte description
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = (UINT_PTR)MainControl(106);
    tool.hinst = ProgramInstance;
    tool.lpszText = wide; // the tooltip keeps its own copy
    SendMessageW(ToolTip, TTM_ADDTOOLW, 0, (LPARAM)&tool);
}

// Values that only an edited settings file can bring are replaced by the
// start-up values, so that no table is indexed by them.
static void KeepSelectionInRange() {
    if (Data.Page < 0 || Data.Page > 2)
        Data.Page = 0;
    if (Data.Point1 < 111 || Data.Point1 > 119)
        Data.Point1 = 111;
}

// The saved circuit calculation's values and button caption (mode 2), as
// the catalogue's circuit form of the selected radio gives them.
static void ShowSavedCircuit(HWND dialog) {
    const CoilForm* form = FindCoilForm(2, Data.Point1);
    if (!form || !form->circuit)
        return;
    ShowRealField(dialog, 121, VariableField(form->circuit->field121));
    ShowRealField(dialog, 124, VariableField(form->circuit->field124));
    LoadText(GetDlgItem(dialog, 104), form->circuit->button104);
}

static void OnInitDialog(HWND dialog) {
    MainDialog = dialog;
    MainIcon = LoadIconW(ProgramInstance, MAKEINTRESOURCEW(500));
    SetMenuBitmaps(dialog);
    CreateResultsPopupMenu();
    SendMessageW(dialog, WM_SETICON, ICON_BIG, (LPARAM)MainIcon);
    SetWindowTextAnsi(dialog, "Kavrel");
    FillMainControlTable(dialog);
    TitleFont = CreateShellFont(-18, 800, TRUE, ANSI_CHARSET);
    SendMessageW(MainControl(126), WM_SETFONT, (WPARAM)TitleFont, FALSE);
    TabControl = GetDlgItem(dialog, 101);
    InsertTabs();
    SubclassControls();
    CreateResultsToolTip(dialog);
    LoadSettings();
    KeepSelectionInRange();
    ApplyMode(dialog, Data.Point1);
    SendMessageW(TabControl, TCM_SETCURSEL, Data.Page, 0);
    if (Data.Page == 2)
        ShowSavedCircuit(dialog);
    else if (Data.Page == 0)
        ShowRealField(dialog, 121, &Variables.Induct);
    if (Data.Page == 0)
        ShowPicture(dialog, CoilFormPicture(0, Data.Point1));
    CreateStatusBar(dialog);
    StatusFont = CreateShellFont(16, 600, FALSE, RUSSIAN_CHARSET);
    SendMessageW(StatusBar, WM_SETFONT, (WPARAM)StatusFont, FALSE);
    HWND field = GetDlgItem(dialog, 121);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

template <typename T> static void DeleteGdiObject(T& object) {
    if (object)
        DeleteObject(object);
    object = nullptr;
}

static void OnClose(HWND dialog) {
    DeleteGdiObject(TitleFont);
    DeleteGdiObject(StatusFont);
    DeleteGdiObject(TexturePair[0]);
    DeleteGdiObject(TexturePair[1]);
    for (HBITMAP& bitmap : MenuBitmaps)
        DeleteGdiObject(bitmap);
    if (ResourceLibrary)
        FreeLibrary(ResourceLibrary);
    ResourceLibrary = nullptr;
    HWND help = FindWindowW(L"HH Parent", L"Kavrel version 3.0 Help");
    if (help)
        SendMessageW(help, WM_CLOSE, 0, 0);
    SaveSettings();
    EndDialog(dialog, 0);
}

void DrawFrameLines(HDC dc, COLORREF topLeft, COLORREF bottomRight, int left, int top, int right,
                    int bottom, int width) {
    {
        GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, 1, topLeft));
        SelectGuard usePen(dc, pen.object);
        int l = left, t = top, r = right, b = bottom;
        for (int i = 0; i < width; ++i) {
            MoveToEx(dc, l, t, nullptr);
            LineTo(dc, r, t);
            MoveToEx(dc, l, t, nullptr);
            LineTo(dc, l, b);
            --l, --t, ++r, ++b;
        }
    }
    GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, 1, bottomRight));
    SelectGuard usePen(dc, pen.object);
    int l = left, t = top, r = right, b = bottom;
    for (int i = 0; i < width; ++i) {
        MoveToEx(dc, l, b, nullptr);
        LineTo(dc, r, b);
        MoveToEx(dc, r, t, nullptr);
        LineTo(dc, r, b + 1);
        --l, --t, ++r, ++b;
    }
}

static void OnPaint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    RECT client;
    GetClientRect(dialog, &client);
    COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    DrawFrameLines(dc, shadow, highlight, client.left + 2, client.top + 2, client.right - 2,
                   client.bottom - 24, 2);
    DrawFrameLines(dc, highlight, shadow, client.left + 4, client.top + 4, client.right - 4,
                   client.bottom - 26, 2);
    EndPaint(dialog, &paint);
}

static void OnDrawItem(const DRAWITEMSTRUCT* item) {
    if (item->CtlType != ODT_TAB)
        return;
    static const int kTabX[3] = {8, 140, 230};
    int selected = (int)SendMessageW(TabControl, TCM_GETCURSEL, 0, 0);
    for (int i = 0; i < 3; ++i)
        TextOutAnsi(item->hDC, kTabX[i], i == selected ? 4 : 6, kTabCaptions[i], -1);
}

static void OnActivate() {
    // The radios' class is the system button class, shared by every button of
    // the process; the custom-drawn buttons change its cursor while hovered.
    HWND radio = MainControl(111);
    if (radio)
        SetClassCursor(radio, LoadCursorW(nullptr, IDC_ARROW));
}

static void OnActionButton(HWND dialog) {
    if (Data.Page == 2)
        RunCircuitCalculation(dialog);
    else
        DialogBoxParamW(ResourceLibrary, L"COIL0", dialog, DimensionDlgProc, Data.Point1);
}

// Commands compared on the whole wParam, so a notification code in the upper
// half never passes for a command.
static void OnCommand(HWND dialog, WPARAM command) {
    if (command >= 111 && command <= 119) {
        OnCoilFormSelected(dialog, (int)command);
        return;
    }
    switch (command) {
    case 104:
        OnActionButton(dialog);
        break;
    case 901:
    case 5001:
        SaveResultsCommand(dialog);
        break;
    case 902:
    case 5002:
        ClearResultsLog();
        break;
    case 903:
        ExitCommand(dialog);
        break;
    case 904:
        HelpCommand(dialog);
        break;
    case 905:
        AboutCommand(dialog);
        break;
    case 906:
        ViewResultsCommand(dialog);
        break;
    case 907:
        ResetInputsCommand(dialog);
        break;
    case 5003:
        CopyResultsLog();
        break;
    case MAKEWPARAM(121, EN_CHANGE):
        OnValueFieldChanged(dialog, 121);
        break;
    case MAKEWPARAM(124, EN_CHANGE):
        OnValueFieldChanged(dialog, 124);
        break;
    }
}

static void OnNotify(HWND dialog, const NMHDR* header) {
    if (header->idFrom == 101 && header->code == (UINT)TCN_SELCHANGE)
        OnTabChanged(dialog);
}

INT_PTR CALLBACK MainDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return FALSE; // the focus is set
    case WM_CLOSE:
        OnClose(dialog);
        return TRUE;
    case WM_PAINT:
        OnPaint(dialog);
        break;
    case WM_DRAWITEM:
        OnDrawItem((const DRAWITEMSTRUCT*)lParam);
        break;
    case WM_ACTIVATE:
        OnActivate();
        break;
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        break;
    case WM_NOTIFY:
        OnNotify(dialog, (const NMHDR*)lParam);
        break;
    }
    return FALSE;
}
