// Texts and pictures of the resource library Kavrel.dll put into controls:
// a control's text from a string identifier, and a named coil picture in the
// picture control 105 of the main dialog.
#pragma once
#include <windows.h>

// Sets the control's text from a resource-library string (missing: empty text).
void LoadText(HWND control, int stringId);
// Makes the named resource-library bitmap the image of control 105 of `dialog`.
void ShowPicture(HWND dialog, const char* bitmapName);
