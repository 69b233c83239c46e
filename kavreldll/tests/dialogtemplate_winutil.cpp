// Dialog template reader for the tests of kavreldll/: walks the WORD stream
// of a DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items (DWORD-aligned).
#include "kavreldll/tests/dialogtemplate_winutil.h"

#include <cstring>

#include "winbase/uitext.h"

namespace {

struct Reader {
    const unsigned char* base;
    size_t size;
    size_t pos;
    bool ok;
    WORD Word() {
        WORD w = 0;
        if (pos + 2 > size) {
            ok = false;
            return 0;
        }
        std::memcpy(&w, base + pos, 2);
        pos += 2;
        return w;
    }
    DWORD Dword() {
        DWORD lo = Word();
        DWORD hi = Word();
        return lo | (hi << 16);
    }
    short Short() { return static_cast<short>(Word()); }
    // A string or an ordinal (0xFFFF, then the number, given as "#n").
    std::string SzOrOrd() {
        WORD first = Word();
        if (first == 0xFFFF)
            return "#" + std::to_string(Word());
        std::wstring text;
        for (WORD w = first; w != 0 && ok; w = Word())
            text += static_cast<wchar_t>(w);
        char ansi[512];
        AnsiFromWide(text.c_str(), ansi, sizeof ansi);
        return ansi;
    }
    void AlignDword() { pos = (pos + 3) & ~static_cast<size_t>(3); }
};

std::string ClassName(const std::string& cls) {
    if (cls == "#128")
        return "Button";
    if (cls == "#129")
        return "Edit";
    if (cls == "#130")
        return "Static";
    return cls;
}

} // namespace

std::string ResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    HRSRC info = FindResourceW(module, name, type);
    if (info == nullptr)
        return std::string();
    HGLOBAL data = LoadResource(module, info);
    const char* bytes = static_cast<const char*>(LockResource(data));
    return std::string(bytes, SizeofResource(module, info));
}

bool ReadDialogTemplate(HMODULE module, LPCWSTR name, DialogTemplate* out) {
    std::string bytes = ResourceBytes(module, name, MAKEINTRESOURCEW(5));
    if (bytes.empty())
        return false;
    Reader r = {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, true};
    if (r.Word() != 1 || r.Word() != 0xFFFF)
        return false;
    r.Dword(); // help id
    out->exStyle = r.Dword();
    out->style = r.Dword();
    WORD count = r.Word();
    out->x = r.Short();
    out->y = r.Short();
    out->cx = r.Short();
    out->cy = r.Short();
    out->menu = r.SzOrOrd();
    out->windowClass = r.SzOrOrd();
    out->caption = r.SzOrOrd();
    out->pointSize = 0;
    if (out->style & DS_SETFONT) {
        out->pointSize = r.Word();
        r.Word(); // weight
        r.Word(); // italic, charset
        out->font = r.SzOrOrd();
    }
    out->items.clear();
    for (WORD i = 0; i < count && r.ok; ++i) {
        TemplateItem item;
        r.AlignDword();
        r.Dword(); // help id
        item.exStyle = r.Dword();
        item.style = r.Dword();
        item.x = r.Short();
        item.y = r.Short();
        item.cx = r.Short();
        item.cy = r.Short();
        item.id = static_cast<int>(r.Dword());
        item.cls = ClassName(r.SzOrOrd());
        item.text = r.SzOrOrd();
        WORD extra = r.Word();
        r.pos += extra;
        out->items.push_back(item);
    }
    return r.ok;
}
