// Custom-drawn push buttons. ApplyCustomDraw makes a button owner-drawn,
// keeps a private copy of its DrawRecord under the window property
// "CTRL_STRUCT", and subclasses the button (ControlProc: hover tracking, the
// hot cursor, double clicks) and its parent (ParentDrawProc: WM_DRAWITEM),
// each once, through the common controls' subclass chain. The parent
// subclass is shared by all custom-drawn buttons of that parent.
//
// The hot cursor is the control's own answer to WM_SETCURSOR: the Button
// class's cursor, which every button of the process shares, is never changed.
//
// States: hot is this module's own notion (HotControl, the one button the
// mouse is over); pressed comes from the button's selection state in
// WM_DRAWITEM. The icons, fonts, cursor and bitmaps named in a record are
// borrowed from the caller and never deleted here.
#include "controls/customdraw.h"

#include <stdlib.h>

#include "controls/drawhelpers.h"
#include "winbase/gdiguard.h"
#include "winbase/subclass.h"
#include "winbase/uitext.h"

HWND HotControl = nullptr;

static const wchar_t kRecordProp[] = L"CTRL_STRUCT";

// BS_OWNERDRAW as bits ORed into a push button's style.
static const LONG kOwnerDrawBits = 0x0B;

static DrawRecord* RecordOf(HWND window) {
    return (DrawRecord*)GetPropW(window, kRecordProp);
}

static void FreeRecord(HWND window) {
    DrawRecord* record = RecordOf(window);
    if (record) {
        RemovePropW(window, kRecordProp);
        free(record);
    }
}

static void Detach(HWND control) {
    LONG style = GetWindowLongW(control, GWL_STYLE);
    // Only an owner-drawn button goes back to a plain push button; toggling
    // the bits of another button type would turn it into a different type.
    if ((style & BS_TYPEMASK) == BS_OWNERDRAW)
        SetWindowLongW(control, GWL_STYLE, style ^ kOwnerDrawBits);
    RemoveSubclass(control, ControlProc);
    FreeRecord(control);
}

int ApplyCustomDraw(HWND control, const DrawRecord* record) {
    if (!IsWindow(control))
        return 0;
    if (!record) {
        Detach(control);
        return 1;
    }
    SetWindowLongW(control, GWL_STYLE, GetWindowLongW(control, GWL_STYLE) | kOwnerDrawBits);
    HWND parent = GetParent(control);
    if (parent)
        InstallSubclass(parent, ParentDrawProc);
    InstallSubclass(control, ControlProc);
    FreeRecord(control);
    DrawRecord* copy = (DrawRecord*)calloc(1, sizeof(DrawRecord));
    if (copy) {
        *copy = *record;
        SetPropW(control, kRecordProp, (HANDLE)copy);
    }
    return 1;
}

// A record with any look of its own for the hot state needs a repaint when
// the mouse enters or leaves.
static bool HasHotLook(const DrawRecord* r) {
    return r->HotIcon || r->Flat || r->HotTextColor || r->HotFont || r->HotBitmap;
}

static void TrackLeave(HWND window, DWORD flags) {
    TRACKMOUSEEVENT track;
    track.cbSize = sizeof track;
    track.dwFlags = flags;
    track.hwndTrack = window;
    track.dwHoverTime = HOVER_DEFAULT;
    TrackMouseEvent(&track);
}

// While any control is hot, mouse moves change nothing: a control the mouse
// enters straight from another becomes hot on its first move after the
// other's leave notification.
static void OnMouseMove(HWND window) {
    DrawRecord* record = RecordOf(window);
    if (HotControl || !record)
        return;
    HotControl = window;
    if (HasHotLook(record))
        InvalidateRect(window, nullptr, FALSE);
    TrackLeave(window, TME_LEAVE);
}

static void OnMouseLeave(HWND window) {
    HotControl = nullptr;
    DrawRecord* record = RecordOf(window);
    if (record && HasHotLook(record))
        InvalidateRect(window, nullptr, FALSE);
}

static void OnDestroy(HWND window) {
    TrackLeave(window, TME_LEAVE | TME_CANCEL);
    if (HotControl == window)
        HotControl = nullptr;
    FreeRecord(window);
}

// The mouse over the client area of a control with its own cursor: that
// cursor, set for this control alone. Elsewhere the window's own answer.
static bool OnSetCursor(HWND window, LPARAM lParam) {
    DrawRecord* record = RecordOf(window);
    if (!record || !record->HotCursor || LOWORD(lParam) != HTCLIENT)
        return false;
    SetCursor(record->HotCursor);
    return true;
}

LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    switch (message) {
    case WM_SETCURSOR:
        if (OnSetCursor(window, lParam))
            return TRUE;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(window);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(window);
        break;
    case WM_LBUTTONDBLCLK:
        // An owner-drawn button takes a double click as a notification only;
        // press it first, so that the second click counts as a click.
        SendMessageW(window, WM_LBUTTONDOWN, wParam, lParam);
        break;
    case WM_DESTROY:
    case WM_CLOSE:
        OnDestroy(window);
        break;
    }
    return PassToNext(window, message, wParam, lParam, ControlProc);
}

LRESULT CALLBACK ParentDrawProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* item = (const DRAWITEMSTRUCT*)lParam;
        if (item && item->CtlType == ODT_BUTTON && RecordOf(item->hwndItem)) {
            SavedDcGuard saved(item->hDC);
            SetBkMode(item->hDC, TRANSPARENT);
            PaintCustomButton(item);
        }
    }
    return PassToNext(window, message, wParam, lParam, ParentDrawProc);
}

enum ButtonState { kNormal, kHot, kPressed };

// The painter's working values, filled by the state step and used by the
// placing, face, text and focus steps.
struct PaintWork {
    RECT frame, icon, text;
    bool paintFace;
    HICON chosenIcon;
    bool textColourSet;
    COLORREF textColour;
    bool disabled;
    HFONT font;
    ButtonState state;
};

static void SetColour(PaintWork* w, COLORREF colour) {
    w->textColour = colour;
    w->textColourSet = true;
}

static HICON HotOrNormalIcon(const DrawRecord* r) {
    return r->HotIcon ? r->HotIcon : r->NormalIcon;
}

static void FillFace(HDC dc, const RECT* rect) {
    FillRect(dc, rect, GetSysColorBrush(COLOR_BTNFACE));
}

// The hot and pressed states take the hot font, else the normal one; either
// makes the face repainted.
static void ChooseHotOrNormalFont(PaintWork* w, const DrawRecord* r) {
    HFONT font = r->HotFont ? r->HotFont : r->NormalFont;
    if (font) {
        w->font = font;
        w->paintFace = true;
    }
}

static void PrepareFullHot(HDC dc, PaintWork* w, const DrawRecord* r) {
    w->state = kHot;
    w->paintFace = r->HotBitmap != nullptr;
    if (r->Edges && r->Flat == 1)
        DrawEdge(dc, &w->frame, EDGE_RAISED, BF_RECT);
    if (r->HotFont && !w->disabled) {
        w->font = r->HotFont;
        w->paintFace = true;
    }
    w->chosenIcon = HotOrNormalIcon(r);
    if (r->HotTextColor) // also over the grey of a disabled control
        SetColour(w, r->HotTextColor);
}

static void PrepareFullNormal(HDC dc, PaintWork* w, const DrawRecord* r) {
    w->state = kNormal;
    if (r->NormalFont)
        w->font = r->NormalFont;
    w->paintFace = true;
    w->chosenIcon = r->NormalIcon;
    if (!w->disabled)
        SetColour(w, r->NormalTextColor ? r->NormalTextColor : GetSysColor(COLOR_BTNTEXT));
    w->textColourSet = true; // a disabled control keeps the grey
    if (r->Edges) {
        if (r->Flat == 0) {
            DrawEdge(dc, &w->frame, EDGE_RAISED, BF_RECT);
        } else {
            HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
            FrameRect(dc, &w->frame, face);
            RECT inner = w->frame;
            InflateRect(&inner, -1, -1);
            FrameRect(dc, &inner, face);
        }
    } else {
        FillFace(dc, &w->frame);
    }
}

static void PreparePressed(HDC dc, PaintWork* w, const DrawRecord* r) {
    w->state = kPressed;
    w->paintFace = r->PressedBitmap != nullptr;
    ChooseHotOrNormalFont(w, r);
    w->chosenIcon = HotOrNormalIcon(r);
    if (r->Edges) {
        DrawEdge(dc, &w->frame, EDGE_SUNKEN, BF_RECT);
    } else {
        FillFace(dc, &w->frame);
        w->icon.bottom -= 2;
        w->icon.right -= 4;
    }
    if (r->PressedTextColor)
        SetColour(w, r->PressedTextColor);
}

// Released counts as hot, even after a press with the keyboard.
static void PrepareReleased(HDC dc, PaintWork* w, const DrawRecord* r) {
    w->state = kHot;
    w->paintFace = r->HotBitmap != nullptr;
    ChooseHotOrNormalFont(w, r);
    if (r->HotTextColor)
        SetColour(w, r->HotTextColor);
    else if (r->NormalTextColor)
        SetColour(w, r->NormalTextColor);
    else if (r->PressedTextColor)
        SetColour(w, GetSysColor(COLOR_BTNTEXT));
    w->chosenIcon = HotOrNormalIcon(r);
    if (r->Edges)
        DrawEdge(dc, &w->frame, EDGE_RAISED, BF_RECT);
    else
        FillFace(dc, &w->frame);
}

// Splits the item between icon and text by the record's layout.
static void PlaceIconAndText(PaintWork* w, const DrawRecord* r, const RECT* item) {
    int width = item->right - item->left;
    int height = item->bottom - item->top;
    if (r->Layout == 0x200) {
        w->icon.left = w->icon.right - DivRound(width, 3);
        w->text.right -= width / 4;
    } else if (r->Layout == 0x400) {
        w->icon.bottom -= DivRound(height, 3);
        w->text.top = height / 2;
    } else {
        w->icon.right = DivRound(width, 3);
        w->text.left += width / 4;
    }
}

static HBITMAP BitmapOfState(const DrawRecord* r, ButtonState state) {
    switch (state) {
    case kHot:
        return r->HotBitmap;
    case kPressed:
        return r->PressedBitmap;
    default:
        return r->NormalBitmap;
    }
}

static void DrawFocus(HDC dc, const RECT* frame) {
    RECT r = *frame;
    InflateRect(&r, -4, -4);
    GdiObjectGuard<HPEN> pen(CreatePen(PS_DOT, 1, GetSysColor(COLOR_GRAYTEXT)));
    SelectGuard usePen(dc, pen.object);
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.right, r.top);
    LineTo(dc, r.right, r.bottom);
    LineTo(dc, r.left, r.bottom);
    LineTo(dc, r.left, r.top);
}

// Covers a dotted focus rectangle left from an earlier paint.
static void EraseFocus(HDC dc, const RECT* frame) {
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    RECT r = *frame;
    InflateRect(&r, -4, -4);
    FrameRect(dc, &r, face);
    r = *frame;
    InflateRect(&r, -3, -3);
    FrameRect(dc, &r, face);
}

void PaintCustomButton(const DRAWITEMSTRUCT* item) {
    const DrawRecord* stored = RecordOf(item->hwndItem);
    if (!stored)
        return;
    const DrawRecord r = *stored;
    HDC dc = item->hDC;
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(item->hwndItem, &length);

    PaintWork w;
    w.frame = w.icon = w.text = item->rcItem;
    w.paintFace = false;
    w.chosenIcon = nullptr;
    w.textColourSet = false;
    w.textColour = 0;
    w.disabled = false;
    w.font = nullptr;
    w.state = kNormal;

    // Step 1: the state's edge or face, font, icon and text colour.
    if (item->itemAction & ODA_DRAWENTIRE) {
        if (item->itemState & ODS_DISABLED) {
            w.disabled = true;
            SetColour(&w, GetSysColor(COLOR_GRAYTEXT));
        }
        if (HotControl == item->hwndItem)
            PrepareFullHot(dc, &w, &r);
        else
            PrepareFullNormal(dc, &w, &r);
    } else if (item->itemAction & ODA_SELECT) {
        if (item->itemState & ODS_SELECTED)
            PreparePressed(dc, &w, &r);
        else
            PrepareReleased(dc, &w, &r);
    }
    SelectGuard useFont(dc, w.font);
    COLORREF previousColour = w.textColourSet ? SetTextColor(dc, w.textColour) : CLR_INVALID;

    // Step 2: icon and text share the item only when there are both.
    if (w.chosenIcon && length > 0)
        PlaceIconAndText(&w, &r, &item->rcItem);

    // Steps 3 and 4: face, icon and text; or the text alone over what the
    // control shows already.
    bool drawText = false;
    if (w.paintFace || w.chosenIcon) {
        HBITMAP background = BitmapOfState(&r, w.state);
        if (background) {
            BlitFaceBitmap(dc, &w.frame, background);
        } else {
            RECT inner = w.frame;
            InflateRect(&inner, -5, -5);
            FillFace(dc, &inner);
        }
        if (w.chosenIcon)
            DrawIconInRect(dc, &w.icon, w.chosenIcon, w.disabled);
        drawText = true;
    } else if (w.textColourSet) {
        drawText = true;
    }
    if (drawText && length > 0)
        DrawTextAnsi(dc, text, length, &w.text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);

    // Step 5: the focus rectangle, or covering one left from before.
    if (item->itemState & ODS_FOCUS)
        DrawFocus(dc, &w.frame);
    else if (!r.NormalBitmap)
        EraseFocus(dc, &w.frame);

    if (previousColour != CLR_INVALID)
        SetTextColor(dc, previousColour);
    free(text);
}
