// Wire and toroid cores that can be bought: enamelled round copper wire by
// its nominal copper diameter (IEC 60317, grades 1 and 2) and by AWG (single
// and heavy build), standard rings (the Russian К series, the T- iron-powder
// and FT- ferrite sizes) and their materials, each row with the published
// source it was typed from. The dimension dialog, kavrel-calc and the help's
// tables all read these tables; the calculations keep taking plain numbers.
// Portable: no Windows header. Lengths in mm, resistance in ohm per metre at
// 20 C, A_L in nH per turn squared.
#pragma once

// The wire families, in the order the lists show them.
enum WireFamily {
    kWireMetric1,   // IEC 60317 grade 1 overall diameter
    kWireMetric2,   // IEC 60317 grade 2 overall diameter
    kWireAwgSingle, // AWG, single build
    kWireAwgHeavy,  // AWG, heavy build
    kWireFamilyCount
};

struct WireEntry {
    const char*
        name;       // the name kavrel-calc takes and prints: "0.5", "0.5/2", "awg24", "awg24/heavy"
    int family;     // WireFamily
    double copper;  // nominal copper (bare) diameter
    double overall; // nominal overall diameter over the enamel
    double ohmPerM; // DC resistance per metre at 20 C
    const char* source; // where the row's figures were published
};

// The wires of one family, in ascending copper diameter (0 and nullptr for a
// family or an index outside the table).
int WireCount(int family);
const WireEntry* WireAt(int family, int index);

// A family's Latin name, as kavrel-calc --wires and the settings file write
// it ("iec-grade1", "iec-grade2", "awg-single", "awg-heavy"; nullptr outside
// the table), and the family of such a name (exact), -1 for any other text.
const char* WireFamilyName(int family);
int FindWireFamily(const char* name);

// The wire a kavrel-calc SPEC names ("0.5", "0.5/1", "0.5/2", "awg24",
// "awg24/heavy"; case does not matter), or nullptr.
const WireEntry* FindWire(const char* spec);

// ---- Toroid rings and their materials ----

// The ring series: which materials each takes.
enum RingSeries {
    kRingK,  // Russian К D×d×h rings, of the Russian ferrite grades
    kRingT,  // T- iron-powder rings, of the iron-powder mixes
    kRingFT, // FT- ferrite rings, of the ferrite mixes 43, 61, 77 ...
    kRingSeriesCount
};

struct RingSize {
    const char* name; // as listed and as kavrel-calc takes it, Latin: "K20x12x6", "T-50", "FT-50"
    const char*
        label; // as the lists show it (UTF-8 in the table's source, CP1251 at run time): "К20×12×6"
    int series;     // RingSeries
    double D, d, h; // outer diameter, inner diameter, height
    const char* source;
};

struct RingMaterial {
    const char* name;  // Latin, as kavrel-calc takes it: "2000NM", "-2", "43"
    const char* label; // as the lists show it: "2000НМ", "-2", "43"
    int series;        // RingSeries: the rings it comes on
    double mu;         // nominal initial permeability (0: not published, a gap)
    const char* source;
};

int RingCount();
const RingSize* RingAt(int index);
// A ring by its name or label (Latin or Cyrillic К, "x" or "×"), or nullptr.
const RingSize* FindRing(const char* name);

int MaterialCount();
const RingMaterial* MaterialAt(int index);
const RingMaterial* FindMaterial(const char* name);

// The maker's published A_L of `ring` in `material`: returns how many
// published figures there are (0: none) and their least and greatest.
int RingAl(const RingSize* ring, const RingMaterial* material, double* alMin, double* alMax);

// ---- Further look-ups (beside the ones above) ----

// Every entry has its copper, overall diameter and resistance above zero: a
// size whose overall diameter was not published is not in the table (the
// help lists it as a gap). A К ring's label writes its times signs as a
// Latin x ("К20x12x6"): Windows-1251 has no sign ×.

// The entries of `family` nearest to overall diameter `overall`: the
// greatest at or below it and the least above it (nullptr where there is
// none). Returns how many of the two were found.
int NearestWires(int family, double overall, const WireEntry** below, const WireEntry** above);

// For a name that is no wire of the table: up to `max` entries whose copper diameter
// (or AWG number) is nearest to the number in `spec`, nearest first, into
// `out`; returns how many (0 when the name holds no number).
int NearestWireNames(const char* spec, const WireEntry** out, int max);

// One published A_L figure: the ring and material (indices of RingAt and
// MaterialAt), the figure and where it was published.
struct RingAlFigure {
    int ring;
    int material;
    double al; // nH per turn squared
    const char* source;
};
int RingAlFigureCount();
const RingAlFigure* RingAlFigureAt(int index);

// The indices of a ring and of a material in their tables (-1: not theirs).
int RingIndex(const RingSize* ring);
int MaterialIndex(const RingMaterial* material);

// A material by name that is made on `ring`'s series (the same names occur
// once, so this is FindMaterial with the series checked), or nullptr.
const RingMaterial* FindRingMaterial(const RingSize* ring, const char* name);
