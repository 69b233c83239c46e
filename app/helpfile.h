// Help > Contents: which file it opens and how, the message when that fails,
// and the help viewer windows that are closed at exit.
#pragma once
#include <windows.h>

// The help viewer's top-level window: its class, and the title that each
// help file's project gives it, Kavrel.chm's (kLanguageRussian) or
// Kavrel-en.chm's (kLanguageEnglish).
extern const wchar_t kHelpWindowClass[];
const wchar_t* HelpWindowTitle(int language);

// True when the program runs under Wine (its ntdll exports wine_get_version).
bool RunningUnderWine();

// The file Help > Contents opens, by its full path beside the program, in the
// interface's language: on Windows the help file Kavrel.chm (English:
// Kavrel-en.chm); under Wine, whose help viewer shows no pages, the same
// pages as HTML, help\index.html (English: help-en\index.html), which Wine
// hands to the host's web browser. False (and an empty text) when the path
// does not fit.
bool HelpFilePath(bool underWine, wchar_t* out, int outCount);

// Asks the shell to open `path` with its default verb, owned by `owner`.
// When it cannot, a message box names the file and says what is missing:
// the file itself, or a program that shows it. True when it was opened.
bool OpenHelpFile(HWND owner, const wchar_t* path);

// Opens the help as HelpFilePath names it (OpenHelpFile). With the help
// file, an open viewer window of the interface's language is brought to the
// front instead of opening a second one. True when the help is shown.
bool ShowHelp(HWND owner, bool underWine);

// Sends a close request to every help viewer window of either help file
// (the class and one of the two titles above), and to no other window.
void CloseHelpWindows();
