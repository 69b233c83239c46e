// The About dialog (template "ABOUT" of Kavrel.dll, opened by Help menu
// command IDM_ABOUT): the version line in the main dialog's title font and two
// links drawn as hyperlinks by the custom-drawn control module.
#pragma once
#include <windows.h>

// Dialog procedure of the About dialog. TRUE for a message handled as a
// close, FALSE for every other message (the dialog sets no focus itself).
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The links' fonts: thin while normal, medium and underlined while hot.
// Created when the dialog opens, deleted when it closes (null otherwise).
extern HFONT LinkFont;
extern HFONT HotLinkFont;

// The link targets (CP1251 texts; see controls/about_links.h).
extern const char MailLinkTarget[];
extern const char HomeLinkTarget[];

// Opens a link target with the shell's default verb. A variable so that a
// test can watch what a click opens instead of starting a mail program.
extern void (*OpenLinkTarget)(const char* target);
