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
    const char* name;   // the name kavrel-calc takes and prints: "0.5", "0.5/2", "awg24", "awg24/heavy"
    int family;         // WireFamily
    double copper;      // nominal copper (bare) diameter
    double overall;     // nominal overall diameter over the enamel
    double ohmPerM;     // DC resistance per metre at 20 C
    const char* source; // where the row's figures were published
};

// The wires of one family, in ascending copper diameter (0 and nullptr for a
// family or an index outside the table).
int WireCount(int family);
const WireEntry* WireAt(int family, int index);

// The wire a kavrel-calc SPEC names ("0.5", "0.5/1", "0.5/2", "awg24",
// "awg24/heavy"; case does not matter), or nullptr.
const WireEntry* FindWire(const char* spec);
