// The wire, ring and material tables and their look-ups. The figures are not
// typed here: the build makes windingdata_table.inc from the CSV files of
// data/winding/ (tools/windingdata.py), the same files the help's tables are
// made from. Names are matched loosely, as a user types them: case, a Latin
// or Cyrillic К, "x", "х" or "×", a dash or none after T/FT, in Windows-1251
// (the program) or UTF-8 (a terminal).
#include "calc/windingdata.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "windingdata_table.inc"

namespace {

constexpr int kWireTotal = sizeof(kWireTable) / sizeof(kWireTable[0]);
const int kRingTotal = sizeof(kRingTable) / sizeof(kRingTable[0]);
const int kMaterialTotal = sizeof(kMaterialTable) / sizeof(kMaterialTable[0]);
const int kAlTotal = sizeof(kRingAlTable) / sizeof(kRingAlTable[0]);

static_assert(kWireFamilyStart[kWireFamilyCount] == kWireTotal, "wire families cover the table");

// A name folded for comparison into `out` (at most `size` - 1 bytes): ASCII
// lower case; the Cyrillic letters that ring and grade names use become
// their Latin spelling (К k, Н n, М m, В v, Ч ch, Х x), in Windows-1251 or
// UTF-8; the times sign and "*" become x, a comma a point; spaces go. With
// `dropDash`, dashes go too (T-50 and T50 are the same ring).
void Fold(const char* in, char* out, int size, int dropDash) {
    int n = 0;
    for (const unsigned char* p = (const unsigned char*)in; *p && n < size - 3; ++p) {
        unsigned c = *p;
        const char* put = 0;
        char one[2] = {0, 0};
        if (c == 0xD0 || c == 0xD1 || c == 0xC3) {
            // UTF-8: a two-byte letter.
            unsigned code = ((c & 0x1F) << 6) | (p[1] & 0x3F);
            if (p[1] == 0)
                break;
            ++p;
            switch (code) {
            case 0x41A:
            case 0x43A:
                put = "k";
                break; // К к
            case 0x41D:
            case 0x43D:
                put = "n";
                break; // Н н
            case 0x41C:
            case 0x43C:
                put = "m";
                break; // М м
            case 0x412:
            case 0x432:
                put = "v";
                break; // В в
            case 0x427:
            case 0x447:
                put = "ch";
                break; // Ч ч
            case 0x425:
            case 0x445:
                put = "x";
                break; // Х х
            case 0x422:
            case 0x442:
                put = "t";
                break; // Т т
            case 0xD7:
                put = "x";
                break; // ×
            default:
                put = "?";
                break;
            }
        } else if (c >= 0x80) {
            // Windows-1251.
            switch (c) {
            case 0xCA:
            case 0xEA:
                put = "k";
                break;
            case 0xCD:
            case 0xED:
                put = "n";
                break;
            case 0xCC:
            case 0xEC:
                put = "m";
                break;
            case 0xC2:
            case 0xE2:
                put = "v";
                break;
            case 0xD7:
            case 0xF7:
                put = "ch";
                break;
            case 0xD5:
            case 0xF5:
                put = "x";
                break;
            case 0xD2:
            case 0xF2:
                put = "t";
                break;
            default:
                put = "?";
                break;
            }
        } else if (c == ' ' || (dropDash && c == '-')) {
            continue;
        } else {
            if (c >= 'A' && c <= 'Z')
                c = c - 'A' + 'a';
            if (c == '*')
                c = 'x';
            if (c == ',')
                c = '.';
            one[0] = (char)c;
            put = one;
        }
        for (; *put && n < size - 1; ++put)
            out[n++] = *put;
    }
    out[n] = 0;
}

// A material name folded: as Fold, and a Latin h for the look-alike Н
// (2000HM), a leading dash optional (mix 2 is "-2").
void FoldMaterial(const char* in, char* out, int size) {
    Fold(in, out, size, 0);
    for (char* p = out; *p; ++p)
        if (*p == 'h' && !(p > out && p[-1] == 'c'))
            *p = 'n';
    if (out[0] == '-')
        memmove(out, out + 1, strlen(out));
}

// The number at the start of `text` (after `skip` characters), a point or
// a comma as the decimal sign; `end` gets what follows. 0 when there is no
// number.
int ParseNumber(const char* text, double* value, const char** end) {
    char buffer[32];
    int n = 0;
    const char* p = text;
    while (*p && n < 31 && ((*p >= '0' && *p <= '9') || *p == '.' || *p == ',')) {
        buffer[n++] = *p == ',' ? '.' : *p;
        ++p;
    }
    buffer[n] = 0;
    if (n == 0)
        return 0;
    char* stop = 0;
    *value = strtod(buffer, &stop);
    if (stop != buffer + n)
        return 0;
    *end = p;
    return 1;
}

// What a wire SPEC asks for: its family and number (the copper diameter or
// the AWG number); 0 when it is no SPEC at all.
int ParseWireSpec(const char* spec, int* family, double* number) {
    char folded[48];
    Fold(spec, folded, sizeof folded, 0);
    const char* rest = 0;
    if (strncmp(folded, "awg", 3) == 0) {
        if (!ParseNumber(folded + 3, number, &rest))
            return 0;
        if (*rest == 0 || strcmp(rest, "/single") == 0 || strcmp(rest, "/s") == 0)
            *family = kWireAwgSingle;
        else if (strcmp(rest, "/heavy") == 0 || strcmp(rest, "/h") == 0)
            *family = kWireAwgHeavy;
        else
            return 0;
        return 1;
    }
    if (!ParseNumber(folded, number, &rest))
        return 0;
    if (*rest == 0 || strcmp(rest, "/1") == 0)
        *family = kWireMetric1;
    else if (strcmp(rest, "/2") == 0)
        *family = kWireMetric2;
    else
        return 0;
    return 1;
}

// The number a family's entries are named by.
double WireNumber(const WireEntry* wire) {
    if (wire->family == kWireAwgSingle || wire->family == kWireAwgHeavy)
        return atof(wire->name + 3);
    return wire->copper;
}

} // namespace

int WireCount(int family) {
    if (family < 0 || family >= kWireFamilyCount)
        return 0;
    return kWireFamilyStart[family + 1] - kWireFamilyStart[family];
}

const WireEntry* WireAt(int family, int index) {
    if (index < 0 || index >= WireCount(family))
        return nullptr;
    return &kWireTable[kWireFamilyStart[family] + index];
}

const WireEntry* FindWire(const char* spec) {
    int family = 0;
    double number = 0;
    if (!spec || !ParseWireSpec(spec, &family, &number))
        return nullptr;
    for (int i = 0; i < WireCount(family); ++i) {
        const WireEntry* wire = WireAt(family, i);
        if (fabs(WireNumber(wire) - number) < 1e-9)
            return wire;
    }
    return nullptr;
}

static const char* const kWireFamilyNames[kWireFamilyCount] = {"iec-grade1", "iec-grade2",
                                                               "awg-single", "awg-heavy"};

const char* WireFamilyName(int family) {
    return family >= 0 && family < kWireFamilyCount ? kWireFamilyNames[family] : nullptr;
}

int FindWireFamily(const char* name) {
    for (int f = 0; name && f < kWireFamilyCount; ++f)
        if (strcmp(name, kWireFamilyNames[f]) == 0)
            return f;
    return -1;
}

int NearestWires(int family, double overall, const WireEntry** below, const WireEntry** above) {
    *below = nullptr;
    *above = nullptr;
    for (int i = 0; i < WireCount(family); ++i) {
        const WireEntry* wire = WireAt(family, i);
        if (wire->overall <= overall)
            *below = wire;
        else if (!*above)
            *above = wire;
    }
    return (*below != nullptr) + (*above != nullptr);
}

int NearestWireNames(const char* spec, const WireEntry** out, int max) {
    int family = 0;
    double number = 0;
    if (!spec || max <= 0)
        return 0;
    if (!ParseWireSpec(spec, &family, &number)) {
        // A suffix not known: the number alone, metric or AWG.
        char folded[48];
        const char* rest = 0;
        Fold(spec, folded, sizeof folded, 0);
        int awg = strncmp(folded, "awg", 3) == 0;
        if (!ParseNumber(folded + (awg ? 3 : 0), &number, &rest))
            return 0;
        family = awg ? kWireAwgSingle : kWireMetric1;
    }
    int found = 0;
    int count = WireCount(family);
    // The `max` nearest by their number, nearest first (a short insertion
    // into `out`; the families hold under a hundred entries).
    for (int i = 0; i < count; ++i) {
        const WireEntry* wire = WireAt(family, i);
        double distance = fabs(WireNumber(wire) - number);
        int at = found;
        while (at > 0 && fabs(WireNumber(out[at - 1]) - number) > distance)
            --at;
        if (at >= max)
            continue;
        int last = found < max ? found : max - 1;
        for (int k = last; k > at; --k)
            out[k] = out[k - 1];
        out[at] = wire;
        if (found < max)
            ++found;
    }
    return found;
}

int RingCount() {
    return kRingTotal;
}

const RingSize* RingAt(int index) {
    if (index < 0 || index >= kRingTotal)
        return nullptr;
    return &kRingTable[index];
}

const RingSize* FindRing(const char* name) {
    if (!name)
        return nullptr;
    char want[48];
    Fold(name, want, sizeof want, 1);
    for (int i = 0; i < kRingTotal; ++i) {
        char have[48];
        Fold(kRingTable[i].name, have, sizeof have, 1);
        if (strcmp(have, want) == 0)
            return &kRingTable[i];
    }
    return nullptr;
}

int MaterialCount() {
    return kMaterialTotal;
}

const RingMaterial* MaterialAt(int index) {
    if (index < 0 || index >= kMaterialTotal)
        return nullptr;
    return &kMaterialTable[index];
}

const RingMaterial* FindMaterial(const char* name) {
    if (!name)
        return nullptr;
    char want[48];
    FoldMaterial(name, want, sizeof want);
    if (!want[0])
        return nullptr;
    for (int i = 0; i < kMaterialTotal; ++i) {
        char have[48];
        FoldMaterial(kMaterialTable[i].name, have, sizeof have);
        if (strcmp(have, want) == 0)
            return &kMaterialTable[i];
    }
    return nullptr;
}

const RingMaterial* FindRingMaterial(const RingSize* ring, const char* name) {
    const RingMaterial* material = FindMaterial(name);
    if (!ring || !material || material->series != ring->series)
        return nullptr;
    return material;
}

int RingIndex(const RingSize* ring) {
    if (!ring || ring < kRingTable || ring >= kRingTable + kRingTotal)
        return -1;
    return (int)(ring - kRingTable);
}

int MaterialIndex(const RingMaterial* material) {
    if (!material || material < kMaterialTable || material >= kMaterialTable + kMaterialTotal)
        return -1;
    return (int)(material - kMaterialTable);
}

int RingAlFigureCount() {
    return kAlTotal;
}

const RingAlFigure* RingAlFigureAt(int index) {
    if (index < 0 || index >= kAlTotal)
        return nullptr;
    return &kRingAlTable[index];
}

int RingAl(const RingSize* ring, const RingMaterial* material, double* alMin, double* alMax) {
    int r = RingIndex(ring);
    int m = MaterialIndex(material);
    int count = 0;
    *alMin = 0;
    *alMax = 0;
    for (int i = 0; r >= 0 && m >= 0 && i < kAlTotal; ++i) {
        const RingAlFigure* figure = &kRingAlTable[i];
        if (figure->ring != r || figure->material != m)
            continue;
        if (count == 0 || figure->al < *alMin)
            *alMin = figure->al;
        if (count == 0 || figure->al > *alMax)
            *alMax = figure->al;
        ++count;
    }
    return count;
}
