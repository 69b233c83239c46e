// kavrel-calc's highest-Q search (calc/bestq.h): its options, their checks,
// and the run that prints the search's block, its figures for --vars and
// every wire's design as CSV for --all, in place of the classic
// calculation.
#pragma once

// When argv[*i] is one of the search's options (--best-q, --family,
// --max-length, --srf-ratio, --all), takes it and its value (advancing *i)
// and returns 1, with *status 2 after a bad value (the message printed);
// else returns 0.
int ParseBestQOption(int argc, char** argv, int* i, int* status);

// After all arguments: 2 (the message printed) when the search's options
// lack what they need (--best-q needs --precise and --freq and takes neither
// --copper nor --sweep; the others need --best-q), else 0.
int CheckBestQUsage(int precise, double freq, double copper, int sweep);

// Whether --best-q was given.
int BestQRequested();

// The search for the selection (mode 0, form 112 option 0 or 113) from the
// field texts given (`text`, indexed by Variables field: Induct and d are
// needed) at `freq` MHz: prints the block, then with `vars` the Variables
// fields as the rows take the best design and best.NAME=VALUE, then with
// --all the CSV. Returns the exit status: 0 a design found, 2 bad usage, 3
// an input refused, 4 none keeps the limits (the line says why).
int RunBestQ(int mode, int form, int option, const char* const* text, double freq, int vars);

// The lines of --help that describe the search's options.
void PrintBestQUsage();
