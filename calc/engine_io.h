// The calculation engine's only way out of the portable core. The routines
// append their result lines, write the status bar, load resource-library
// strings and ask for the current selection through these calls and nothing
// else; they read no window, so the engine needs no window system. The calls
// go through a small record of functions that the side running the engine
// installs: the Windows shell over the real windows (dimdlg/engine_io_win),
// the native tests and kavrel-calc over memory (calc/native_io/). Nothing
// here refers to either side, so the engine links without them.
// Every text is a zero-terminated CP1251 string.
#pragma once

// The dimension dialog's window, opaque here; the routines take it for the
// shape of their calls and never use it.
typedef struct EngineDialogTag* EngineDialog;

struct EngineOutput {
    void (*appendLine)(const char* text);
    void (*setStatusText)(int part, const char* text);
    void (*loadString)(int id, char* buffer, int size);
    int (*coilForm)(void); // Data.Point1
    int (*option)(void);   // Data.Point2
};

// Makes `output` the record the calls below go through (it must stay alive);
// before any is installed the calls do nothing and give empty texts and 0.
void InstallEngineOutput(const EngineOutput* output);

// Appends one line (no line end in `text`) to the results log.
void EngineAppendLine(const char* text);

// Sets the text of status bar part 0 or part 1.
void EngineSetStatusText(int part, const char* text);

// Copies resource-library string `id` into `buffer` of `size` bytes (cut to
// fit, always terminated); an empty text when the string is missing.
void EngineLoadString(int id, char* buffer, int size);

// The current selection of the shell: Data.Point1 (coil-form radio id) and
// Data.Point2 (the dimension dialog's option).
int EngineCoilForm(void);
int EngineOption(void);
