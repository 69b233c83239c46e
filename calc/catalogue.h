// The catalogue of Kavrel's calculations: every fact about a coil form, a
// calculation mode and an option lives here once, and the engine, the
// dimension dialog, the main dialog, the settings check and kavrel-calc all
// read it. Portable (no window system): control ids appear only as the
// numbers of the dialog templates they name; the windows translate them to
// entries at their edge (FindCalcEntry, FindCoilForm).
//
// Two kinds of entry:
//  - a coil form (CoilForm): one per calculation mode and coil-form radio of
//    the main dialog. It holds what the main dialog shows for it (picture;
//    in mode 2 the circuit calculation's fields, captions and function),
//    the dimension dialog's layout at opening (size and moves, the look,
//    label and value of each of the seven rows, the option group's texts or
//    the standard-core list), what the settings file may hold as Point2 for
//    it, and what follows the routine (the turn count line); also the
//    radio's caption in the mode (a radio without a form in a mode is
//    hidden there).
//  - a calculation (CalcEntry): one per mode, coil form and option. It holds
//    the routine and its step-by-step reference, the precise model of the
//    block that may follow its classic lines, the inputs (row, Variables
//    field, label and unit strings, whether the dialog refuses them empty or
//    zero), the two-field check, the fixed b, the dispatch road (the order in
//    which the dimension dialog checks, reads, logs and calls), the tail of
//    the parameter block, and for an option how the dialog shows the rows
//    and the picture when the option is chosen.
//
// Adding a calculation (a new option of a form, or a form in a mode that has
// none yet), step by step:
//  1. Write the routine (and, for a search, its stepwise reference) in the
//     routine's own file of calc/ and declare it in that file's header; the
//     routine reads its inputs from Variables and writes its result lines
//     through calc/engine_io.h only.
//  2. In catalogue.cpp, write its inputs table (kXxxIn: row 0 is the main
//     dialog's field 121, rows 1..7 the dimension dialog's rows, each with
//     its field, label and unit strings and whether it must not be empty or
//     zero) and its road (kXxxRoad: header, reads, the parameter block up to
//     the last control it echoes, fixed b, check, call, in the order the
//     dialog does them).
//  3. Add its line to kCalcTable: mode, coil-form radio, option, the
//     routine (ROUTINE or SEARCH, which also names the stepwise reference),
//     its precise model (the PreciseModel of calc/precise.h whose figures
//     the block of "Уточнённый расчёт" shows after the classic lines, or
//     kPreciseNone for a calculation whose classic figure is already the
//     exact one or the maker's data; a new model is one more PreciseModel
//     value with its branch in ComputePrecise and its caption string),
//     check, fixed b, the tables of step 2, the control the echo leaves out
//     and the tail of the parameter block. For an option, give its view (the
//     rows it relabels, refills, shows or hides when its radio is chosen, and
//     its picture) and, on row 2 of a spiral, the inner-diameter factor.
//  4. In kCoilForms, let its form know the option: raise the option count
//     (radios 123, 124, 125 in order; the group texts are the box caption
//     and one text per radio). For a new form, add the form's line: radio
//     caption, kavrel-calc's name, picture, turn count line, layout amounts
//     and the seven rows at opening.
//  5. New texts go into kavreldll/strings.inc, one line each with its id,
//     its name, its Russian and its English text (and kLastStringId in
//     kavreldll/texts.h); the tables above name them (kStrXxx).
// Nothing else changes: the dispatch, the dialog's layout and options, the
// settings check, the main dialog's pictures and captions, the precise block
// (in the dialog and in kavrel-calc --precise) and kavrel-calc (its
// listings, checks and defaults) follow the entries, and
// calc/tests/catalogue_test.cpp checks that the new entries hold together.
#pragma once
#include "calc/engine_io.h"
#include "calc/precise.h"

typedef void (*CalcRoutine)(EngineDialog dialog);

// The twelve fields of Variables in record order (routines.h gives the
// field's address and name).
enum VariableIndex {
    kVarInduct,
    kVarCapacity,
    kVarFreq,
    kVarD,
    kVarL,
    kVarW,
    kVarDw,
    kVarH,
    kVarB,
    kVarDk,
    kVarN,
    kVarAux,
    kVariableCount
};
enum { kNoField = -1 };

// The check that compares two fields after the rows are read.
enum CalcCheck {
    kCheckNone = 0,
    kCheckPitch = 1,    // fails when h < dw (pitch message, focus row 3)
    kCheckDiameters = 2 // fails unless d > dk (check message, focus row 2)
};

// One input of a calculation: dialog row (1..7, 0 = the main dialog's
// field 121), the Variables field it is read into, the row's label string,
// the string after its value (0 = none) and whether the dialog refuses it
// empty or zero (the rows up to the validation bound).
struct CalcInput {
    int row;
    int field;
    int labelId;
    int unitId;
    int checked;
};

// One step of the dispatch road: what the dimension dialog's OK does after
// the rows are accepted, in order.
enum RoadOp {
    kRoadEnd,
    kRoadRead,   // row `arg` into `field`, or into the row's input field (kNoField)
    kRoadHeader, // open the result block (numbered header)
    kRoadBlock,  // the parameter block: controls 102 up to `arg`
    kRoadFixedB, // b = 1.0 (the entry's fixedB)
    kRoadCheck,  // the entry's two-field check; a failure ends the road
    kRoadCall    // the entry's routine
};
struct RoadStep {
    int op;
    int arg;
    int field;
};

// How the dimension dialog shows a row when an option is chosen: the label
// and unit strings it gets (0: left as it is), the field it shows (kNoField:
// the value is left as it is) and whether it is shown or hidden.
enum RowShow { kRowKept = 0, kRowShown = 'S', kRowHidden = 'H' };
struct OptionRow {
    int row;
    int labelId;
    int unitId;
    int field;
    int show;
};

// What follows the routine's own lines in mode 0 (the form decides).
enum TurnCountLine {
    kNoTurnLine = 0,   // nothing
    kTurnLine = 1,     // string 2004 with w to 1 place, status bar parts written
    kTurnLineBlank = 2 // the status bar is blanked
};

// The end of the parameter block after the rows.
enum { kTailNone = 0, kTailBreak = -1 }; // else a string id followed by a line end

struct CalcEntry {
    int mode;             // 0 winding design, 1 inductance
    int point1;           // coil-form radio id 111..119
    int point2;           // option; kAnyOption: the form has none; kAnyCore: any of its cores
    const char* name;     // the routine's name, e.g. "CalcCloseWoundTurns"
    CalcRoutine routine;  // the fast routine the program runs
    CalcRoutine stepwise; // the literal step-by-step search (same as routine when no search)
    int precise;          // PreciseModel of the block after the classic lines (kPreciseNone: none)
    int check;            // CalcCheck
    int fixedB;           // 1 when the dialog stores b = 1.0 before the call (toroid without core)
    const CalcInput* inputs;
    int inputCount;
    // The dimension dialog's side.
    const RoadStep* road;        // ends with kRoadEnd
    int echoSkip;                // a control the parameter block leaves out (0: none)
    int echoTail;                // kTailNone, kTailBreak or a string id (echoed into 32 bytes)
    const OptionRow* optionRows; // the option's view (0: none)
    int optionRowCount;
    const char* picture;   // the option's picture (0: unchanged)
    double innerFromOuter; // row 2 proposes this times row 1 on focus (0: no proposal)
};

enum { kAnyOption = -1, kAnyCore = -2 };

extern const CalcEntry kCalcTable[];
extern const int kCalcTableSize;

// ---- Coil forms ----

// A row of the dimension dialog at opening.
enum RowLook {
    kShown = 'S',      // label, edit and unit as in the template (shown)
    kUnitHidden = 'u', // shown, but without its unit label
    kHidden = 'H',     // label, edit and unit label hidden
    kEditsHidden = 'x' // label and edit hidden, unit label left shown
};
struct FormRow {
    int labelId; // 0: label left as it is
    int field;   // shown value; kNoField: edit left as it is
    int look;    // RowLook
};

// The dialog's size and moves at opening, in pixels of the dialog's outer
// rectangle and client coordinates.
struct FormLayout {
    int widen;                 // when not 0: only widened by this much, nothing moved
    int height;                // change of the dialog's outer height
    int frame;                 // change of frame 101's height (moved to 10, 5)
    int okTop;                 // y of button 1 (x is always 75)
    int boxX, boxY, boxHeight; // group box 122 (boxX 0: not moved)
    int multilayerGroup;       // 145 to (15, 105), radios 123, 124 to (30, 130), (30, 155)
};

// A standard-core radio of the pot core's list (radios 128.. in order).
struct CoreOption {
    int radio;    // 128 own dimensions, 129.. the standard cores
    int nameId;   // its caption, also echoed by the routine after string 2048
    int valuesId; // the seven row values "v1;...;v7;" (0: own dimensions)
    int row2Edit; // 1 when row 2 stays editable with this core
};

// The circuit calculation of a mode-2 radio: which fields the main dialog's
// edits 121 and 124 show, the captions of the button and of the labels, and
// which export of Kavrel.dll computes which field.
struct CircuitForm {
    int field121, field124;
    int button104, label120, unit122, label123, unit125;
    int function;      // 1 Contur1, 2 Contur2
    int fieldsSwapped; // 1: the function takes field 124 first, field 121 second
    int result;        // the field the result goes into
    int resultUnit;    // string after the result
};

struct CoilForm {
    int mode;            // 0, 1, 2
    int radio;           // 111..119
    int captionId;       // the radio's caption in this mode
    const char* name;    // its name in kavrel-calc's help (modes 0 and 1)
    const char* picture; // the main dialog's picture for the form (0: none)
    int turnLine;        // TurnCountLine
    FormLayout layout;
    FormRow rows[7];
    int groupTexts[5];       // box 122 and radios 123, 124, 125 (0: not shown), and the
                             // caption of a fourth option (the ferrite ring's in mode 0)
    int showSeparator;       // control 145 shown
    int optionCount;         // options of the group (radios 123..), 0: none
    const CoreOption* cores; // the standard-core list (0: none)
    int coreCount;
    const CircuitForm* circuit; // mode 2 only
    int suggestsInner;          // row 2 proposes an inner diameter on focus (per option)
    int checksOwnDimensions;    // without a list of its own, radio 128 is checked at opening
};

extern const CoilForm kCoilForms[];
extern const int kCoilFormCount;

// The form of a mode and radio, or 0 (mode 2 has three forms).
const CoilForm* FindCoilForm(int mode, int radio);
// The core option of a radio of the form's list, or 0.
const CoreOption* FindCoreOption(const CoilForm* form, int radio);
// Whether the settings file may hold `point2` for the form: 0 always; an
// option of its group; a radio of its core list.
int OptionBelongsToForm(const CoilForm* form, int point2);
// The option a form starts with when none is given (its list's first radio,
// else 0).
int DefaultOption(const CoilForm* form);

// The entry for a selection, or 0 when that selection has no calculation
// (mode 1 multilayer and pot core, an option that does not belong to the
// form, a mode other than 0 and 1). Forms without options accept any Point2.
const CalcEntry* FindCalcEntry(int mode, int point1, int point2);
CalcRoutine FindCalcRoutine(int mode, int point1, int point2);
// The two-field check of the selection (kCheckNone when it has none).
int CalcFieldCheck(int mode, int point1, int point2);
// The input of an entry read from dialog row `row`, or 0.
const CalcInput* FindCalcInput(const CalcEntry* entry, int row);
