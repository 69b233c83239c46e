// The engine's output over the real windows (results log, status bar,
// Kavrel.dll's strings, the selection in Data), installed by the dispatch
// before it runs a routine.
#pragma once

void InstallWindowEngineOutput();
