// The last highest-Q search of the dimension dialog (dimdlg/bestqrecord.h).
#include "dimdlg/bestqrecord.h"

BestQRequest LastBestQRequest;
BestQResult LastBestQResult;
bool LastCalculationHasBestQ = false;
BestQOptionRecord BestQOption = {false, kWireMetric2, 0, kBestQDefaultSrfRatio};
