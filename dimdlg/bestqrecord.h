// The last highest-Q search of the dimension dialog: its request and its
// result, kept for the picture's view of the search (app/freqplot.h), as
// LastFrequencyCoil is kept for its view of the coil at frequency. The
// calculation that runs the search sets them; every other calculation that
// reaches its routine clears LastCalculationHasBestQ.
#pragma once

#include "calc/bestq.h"

extern BestQRequest LastBestQRequest;
extern BestQResult LastBestQResult;
extern bool LastCalculationHasBestQ;
