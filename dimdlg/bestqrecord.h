// The last highest-Q search of the dimension dialog: its request and its
// result, kept for the picture's view of the search (app/freqplot.h), as
// LastFrequencyCoil is kept for its view of the coil at frequency. The
// calculation that runs the search sets them; every other calculation that
// reaches its routine clears LastCalculationHasBestQ.
//
// The option as the dialog last ran it (kept in the settings file while it
// is chosen, app/settings.h): a search that finds a design chooses it with
// its family and limits, and the rows open so at the next opening; OK with
// the rows there and the option unchecked unchooses it. A search without a
// design, and Cancel, leave it as it was.
#pragma once

#include "calc/bestq.h"

extern BestQRequest LastBestQRequest;
extern BestQResult LastBestQResult;
extern bool LastCalculationHasBestQ;

struct BestQOptionRecord {
    bool chosen;
    int family;       // a WireFamily of the drop-down
    double maxLength; // 0: no limit
    double srfRatio;  // at least 1
};
extern BestQOptionRecord BestQOption;
