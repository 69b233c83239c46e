// The interface's two languages under Wine, in the real windows: the File
// submenu "Язык / Language" and its radio items, every text on screen after
// switching (main dialog on every tab and circuit calculation, the results
// log's menu, the dimension dialog of every form and option, About, a
// message box) read back through the windows, the log keeping its blocks,
// the settings file's bytes with the key on and off, bad values of the key,
// and the help file of each language.
#include "app/helpfile.h"
#include "app/settings.h"
#include "app/tests/mainwin_winutil.h"
#include "app/tests/shellfiles_winutil.h"
#include "calc/catalogue.h"
#include "kavreldll/texts.h"
#include "resources/resource.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "shell/statusbar.h"
#include "winbase/uitext.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mainwin;

namespace {

using LanguageTest = MainDialogFixture;

// A CP1251 Cyrillic letter: C0..FF, and A8, B8 (Ё, ё).
bool HasCyrillic(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xC0 || c == 0xA8 || c == 0xB8)
            return true;
    return false;
}

// The language submenu reads the same in both languages by design.
bool IsLanguageMenuText(const std::string& text) {
    return text == BuiltinStringIn(kLanguageRussian, kStrMenuLanguage) ||
           text == BuiltinStringIn(kLanguageRussian, kStrMenuRussian) ||
           text == BuiltinStringIn(kLanguageRussian, kStrMenuEnglish);
}

std::string MenuItemText(HMENU menu, int position) {
    wchar_t wide[256] = L"";
    GetMenuStringW(menu, (UINT)position, wide, 256, MF_BYPOSITION);
    char text[512];
    AnsiFromWide(wide, text, sizeof text);
    return text;
}

// Every item text of a menu and its submenus, as "caption" lines.
void CollectMenu(HMENU menu, std::vector<std::string>* texts) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        std::string text = MenuItemText(menu, i);
        if (!text.empty())
            texts->push_back("menu: " + text);
        if (HMENU sub = GetSubMenu(menu, i))
            CollectMenu(sub, texts);
    }
}

// What the user sees of a window: its caption and every visible child's text.
void CollectWindow(HWND window, std::vector<std::string>* texts) {
    texts->push_back("window: " + Text(window));
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        wchar_t className[64] = L"";
        GetClassNameW(child, className, 64);
        // The log holds what was calculated, the fields hold numbers.
        if (GetDlgCtrlID(child) == 106 || wcscmp(className, L"Edit") == 0)
            continue;
        texts->push_back(std::to_string(GetDlgCtrlID(child)) + ": " + Text(child));
    }
}

// The main window's texts: the window and its controls, the tab items, the
// status bar's parts, the menu bar, the results log's shortcut menu.
std::vector<std::string> MainTexts(HWND dialog) {
    std::vector<std::string> texts;
    CollectWindow(dialog, &texts);
    for (int i = 0; i < 3; ++i) {
        wchar_t wide[64] = L"";
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = wide;
        item.cchTextMax = 64;
        SendMessageW(TabControl, TCM_GETITEMW, i, (LPARAM)&item);
        char text[128];
        AnsiFromWide(wide, text, sizeof text);
        texts.push_back(std::string("tab: ") + text);
    }
    texts.push_back("status: " + StatusPart(0));
    CollectMenu(GetMenu(dialog), &texts);
    CollectMenu(ResultsPopupMenu, &texts);
    return texts;
}

// No text of `texts` holds a Cyrillic letter, but the language submenu's.
void ExpectEnglish(const std::vector<std::string>& texts, const std::string& where) {
    for (const std::string& line : texts) {
        std::string text = line.substr(line.find(": ") + 2);
        if (!IsLanguageMenuText(text)) {
            EXPECT_FALSE(HasCyrillic(text)) << where << ": " << line;
        }
    }
}

void Choose(HWND dialog, int language) {
    SendMessageW(dialog, WM_COMMAND,
                 language == kLanguageEnglish ? IDM_LANGUAGE_ENGLISH : IDM_LANGUAGE_RUSSIAN, 0);
    Pump();
}

bool MenuChecked(HWND dialog, UINT command) {
    return (GetMenuState(GetMenu(dialog), command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

std::wstring SettingsPath() {
    wchar_t path[kPathChars];
    EXPECT_TRUE(SettingsFilePath(path));
    return path;
}

// The submenu stands in the File menu before Exit, with the same caption in
// both languages and two radio items, Russian checked on a first start.
TEST_F(LanguageTest, FileMenuHoldsTheLanguageSubmenu) {
    HMENU file = GetSubMenu(GetMenu(dialog), 0);
    int count = GetMenuItemCount(file);
    ASSERT_GE(count, 3);
    EXPECT_EQ(GetMenuItemID(file, count - 1), (UINT)IDM_EXIT);
    HMENU languages = GetSubMenu(file, count - 3);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(MenuItemText(file, count - 3), "\xDF\xE7\xFB\xEA / Language"); // Язык
    ASSERT_EQ(GetMenuItemCount(languages), 2);
    EXPECT_EQ(GetMenuItemID(languages, 0), (UINT)IDM_LANGUAGE_RUSSIAN);
    EXPECT_EQ(GetMenuItemID(languages, 1), (UINT)IDM_LANGUAGE_ENGLISH);
    EXPECT_EQ(MenuItemText(languages, 0), "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"); // Русский
    EXPECT_EQ(MenuItemText(languages, 1), "English");
    for (int i = 0; i < 2; ++i) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(languages, (UINT)i, TRUE, &info);
        EXPECT_TRUE(info.fType & MFT_RADIOCHECK) << i;
    }
    EXPECT_TRUE(MenuChecked(dialog, IDM_LANGUAGE_RUSSIAN));
    EXPECT_FALSE(MenuChecked(dialog, IDM_LANGUAGE_ENGLISH));
    EXPECT_EQ(UiLanguage, kLanguageRussian);

    Choose(dialog, kLanguageEnglish);
    EXPECT_EQ(UiLanguage, kLanguageEnglish);
    EXPECT_TRUE(MenuChecked(dialog, IDM_LANGUAGE_ENGLISH));
    EXPECT_FALSE(MenuChecked(dialog, IDM_LANGUAGE_RUSSIAN));
    EXPECT_EQ(MenuItemText(file, count - 3), "\xDF\xE7\xFB\xEA / Language");
    EXPECT_EQ(MenuItemText(GetMenu(dialog), 0), "&File");
    EXPECT_EQ(MenuItemText(GetMenu(dialog), 1), "&Help");
    Choose(dialog, kLanguageRussian);
    EXPECT_TRUE(MenuChecked(dialog, IDM_LANGUAGE_RUSSIAN));
    EXPECT_EQ(MenuItemText(GetMenu(dialog), 0), "&\xD4\xE0\xE9\xEB"); // &Файл
}

// On every tab and every circuit calculation: English shows no Russian text,
// and back in Russian every text is the one shown before the first switch.
TEST_F(LanguageTest, SwitchingBackAndForthLeavesNoTextOfTheOtherLanguage) {
    struct Screen {
        int page;
        int radio;
    };
    const Screen screens[] = {{0, 111}, {0, 112}, {0, 118}, {0, 119}, {1, 111},
                              {1, 114}, {1, 119}, {2, 111}, {2, 115}, {2, 119}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.page) + " " + std::to_string(screen.radio));
        ClickTab(dialog, screen.page);
        Click(dialog, screen.radio);
        Pump();
        std::vector<std::string> russian = MainTexts(dialog);
        Choose(dialog, kLanguageEnglish);
        std::vector<std::string> english = MainTexts(dialog);
        ExpectEnglish(english, "main");
        EXPECT_NE(english, russian);
        Choose(dialog, kLanguageRussian);
        EXPECT_EQ(MainTexts(dialog), russian);
    }
    // Moves made in English stay English: tabs and radios set their captions
    // from the language's table.
    Choose(dialog, kLanguageEnglish);
    for (const Screen& screen : screens) {
        ClickTab(dialog, screen.page);
        Click(dialog, screen.radio);
        Pump();
        ExpectEnglish(MainTexts(dialog), "moved in English");
    }
    EXPECT_EQ(Text(dialog, 102), "Results");
}

// The status bar's label follows the language; the log keeps its lines and
// a new block comes in the new language.
TEST_F(LanguageTest, LogKeepsItsBlocksAndNewOnesComeInTheNewLanguage) {
    ClickTab(dialog, 2);
    Click(dialog, 111);
    SetText(dialog, 121, "10");
    SetText(dialog, 124, "100");
    SendMessageW(dialog, WM_COMMAND, 104, 0);
    std::string russianBlock = Text(dialog, 106);
    ASSERT_TRUE(HasCyrillic(russianBlock));
    Choose(dialog, kLanguageEnglish);
    EXPECT_EQ(Text(dialog, 106), russianBlock);
    SendMessageW(dialog, WM_COMMAND, 104, 0);
    std::string all = Text(dialog, 106);
    ASSERT_EQ(all.rfind(russianBlock, 0), 0u);
    std::string englishBlock = all.substr(russianBlock.size());
    EXPECT_FALSE(HasCyrillic(englishBlock)) << englishBlock;
    EXPECT_EQ(englishBlock.rfind("Calculation 2 ---", 0), 0u) << englishBlock;
    EXPECT_NE(englishBlock.find("  Frequency:  5.03"), std::string::npos) << englishBlock;

    // The library's circuit exports answer in Russian whatever the language;
    // the log shows their error in English (10^9 uH with 10^8 pF resonate
    // below the library's lowest frequency).
    SetText(dialog, 121, "1000000000");
    SetText(dialog, 124, "100000000");
    SendMessageW(dialog, WM_COMMAND, 104, 0);
    all = Text(dialog, 106);
    EXPECT_NE(all.find("  Frequency:  Error: result out of range\r\n"), std::string::npos) << all;
    EXPECT_FALSE(HasCyrillic(all.substr(russianBlock.size()))) << all;

    SetStatusText(0, Str(kStrTurns).c_str());
    Choose(dialog, kLanguageRussian);
    EXPECT_EQ(StatusPart(0), BuiltinStringIn(kLanguageRussian, kStrTurns));
    Choose(dialog, kLanguageEnglish);
    EXPECT_EQ(StatusPart(0), "Number of turns: ");
    BlankStatusBar();
    Choose(dialog, kLanguageRussian);
    EXPECT_EQ(StatusPart(0), "  "); // a blank part stays blank
}

// The dimension dialog of every form and option of modes 0 and 1 (each
// standard core too) in English: no Russian text in what it shows.
TEST_F(LanguageTest, DimensionDialogOfEveryFormIsEnglish) {
    Choose(dialog, kLanguageEnglish);
    int opened = 0;
    for (int page = 0; page <= 1; ++page) {
        for (int radio = 111; radio <= 119; ++radio) {
            const CoilForm* form = FindCoilForm(page, radio);
            if (!form)
                continue;
            SCOPED_TRACE(std::to_string(page) + " " + std::to_string(radio));
            ClickTab(dialog, page);
            Click(dialog, radio);
            SetText(dialog, 121, "10");
            int done =
                WhileTicking([&] { SendMessageW(dialog, WM_COMMAND, 104, 0); },
                             [&] {
                                 HWND box = FindThreadDialog(dialog);
                                 if (!box)
                                     return false;
                                 std::vector<std::string> texts;
                                 CollectWindow(box, &texts);
                                 for (int option = 0; option < form->optionCount; ++option) {
                                     SendDlgItemMessageW(box, 123 + option, BM_CLICK, 0, 0);
                                     CollectWindow(box, &texts);
                                 }
                                 for (int i = 0; i < form->coreCount; ++i) {
                                     SendDlgItemMessageW(box, form->cores[i].radio, BM_CLICK, 0, 0);
                                     CollectWindow(box, &texts);
                                 }
                                 ExpectEnglish(texts, "dimension dialog");
                                 EndDialog(box, 0);
                                 ++opened;
                                 return true;
                             });
            EXPECT_NE(done, 0);
        }
    }
    EXPECT_EQ(opened, 18);
}

// About and a message box in English; About again in Russian as its template.
TEST_F(LanguageTest, AboutAndMessageBoxesFollowTheLanguage) {
    for (int language : {kLanguageEnglish, kLanguageRussian}) {
        Choose(dialog, language);
        std::vector<std::string> texts;
        WhileTicking([&] { SendMessageW(dialog, WM_COMMAND, IDM_ABOUT, 0); },
                     [&] {
                         HWND box = FindThreadDialog(dialog);
                         if (!box)
                             return false;
                         CollectWindow(box, &texts);
                         EndDialog(box, 0);
                         return true;
                     });
        ASSERT_FALSE(texts.empty());
        if (language == kLanguageEnglish) {
            ExpectEnglish(texts, "About");
            EXPECT_EQ(texts[0], "window: About Kavrel");
        } else {
            EXPECT_EQ(texts[0], "window: " + std::string(BuiltinStringIn(kLanguageRussian,
                                                                         kStrAboutCaption)));
        }
    }
    // The circuit tab's refusal of an empty field.
    Choose(dialog, kLanguageEnglish);
    ClickTab(dialog, 2);
    SetText(dialog, 121, "0");
    std::string message;
    WhileTicking([&] { SendMessageW(dialog, WM_COMMAND, 104, 0); },
                 [&] {
                     HWND box = FindThreadDialog(dialog);
                     if (!box)
                         return false;
                     message = MessageBoxTextForTest(box);
                     PressForTest(box, IDOK);
                     return true;
                 });
    EXPECT_EQ(message, "Invalid input!");
}

// Help > Contents opens the file of the current language.
TEST_F(LanguageTest, HelpFileFollowsTheLanguage) {
    wchar_t path[kPathChars];
    Choose(dialog, kLanguageEnglish);
    ASSERT_TRUE(HelpFilePath(true, path, kPathChars));
    EXPECT_NE(wcsstr(path, L"\\help-en\\index.html"), nullptr);
    ASSERT_TRUE(HelpFilePath(false, path, kPathChars));
    EXPECT_NE(wcsstr(path, L"\\Kavrel-en.chm"), nullptr);
    Choose(dialog, kLanguageRussian);
    ASSERT_TRUE(HelpFilePath(true, path, kPathChars));
    EXPECT_NE(wcsstr(path, L"\\help\\index.html"), nullptr);
    ASSERT_TRUE(HelpFilePath(false, path, kPathChars));
    EXPECT_EQ(wcsstr(path, L"-en"), nullptr);
}

const char kFirstRunText[] = "[Data]\r\n"
                             "Page=00000000\r\n"
                             "Point1=0000006F\r\n"
                             "Point2=00000000\r\n"
                             "[Variables]\r\n"
                             "Induct=0\r\n"
                             "Capacity=0\r\n"
                             "Freq=0\r\n"
                             "d=0\r\n"
                             "l=0\r\n"
                             "w=0\r\n"
                             "dw=0\r\n"
                             "h=0\r\n"
                             "b=0\r\n"
                             "dk=0\r\n"
                             "n=0\r\n";
// The same with English chosen: the key after Point2, in [Data].
const char kEnglishRunText[] = "[Data]\r\n"
                               "Page=00000000\r\n"
                               "Point1=0000006F\r\n"
                               "Point2=00000000\r\n"
                               "Language=00000409\r\n"
                               "[Variables]\r\n"
                               "Induct=0\r\n"
                               "Capacity=0\r\n"
                               "Freq=0\r\n"
                               "d=0\r\n"
                               "l=0\r\n"
                               "w=0\r\n"
                               "dw=0\r\n"
                               "h=0\r\n"
                               "b=0\r\n"
                               "dk=0\r\n"
                               "n=0\r\n";

// Closes the dialog (writing the settings) and opens a new one, as a restart.
HWND Restart(HWND dialog) {
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    DestroyWindow(dialog);
    Pump();
    UiLanguage = kLanguageRussian; // as in a new process
    return Open();
}

// English is kept as the one key while chosen and survives a restart;
// Russian again removes it, leaving the bytes of a first run.
TEST_F(LanguageTest, SettingsKeepTheKeyOnlyWhileEnglish) {
    const std::wstring path = SettingsPath();
    Choose(dialog, kLanguageEnglish);
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(ReadFileBytes(path), kEnglishRunText);
    DestroyWindow(dialog);
    Pump();
    UiLanguage = kLanguageRussian;
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(UiLanguage, kLanguageEnglish);
    EXPECT_TRUE(MenuChecked(dialog, IDM_LANGUAGE_ENGLISH));
    ExpectEnglish(MainTexts(dialog), "restarted in English");
    Choose(dialog, kLanguageRussian);
    dialog = Restart(dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(UiLanguage, kLanguageRussian);
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
}

// A bad value starts in Russian, loses nothing else, and is removed at exit.
TEST_F(LanguageTest, BadLanguageValuesStartInRussian) {
    const std::wstring path = SettingsPath();
    for (const char* bad : {"zz", "00000407", "", "00000419", "409x"}) {
        SCOPED_TRACE(bad);
        Close(dialog);
        std::string file = kFirstRunText;
        file.insert(file.find("[Variables]"), std::string("Language=") + bad + "\r\n");
        file.replace(file.find("Induct=0"), 8, "Induct=12.5");
        WriteFileBytes(path, file);
        UiLanguage = kLanguageEnglish; // whatever was before, the file decides
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(UiLanguage, kLanguageRussian);
        EXPECT_TRUE(MenuChecked(dialog, IDM_LANGUAGE_RUSSIAN));
        EXPECT_EQ(Text(dialog, 121), "12.5");
        SendMessageW(dialog, WM_CLOSE, 0, 0);
        std::string expected = kFirstRunText;
        expected.replace(expected.find("Induct=0"), 8, "Induct=12.5");
        EXPECT_EQ(ReadFileBytes(path), expected);
        DestroyWindow(dialog);
        Pump();
        dialog = Open();
    }
}

} // namespace
