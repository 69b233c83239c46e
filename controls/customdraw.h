// Custom-drawn push buttons: a button gets its own look in three states
// (normal, hot while the mouse is over it, pressed): a background bitmap, a
// raised or sunken 3-D edge or a flat face, an icon, a text colour, a font,
// and while hot its own mouse cursor. The caller fills a DrawRecord and calls
// ApplyCustomDraw; this module keeps a private copy of the record on the
// control (window property "CTRL_STRUCT"), subclasses the control for hover
// tracking, cursor and double clicks and its parent for WM_DRAWITEM (each
// once, through the common controls' subclass chain), and paints the button.
#pragma once
#include <windows.h>

// Fifteen 32-bit fields in this order (60 bytes in the 32-bit program).
// A field of zero means "not set", for handles and colours alike, so pure
// black cannot be chosen as a text colour. Every handle is borrowed: the
// caller creates it, keeps it alive while the control exists and deletes it.
struct DrawRecord {
    HICON NormalIcon; // icon in every state unless HotIcon is set
    HICON HotIcon;    // icon while hot and pressed
    DWORD Flat;       // with Edges: 1 = no edge when normal, raised when hot;
                      // other nonzero = no edge when normal or hot
    DWORD Layout;     // icon with text: 0x200 right third, 0x400 upper part,
                      // anything else left third
    DWORD Edges;      // nonzero: 3-D edges; zero: flat button-face fill
    COLORREF HotTextColor;
    COLORREF PressedTextColor;
    COLORREF NormalTextColor; // not set: the system button-text colour
    HFONT NormalFont;         // font in every state unless HotFont is set
    HFONT HotFont;            // font while hot and pressed
    HCURSOR HotCursor;        // cursor while the mouse is over the control
    DWORD Reserved;           // never read; leave zero
    HBITMAP NormalBitmap;     // background when normal
    HBITMAP HotBitmap;        // background when hot and after release
    HBITMAP PressedBitmap;    // background while pressed
};
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(DrawRecord) == 60, "DrawRecord is fifteen 32-bit fields");
#endif

// Attaches the look in *record to the button `control` (owner-draw style,
// parent and control subclassed once, the record copied; a second call only
// replaces the copy). With a null record it detaches instead: the button
// becomes a plain push button again, its own procedure is put back and the
// copy is freed; the parent stays subclassed. Returns 1, or 0 when `control`
// is not a window (nothing is done then).
int ApplyCustomDraw(HWND control, const DrawRecord* record);

// Subclass procedure of a custom-drawn control: hover tracking, the hot
// cursor (its answer to WM_SETCURSOR over the client area), double clicks as
// two presses, cleanup on destroy. Every other message, and these too except
// a cursor it sets, is passed on to the procedure below.
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR data);

// Subclass procedure of a custom-drawn control's parent (one per parent,
// shared by all its custom-drawn controls): paints the custom-drawn buttons
// on WM_DRAWITEM, then passes every message on to the procedure below.
LRESULT CALLBACK ParentDrawProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR id, DWORD_PTR data);

// Paints one custom-drawn button from its record, for the state the
// DRAWITEMSTRUCT describes. Does nothing for a control without a record.
void PaintCustomButton(const DRAWITEMSTRUCT* item);

// The custom-drawn control that the mouse is over, or null (at most one).
extern HWND HotControl;
