// The catalogue's entries (see catalogue.h): the calculations with their
// inputs, roads and option views, then the coil forms of the three modes with
// their pictures, layouts, rows, options and circuit data.
#include "calc/catalogue.h"

#include "calc/multilayer.h"
#include "calc/potcore.h"
#include "calc/ringcalc.h"
#include "calc/singlelayer.h"
#include "calc/singleturn.h"
#include "calc/thinfilm.h"
#include "calc/toroid.h"
#include "kavreldll/stringids.h"

// Short names of the texts after the values.
enum {
    kMm = kStrMm,
    kUh = kStrMicrohenry,
    kOhm = kStrOhm,
};

// ---- Inputs ----

// The wanted inductance typed into the main dialog's field 121 (mode 0).
#define WANTED                                                                                     \
    { 0, kVarInduct, kStrInductance, kUh, 1 }

static const CalcInput kTurnDiameterIn[] = {WANTED, {1, kVarD, kStrWireDiameterD, kMm, 1}};
static const CalcInput kCloseWoundTurnsIn[] = {
    WANTED, {1, kVarD, kStrDiameterD, kMm, 1}, {2, kVarDw, kStrWireDiameterD, kMm, 1}};
static const CalcInput kCloseWoundWireIn[] = {
    WANTED, {1, kVarD, kStrDiameterD, kMm, 1}, {2, kVarL, kStrLength, kMm, 1}};
static const CalcInput kPitchedIn[] = {WANTED,
                                       {1, kVarD, kStrDiameterD, kMm, 1},
                                       {2, kVarDw, kStrWireDiameterD, kMm, 1},
                                       {3, kVarH, kStrPitchT, kMm, 1}};
static const CalcInput kPolygonPitchedIn[] = {WANTED,
                                              {1, kVarD, kStrDiameterD, kMm, 1},
                                              {2, kVarDw, kStrWireDiameterD, kMm, 1},
                                              {3, kVarH, kStrPitchT, kMm, 1},
                                              {4, kVarN, kStrSidesN, 0, 1}};
static const CalcInput kMultilayerTurnsIn[] = {WANTED,
                                               {1, kVarD, kStrDiameterD, kMm, 1},
                                               {2, kVarL, kStrLength, kMm, 1},
                                               {3, kVarB, kStrThickness, kMm, 1}};
static const CalcInput kMultilayerThicknessIn[] = {WANTED,
                                                   {1, kVarD, kStrDiameterD, kMm, 1},
                                                   {2, kVarL, kStrLength, kMm, 1},
                                                   {3, kVarN, kStrResistance, kOhm, 1}};
static const CalcInput kToroidTurnsIn[] = {WANTED,
                                           {1, kVarD, kStrOuterDiameterD, kMm, 1},
                                           {2, kVarDk, kStrInnerDiameterD, kMm, 1},
                                           {3, kVarH, kStrToroidHeightH, kMm, 1}};
static const CalcInput kRingTurnsIn[] = {WANTED,
                                         {1, kVarD, kStrOuterDiameterD, kMm, 1},
                                         {2, kVarDk, kStrInnerDiameterD, kMm, 1},
                                         {3, kVarH, kStrRingHeightH, kMm, 1},
                                         {4, kVarB, kStrPermeability, 0, 1}};
// The ferrite ring by A_L (row 1, into n) and from a measured coil: the
// dimensions, the turns measured (row 4, into l) and the inductance measured
// with them (row 5, into dw); the wanted inductance may be left empty there.
static const CalcInput kRingAlTurnsIn[] = {WANTED, {1, kVarN, kStrAlRow, kStrAlUnit, 1}};
static const CalcInput kRingMeasuredIn[] = {
    {0, kVarInduct, kStrInductance, kUh, 0}, {1, kVarD, kStrOuterDiameterD, kMm, 1},
    {2, kVarDk, kStrInnerDiameterD, kMm, 1}, {3, kVarH, kStrRingHeightH, kMm, 1},
    {4, kVarL, kStrMeasuredTurns, 0, 1},     {5, kVarDw, kStrMeasuredInductance, kUh, 1}};
static const CalcInput kPotCoreIn[] = {WANTED,
                                       {1, kVarD, kStrOuterDiameterD, kMm, 1},
                                       {2, kVarDk, kStrInnerDiameterD, kMm, 0},
                                       {3, kVarL, kStrPostDiameterD1, kMm, 1},
                                       {4, kVarDw, kStrPostHoleD0, kMm, 1},
                                       {5, kVarH, kStrCoreHeightH, kMm, 1},
                                       {6, kVarB, kStrWindowHeightH, kMm, 1},
                                       {7, kVarN, kStrPermeability, 0, 1}};
static const CalcInput kSpiralTurnsIn[] = {
    WANTED, {1, kVarD, kStrOuterDiameterD, kMm, 1}, {2, kVarDk, kStrInnerDiameterD, kMm, 1}};
static const CalcInput kStripLengthIn[] = {WANTED, {1, kVarB, kStrConductorWidthB, kMm, 1}};

static const CalcInput kTurnInductanceIn[] = {{1, kVarD, kStrDiameterD, kMm, 1},
                                              {2, kVarDw, kStrWireDiameterD, kMm, 0}};
static const CalcInput kCloseWoundIn[] = {{1, kVarD, kStrDiameterD, kMm, 1},
                                          {2, kVarDw, kStrWireDiameterD, kMm, 1},
                                          {3, kVarL, kStrLength, kMm, 0},
                                          {4, kVarW, kStrTurnsN, 0, 0}};
static const CalcInput kPitchedInductanceIn[] = {{1, kVarD, kStrDiameterD, kMm, 1},
                                                 {2, kVarDw, kStrWireDiameterD, kMm, 1},
                                                 {3, kVarH, kStrPitchT, kMm, 1},
                                                 {4, kVarL, kStrLength, kMm, 0},
                                                 {5, kVarW, kStrTurnsN, 0, 0}};
static const CalcInput kPolygonInductanceIn[] = {
    {1, kVarD, kStrDiameterD, kMm, 1}, {2, kVarDw, kStrWireDiameterD, kMm, 1},
    {3, kVarH, kStrPitchT, kMm, 1},    {4, kVarN, kStrSidesN, 0, 1},
    {5, kVarL, kStrLength, kMm, 1},    {6, kVarW, kStrTurnsN, 0, 1}};
static const CalcInput kToroidInductanceIn[] = {{1, kVarD, kStrOuterDiameterD, kMm, 1},
                                                {2, kVarDk, kStrInnerDiameterD, kMm, 1},
                                                {3, kVarH, kStrToroidHeightH, kMm, 1},
                                                {4, kVarW, kStrTurnsN, 0, 0}};
static const CalcInput kRingInductanceIn[] = {{1, kVarD, kStrOuterDiameterD, kMm, 1},
                                              {2, kVarDk, kStrInnerDiameterD, kMm, 1},
                                              {3, kVarH, kStrToroidHeightH, kMm, 1},
                                              {4, kVarW, kStrTurnsN, 0, 0},
                                              {5, kVarB, kStrPermeability, 0, 0}};
static const CalcInput kRingAlInductanceIn[] = {{1, kVarN, kStrAlRow, kStrAlUnit, 1},
                                                {2, kVarW, kStrTurnsN, 0, 0}};
static const CalcInput kSpiral0InductanceIn[] = {{1, kVarD, kStrOuterDiameterD, kMm, 1},
                                                 {2, kVarDk, kStrInnerDiameterD, kMm, 1},
                                                 {3, kVarW, kStrTurnsN, 0, 1}};
static const CalcInput kSpiral1InductanceIn[] = {{1, kVarD, kStrOuterDiameterD, kMm, 1},
                                                 {2, kVarDk, kStrInnerDiameterD, kMm, 0},
                                                 {3, kVarW, kStrTurnsN, 0, 1}};
static const CalcInput kStripInductanceIn[] = {{1, kVarL, kStrStripLength, kMm, 1},
                                               {2, kVarB, kStrConductorWidthB, kMm, 1}};

// ---- Roads ----
// What OK does once the rows are accepted. Row 1 is read into d (the thin-film
// conductor of mode 0 reads it into b); the forms whose header comes first
// open their block before it.

#define RD(row, field)                                                                             \
    { kRoadRead, row, field }
#define R(row)                                                                                     \
    { kRoadRead, row, kNoField }
#define BLOCK(last)                                                                                \
    { kRoadBlock, last, kNoField }
#define HEADER                                                                                     \
    { kRoadHeader, 0, kNoField }
#define FIXED_B                                                                                    \
    { kRoadFixedB, 0, kNoField }
#define CHECK                                                                                      \
    { kRoadCheck, 0, kNoField }
#define CALL                                                                                       \
    { kRoadCall, 0, kNoField }
#define END                                                                                        \
    { kRoadEnd, 0, kNoField }
#define D1 RD(1, kVarD)

static const RoadStep kTurnDiameterRoad[] = {HEADER, D1, BLOCK(104), CALL, END};
static const RoadStep kTurnInductanceRoad[] = {HEADER, D1, BLOCK(107), R(2), CALL, END};
static const RoadStep kCloseWoundTurnsRoad[] = {HEADER, D1, BLOCK(107), R(2), CALL, END};
static const RoadStep kCloseWoundRoad[] = {HEADER, D1, BLOCK(112), R(2), R(3), R(4), CALL, END};
static const RoadStep kPitchedRoad[] = {D1, R(2), R(3), CHECK, HEADER, BLOCK(110), CALL, END};
static const RoadStep kPitchedInductanceRoad[] = {D1,   R(2), R(3),       CHECK, HEADER,
                                                  R(4), R(5), BLOCK(115), CALL,  END};
// The number of sides (row 4) is read after the block, right before the call.
static const RoadStep kPolygonPitchedRoad[] = {D1,         R(2), R(3), CHECK, HEADER,
                                               BLOCK(112), R(4), CALL, END};
static const RoadStep kPolygonInductanceRoad[] = {D1,   R(2), R(3),       CHECK, HEADER, R(4),
                                                  R(5), R(6), BLOCK(118), CALL,  END};
static const RoadStep kMultilayerRoad[] = {HEADER, D1, R(2), BLOCK(110), R(3), CALL, END};
static const RoadStep kToroidInductanceRoad[] = {HEADER,  D1,         R(2), R(3), R(4),
                                                 FIXED_B, BLOCK(112), CALL, END};
static const RoadStep kToroidTurnsRoad[] = {D1,     R(2),       R(3), FIXED_B, CHECK,
                                            HEADER, BLOCK(110), CALL, END};
static const RoadStep kRingInductanceRoad[] = {D1,     R(2),       R(3), R(4), R(5),
                                               HEADER, BLOCK(115), CALL, END};
static const RoadStep kRingTurnsRoad[] = {D1,     R(2),       R(3), R(4), CHECK,
                                          HEADER, BLOCK(112), CALL, END};
static const RoadStep kRingAlTurnsRoad[] = {RD(1, kVarN), HEADER, BLOCK(104), CALL, END};
// The routine itself refuses a ring whose inner diameter is not below the
// outer, with its reason.
static const RoadStep kRingMeasuredRoad[] = {D1,     R(2),       R(3), R(4), R(5),
                                             HEADER, BLOCK(115), CALL, END};
static const RoadStep kRingAlInductanceRoad[] = {RD(1, kVarN), R(2), HEADER, BLOCK(107), CALL, END};
static const RoadStep kSpiral0InductanceRoad[] = {D1, R(2), R(3), HEADER, BLOCK(109), CALL, END};
static const RoadStep kPotCoreRoad[] = {HEADER, D1,   R(2),       R(3), R(4), R(5),
                                        R(6),   R(7), BLOCK(121), CALL, END};
static const RoadStep kSpiral1InductanceRoad[] = {HEADER, D1, R(2), R(3), BLOCK(109), CALL, END};
static const RoadStep kSpiralTurnsRoad[] = {D1, R(2), CHECK, HEADER, BLOCK(107), CALL, END};
static const RoadStep kStripLengthRoad[] = {RD(1, kVarB), HEADER, BLOCK(104), CALL, END};
// Row 1 is read into d as for every form, and again into l.
static const RoadStep kStripInductanceRoad[] = {D1, R(1), R(2), HEADER, BLOCK(107), CALL, END};

#undef RD
#undef R
#undef BLOCK
#undef HEADER
#undef FIXED_B
#undef CHECK
#undef CALL
#undef END
#undef D1

// ---- Option views ----
// What choosing an option does to the rows.

static const OptionRow kWireGivenView[] = {{2, kStrWireDiameterD, 0, kVarDw, kRowKept}};
static const OptionRow kLengthGivenView[] = {{2, kStrLength, 0, kVarL, kRowKept}};
static const OptionRow kThicknessGivenView[] = {{3, kStrThickness, kMm, kVarB, kRowKept}};
static const OptionRow kResistanceGivenView[] = {{3, kStrResistance, kOhm, kVarN, kRowKept}};
static const OptionRow kSpiralView[] = {{1, kStrOuterDiameterD, 0, kVarD, kRowKept},
                                        {2, kStrInnerDiameterD, 0, kVarDk, kRowShown}};
static const OptionRow kStripView[] = {{1, kStrConductorWidthB, 0, kVarB, kRowKept},
                                       {2, kStrStripLength, 0, kNoField, kRowHidden}};

// The ferrite ring: own dimensions and a standard ring show the ring's rows
// (its permeability without a unit), by A_L only A_L (and the turns in mode
// 1), the measured coil the ring's rows, the turns and the inductance.
#define RING_ROW(row, label, unit, field)                                                          \
    { row, label, unit, field, kRowShown }
#define HIDE_ROW(row)                                                                              \
    { row, 0, 0, kNoField, kRowHidden }
static const OptionRow kRingTurnsView[] = {RING_ROW(1, kStrOuterDiameterD, kStrMmUnit, kVarD),
                                           RING_ROW(2, kStrInnerDiameterD, kStrMmUnit, kVarDk),
                                           RING_ROW(3, kStrRingHeightH, kStrMmUnit, kVarH),
                                           RING_ROW(4, kStrPermeability, kStrBlankUnit, kVarB),
                                           HIDE_ROW(5)};
static const OptionRow kRingAlTurnsView[] = {RING_ROW(1, kStrAlRow, kStrAlUnit, kVarN), HIDE_ROW(2),
                                             HIDE_ROW(3), HIDE_ROW(4), HIDE_ROW(5)};
static const OptionRow kRingMeasuredView[] = {
    RING_ROW(1, kStrOuterDiameterD, kStrMmUnit, kVarD),
    RING_ROW(2, kStrInnerDiameterD, kStrMmUnit, kVarDk),
    RING_ROW(3, kStrRingHeightH, kStrMmUnit, kVarH),
    RING_ROW(4, kStrMeasuredTurns, kStrBlankUnit, kVarL),
    RING_ROW(5, kStrMeasuredInductance, kStrMicrohenryUnit, kVarDw)};
static const OptionRow kRingInductanceView[] = {
    RING_ROW(1, kStrOuterDiameterD, kStrMmUnit, kVarD),
    RING_ROW(2, kStrInnerDiameterD, kStrMmUnit, kVarDk),
    RING_ROW(3, kStrToroidHeightH, kStrMmUnit, kVarH),
    RING_ROW(4, kStrTurnsN, kStrBlankUnit, kVarW),
    RING_ROW(5, kStrPermeability, kStrBlankUnit, kVarB)};
static const OptionRow kRingAlInductanceView[] = {RING_ROW(1, kStrAlRow, kStrAlUnit, kVarN),
                                                  RING_ROW(2, kStrTurnsN, kStrBlankUnit, kVarW),
                                                  HIDE_ROW(3), HIDE_ROW(4), HIDE_ROW(5)};
#undef RING_ROW
#undef HIDE_ROW

// ---- Calculations ----

// ROUTINE and SEARCH fill the routine columns of an entry (name, routine,
// stepwise reference): another column of routines for the same calculation
// goes beside them, filled here for every entry at once. The column after
// them names the precise model of the block that follows the classic lines.
#define INPUTS(table) table, (int)(sizeof(table) / sizeof(table[0]))
#define ROUTINE(f) #f, f, f
#define SEARCH(f) #f, f, f##Stepwise
#define VIEW(rows, picture) rows, (int)(sizeof(rows) / sizeof(rows[0])), picture
#define NO_VIEW 0, 0, 0

const CalcEntry kCalcTable[] = {
    // Mode 0: the winding of a wanted inductance.
    {0, 111, kAnyOption, SEARCH(CalcTurnDiameter), kPreciseNone, kCheckNone, 0,
     INPUTS(kTurnDiameterIn), kTurnDiameterRoad, 0, kTailNone, NO_VIEW, 0},
    {0, 112, 0, SEARCH(CalcCloseWoundTurns), kPreciseSingleLayer, kCheckNone, 0,
     INPUTS(kCloseWoundTurnsIn), kCloseWoundTurnsRoad, 0, kTailNone, VIEW(kWireGivenView, 0), 0},
    {0, 112, 1, SEARCH(CalcCloseWoundWire), kPreciseSingleLayer, kCheckNone, 0,
     INPUTS(kCloseWoundWireIn), kCloseWoundTurnsRoad, 0, kTailNone, VIEW(kLengthGivenView, 0), 0},
    {0, 113, kAnyOption, SEARCH(CalcPitchedTurns), kPreciseSingleLayer, kCheckPitch, 0,
     INPUTS(kPitchedIn), kPitchedRoad, 0, kTailNone, NO_VIEW, 0},
    {0, 114, kAnyOption, SEARCH(CalcPitchedTurns), kPreciseSingleLayer, kCheckPitch, 0,
     INPUTS(kPolygonPitchedIn), kPolygonPitchedRoad, 0, kTailNone, NO_VIEW, 0},
    {0, 115, 0, ROUTINE(CalcMultilayerTurns), kPreciseMultilayer, kCheckNone, 0,
     INPUTS(kMultilayerTurnsIn), kMultilayerRoad, 0, kTailNone, VIEW(kThicknessGivenView, 0), 0},
    {0, 115, 1, SEARCH(CalcMultilayerThickness), kPreciseMultilayer, kCheckNone, 0,
     INPUTS(kMultilayerThicknessIn), kMultilayerRoad, 0, kTailNone, VIEW(kResistanceGivenView, 0),
     0},
    {0, 116, kAnyOption, ROUTINE(CalcToroidTurns), kPreciseToroid, kCheckDiameters, 1,
     INPUTS(kToroidTurnsIn), kToroidTurnsRoad, 0, kTailNone, NO_VIEW, 0},
    // The ferrite ring: own dimensions, a standard ring, by A_L, from a
    // measured coil.
    {0, 117, 0, ROUTINE(CalcToroidTurns), kPreciseToroid, kCheckDiameters, 0, INPUTS(kRingTurnsIn),
     kRingTurnsRoad, 0, kTailBreak, VIEW(kRingTurnsView, 0), 0},
    {0, 117, 1, ROUTINE(CalcStandardRingTurns), kPreciseToroid, kCheckDiameters, 0,
     INPUTS(kRingTurnsIn), kRingTurnsRoad, 0, kTailBreak, VIEW(kRingTurnsView, 0), 0},
    {0, 117, 2, ROUTINE(CalcAlTurns), kPreciseNone, kCheckNone, 0, INPUTS(kRingAlTurnsIn),
     kRingAlTurnsRoad, 0, kTailBreak, VIEW(kRingAlTurnsView, 0), 0},
    {0, 117, 3, ROUTINE(CalcMeasuredRing), kPreciseNone, kCheckNone, 0, INPUTS(kRingMeasuredIn),
     kRingMeasuredRoad, 0, kTailBreak, VIEW(kRingMeasuredView, 0), 0},
    {0, 118, kAnyCore, ROUTINE(CalcPotCoreTurns), kPreciseNone, kCheckNone, 0, INPUTS(kPotCoreIn),
     kPotCoreRoad, 0, kTailBreak, NO_VIEW, 0},
    {0, 119, 0, ROUTINE(CalcSpiral0Turns), kPreciseSpiral, kCheckDiameters, 0,
     INPUTS(kSpiralTurnsIn), kSpiralTurnsRoad, 0, kStrSpiral1Echo, VIEW(kSpiralView, "COIL81"),
     0.362},
    {0, 119, 1, ROUTINE(CalcSpiral1Turns), kPreciseSpiral, kCheckDiameters, 0,
     INPUTS(kSpiralTurnsIn), kSpiralTurnsRoad, 0, kStrSpiral2Echo, VIEW(kSpiralView, "COIL82"),
     0.4},
    {0, 119, 2, SEARCH(CalcStripLength), kPreciseStrip, kCheckNone, 0, INPUTS(kStripLengthIn),
     kStripLengthRoad, 0, kStrThinFilmConductor, VIEW(kStripView, "COIL83"), 0},
    // Mode 1: the inductance of a given winding (115..119 name other forms).
    {1, 111, kAnyOption, ROUTINE(CalcTurnInductance), kPreciseNone, kCheckNone, 0,
     INPUTS(kTurnInductanceIn), kTurnInductanceRoad, 0, kTailNone, NO_VIEW, 0},
    {1, 112, kAnyOption, ROUTINE(CalcSingleLayerInductance), kPreciseSingleLayer, kCheckNone, 0,
     INPUTS(kCloseWoundIn), kCloseWoundRoad, 0, kTailNone, NO_VIEW, 0},
    {1, 113, kAnyOption, ROUTINE(CalcSingleLayerInductance), kPreciseSingleLayer, kCheckPitch, 0,
     INPUTS(kPitchedInductanceIn), kPitchedInductanceRoad, 0, kTailNone, NO_VIEW, 0},
    {1, 114, kAnyOption, ROUTINE(CalcSingleLayerInductance), kPreciseSingleLayer, kCheckPitch, 0,
     INPUTS(kPolygonInductanceIn), kPolygonInductanceRoad, 0, kTailNone, NO_VIEW, 0},
    {1, 115, kAnyOption, ROUTINE(CalcToroidInductance), kPreciseToroid, kCheckNone, 1,
     INPUTS(kToroidInductanceIn), kToroidInductanceRoad, 0, kTailNone, NO_VIEW, 0},
    // The ferrite ring's row 4 (turns) shows no unit, and its echo leaves it out.
    {1, 116, 0, ROUTINE(CalcToroidInductance), kPreciseToroid, kCheckNone, 0,
     INPUTS(kRingInductanceIn), kRingInductanceRoad, 113, kTailNone, VIEW(kRingInductanceView, 0),
     0},
    {1, 116, 1, ROUTINE(CalcStandardRingInductance), kPreciseToroid, kCheckNone, 0,
     INPUTS(kRingInductanceIn), kRingInductanceRoad, 113, kTailNone, VIEW(kRingInductanceView, 0),
     0},
    {1, 116, 2, ROUTINE(CalcAlInductance), kPreciseNone, kCheckNone, 0, INPUTS(kRingAlInductanceIn),
     kRingAlInductanceRoad, 0, kTailNone, VIEW(kRingAlInductanceView, 0), 0},
    {1, 117, kAnyOption, ROUTINE(CalcSpiral0Inductance), kPreciseSpiral, kCheckNone, 0,
     INPUTS(kSpiral0InductanceIn), kSpiral0InductanceRoad, 0, kTailBreak, NO_VIEW, 0},
    {1, 118, kAnyOption, ROUTINE(CalcSpiral1Inductance), kPreciseSpiral, kCheckNone, 0,
     INPUTS(kSpiral1InductanceIn), kSpiral1InductanceRoad, 0, kTailBreak, NO_VIEW, 0},
    {1, 119, kAnyOption, ROUTINE(CalcStripInductance), kPreciseStrip, kCheckNone, 0,
     INPUTS(kStripInductanceIn), kStripInductanceRoad, 0, kTailNone, NO_VIEW, 0},
};
const int kCalcTableSize = (int)(sizeof(kCalcTable) / sizeof(kCalcTable[0]));

#undef INPUTS
#undef ROUTINE
#undef SEARCH
#undef VIEW
#undef NO_VIEW

// ---- Coil forms ----

// The pot core's list: own dimensions, then the gapped cores (first family,
// row 2 locked) and the cores without gap (row 2 stays editable).
static const CoreOption kPotCores[] = {
    {128, kStrOwnDimensions, 0, 1},
    {129, kStrCoreNameGapped9, kStrPotCoreGapped9, 0},
    {130, kStrCoreNameGapped11, kStrPotCoreGapped11, 0},
    {131, kStrCoreNameGapped14, kStrPotCoreGapped14, 0},
    {132, kStrCoreNameGapped18, kStrPotCoreGapped18, 0},
    {133, kStrCoreNameGapped22, kStrPotCoreGapped22, 0},
    {134, kStrCoreNameGapped26, kStrPotCoreGapped26, 0},
    {135, kStrCoreNameGapped30, kStrPotCoreGapped30, 0},
    {136, kStrCoreNameGapped36, kStrPotCoreGapped36, 0},
    {137, kStrCoreNameUngapped9, kStrPotCoreUngapped9, 1},
    {138, kStrCoreNameUngapped11, kStrPotCoreUngapped11, 1},
    {139, kStrCoreNameUngapped14, kStrPotCoreUngapped14, 1},
    {140, kStrCoreNameUngapped18, kStrPotCoreUngapped18, 1},
    {141, kStrCoreNameUngapped22, kStrPotCoreUngapped22, 1},
    {142, kStrCoreNameUngapped26, kStrPotCoreUngapped26, 1},
    {143, kStrCoreNameUngapped30, kStrPotCoreUngapped30, 1},
    {144, kStrCoreNameUngapped36, kStrPotCoreUngapped36, 1},
};

static const CircuitForm kFrequencySought = {kVarInduct,
                                             kVarCapacity,
                                             kStrCircuitFrequencyButton,
                                             kStrInductanceField,
                                             kStrMicrohenry,
                                             kStrCircuitCapacityLog,
                                             kStrPicofaradUnit,
                                             1,
                                             1,
                                             kVarFreq,
                                             kStrMegahertzUnit};
static const CircuitForm kInductanceSought = {kVarCapacity,
                                              kVarFreq,
                                              kStrCircuitInductanceButton,
                                              kStrCircuitCapacityLog,
                                              kStrPicofaradUnit,
                                              kStrCircuitFrequencyButton,
                                              kStrMegahertzUnit,
                                              2,
                                              0,
                                              kVarInduct,
                                              kStrMicrohenryUnit};
static const CircuitForm kCapacitySought = {kVarInduct,
                                            kVarFreq,
                                            kStrCircuitCapacityButton,
                                            kStrInductanceField,
                                            kStrMicrohenry,
                                            kStrCircuitFrequencyButton,
                                            kStrMegahertzUnit,
                                            2,
                                            0,
                                            kVarCapacity,
                                            kStrPicofaradUnit};

#define ROW(label, field, look)                                                                    \
    { label, field, look }
#define HID                                                                                        \
    { 0, kNoField, kHidden }
#define LAYOUT(height, frame, okTop)                                                               \
    { 0, height, frame, okTop, 0, 0, 0, 0 }
#define NO_ROWS                                                                                    \
    { HID, HID, HID, HID, HID, HID, HID }
#define NO_LAYOUT                                                                                  \
    { 0, 0, 0, 0, 0, 0, 0, 0 }
#define NO_GROUP                                                                                   \
    { 0, 0, 0, 0 }
#define NO_CORES 0, 0
#define CORES(list) list, (int)(sizeof(list) / sizeof(list[0]))

// clang-format off
// mode, radio, caption, name, picture, turn count line,
//   layout {widen, height, frame, OK top, box x, y, height change, multilayer moves},
//   rows 1..7 {label, field shown, look},
//   group texts, separator 145, options, core list, circuit, inner proposal, own dimensions
const CoilForm kCoilForms[] = {
    // Mode 0.
    {0, 111, kStrFormSingleTurn, "single turn", "COIL0", kTurnLineBlank, LAYOUT(-168, -168, 57),
     {ROW(kStrWireDiameterD, kVarD, kShown), ROW(kStrDiameterD, kVarDw, kHidden), HID, HID, HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    // Row 2 shows dk until the option's view puts dw or l there.
    {0, 112, kStrFormCloseWound, "close-wound", "COIL1", kTurnLine, {0, -50, -50, 175, 22, 85, -25, 0},
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDk, kShown), HID, HID, HID, HID, HID},
     {kStrOptionGroup, kStrWireGiven, kStrLengthGiven, 0}, 1, 2, NO_CORES, 0, 0, 0},
    {0, 113, kStrFormPitched, "with pitch", "COIL2", kTurnLine, LAYOUT(-115, -115, 110),
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDw, kShown), ROW(kStrPitchT, kVarH, kShown),
      HID, HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    {0, 114, kStrFormPolygon, "non-round with pitch", "COIL3", kTurnLine, LAYOUT(-90, -90, 135),
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDw, kShown), ROW(kStrPitchT, kVarH, kShown),
      ROW(kStrSidesN, kNoField, kUnitHidden), ROW(kStrLength, kNoField, kHidden),
      ROW(kStrTurnsN, kNoField, kHidden), HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    // Row 3 shows b or n by the option's view.
    {0, 115, kStrFormMultilayer, "multilayer", "COIL4", kTurnLine, {0, -25, -25, 200, 25, 110, -20, 1},
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrLength, kVarL, kShown), ROW(kStrThickness, kNoField, kShown),
      HID, HID, HID, HID},
     {kStrOptionGroup, kStrThicknessGiven, kStrResistanceGiven, 0}, 1, 2, NO_CORES, 0, 0, 0},
    {0, 116, kStrFormToroid, "toroid", "COIL5", kTurnLine, LAYOUT(-115, -115, 110),
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrToroidHeightH, kVarH, kShown),
      ROW(kStrTurnsN, kNoField, kHidden), ROW(kStrPermeability, kNoField, kHidden), HID, HID},
     NO_GROUP, 1, 0, NO_CORES, 0, 0, 0},
    {0, 117, kStrFormFerriteRing, "ferrite ring", "COIL6", kTurnLine, LAYOUT(-90, -90, 135),
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrRingHeightH, kVarH, kShown),
      ROW(kStrPermeability, kVarB, kUnitHidden), HID, HID, HID},
     {kStrRingOptionGroup, kStrOwnDimensions, kStrRingStandard, kStrRingByAl, kStrRingMeasured}, 0, 4, NO_CORES, 0, 0, 0},
    // Only widened: the standard-core list beside the rows comes into view.
    {0, 118, kStrFormPotCore, "pot core", "COIL7", kTurnLine, {255, 0, 0, 0, 0, 0, 0, 0},
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrPostDiameterD1, kVarL, kShown),
      ROW(kStrPostHoleD0, kVarDw, kShown), ROW(kStrCoreHeightH, kVarH, kShown),
      ROW(kStrWindowHeightH, kVarB, kShown), ROW(kStrPermeability, kVarN, kShown)},
     NO_GROUP, 0, 0, CORES(kPotCores), 0, 0, 0},
    // Option 2's view relabels row 1 and hides row 2.
    {0, 119, kStrFormThinFilm, "thin film", "COIL81", kNoTurnLine, {0, -25, -26, 200, 0, 0, 0, 0},
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), HID, HID, HID, HID, HID},
     {kStrConductorKind, kStrSpiral1Echo, kStrSpiral2Echo, kStrThinFilmConductor}, 1, 3, NO_CORES, 0, 1, 0},
    // Mode 1.
    {1, 111, kStrFormSingleTurn, "single turn", "COIL0", kNoTurnLine, LAYOUT(-135, -140, 90),
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDw, kShown), HID, HID, HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    {1, 112, kStrFormCloseWound, "close-wound", "COIL1", kNoTurnLine, {0, -80, -90, 140, 22, 85, -25, 0},
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDw, kShown), ROW(kStrLength, kVarL, kShown),
      ROW(kStrTurnsN, kVarW, kUnitHidden), HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    {1, 113, kStrFormPitched, "with pitch", "COIL2", kNoTurnLine, LAYOUT(-65, -65, 160),
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDw, kShown), ROW(kStrPitchT, kVarH, kShown),
      ROW(kStrLength, kVarL, kShown), ROW(kStrTurnsN, kVarW, kUnitHidden), HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    {1, 114, kStrFormPolygon, "non-round with pitch", "COIL3", kNoTurnLine, LAYOUT(-45, -40, 185),
     {ROW(kStrDiameterD, kVarD, kShown), ROW(kStrWireDiameterD, kVarDw, kShown), ROW(kStrPitchT, kVarH, kShown),
      ROW(kStrSidesN, kVarN, kUnitHidden), ROW(kStrLength, kVarL, kUnitHidden),
      ROW(kStrTurnsN, kVarW, kUnitHidden), HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    {1, 115, kStrFormToroid, "toroid", "COIL5", kNoTurnLine, {0, -85, -90, 140, 22, 85, -25, 0},
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrToroidHeightH, kVarH, kShown),
      ROW(kStrTurnsN, kVarW, kUnitHidden), HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    {1, 116, kStrFormFerriteRing, "ferrite ring", "COIL6", kNoTurnLine, LAYOUT(-55, -65, 165),
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrToroidHeightH, kVarH, kShown),
      ROW(kStrTurnsN, kVarW, kUnitHidden), ROW(kStrPermeability, kVarB, kUnitHidden), HID, HID},
     {kStrRingOptionGroup, kStrOwnDimensions, kStrRingStandard, kStrRingByAl}, 0, 3, NO_CORES, 0, 0, 0},
    {1, 117, kStrFormSpiral1, "spiral 1", "COIL81", kNoTurnLine, LAYOUT(-105, -115, 115),
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrTurnsN, kVarW, kUnitHidden),
      ROW(kStrPermeability, kNoField, kHidden), HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    // The pot core's list lies in the template beside it: own dimensions are
    // checked, the list's clicks do nothing.
    {1, 118, kStrFormSpiral2, "spiral 2", "COIL82", kNoTurnLine, LAYOUT(-105, -115, 115),
     {ROW(kStrOuterDiameterD, kVarD, kShown), ROW(kStrInnerDiameterD, kVarDk, kShown), ROW(kStrTurnsN, kVarW, kUnitHidden),
      ROW(kStrPostHoleD0, kVarDw, kHidden), ROW(kStrCoreHeightH, kVarH, kHidden),
      ROW(kStrWindowHeightH, kVarB, kEditsHidden), ROW(kStrPermeability, kVarN, kShown)},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 1},
    {1, 119, kStrThinFilmConductor, "straight conductor", "COIL83", kNoTurnLine, LAYOUT(-135, -140, 90),
     {ROW(kStrStripLength, kVarL, kShown), ROW(kStrConductorWidthB, kVarB, kShown), HID, HID, HID, HID, HID},
     NO_GROUP, 0, 0, NO_CORES, 0, 0, 0},
    // Mode 2: the three circuit calculations.
    {2, 111, kStrCircuitFrequency, 0, 0, kNoTurnLine, NO_LAYOUT,
     NO_ROWS,
     NO_GROUP, 0, 0, NO_CORES, &kFrequencySought, 0, 0},
    {2, 115, kStrCircuitInductance, 0, 0, kNoTurnLine, NO_LAYOUT,
     NO_ROWS,
     NO_GROUP, 0, 0, NO_CORES, &kInductanceSought, 0, 0},
    {2, 119, kStrCircuitCapacity, 0, 0, kNoTurnLine, NO_LAYOUT,
     NO_ROWS,
     NO_GROUP, 0, 0, NO_CORES, &kCapacitySought, 0, 0},
};
// clang-format on
const int kCoilFormCount = (int)(sizeof(kCoilForms) / sizeof(kCoilForms[0]));

#undef ROW
#undef HID
#undef LAYOUT
#undef NO_ROWS
#undef NO_LAYOUT
#undef NO_GROUP
#undef NO_CORES
#undef CORES

// ---- Lookups ----

const CoilForm* FindCoilForm(int mode, int radio) {
    for (int i = 0; i < kCoilFormCount; ++i)
        if (kCoilForms[i].mode == mode && kCoilForms[i].radio == radio)
            return &kCoilForms[i];
    return 0;
}

const CoreOption* FindCoreOption(const CoilForm* form, int radio) {
    if (!form)
        return 0;
    for (int i = 0; i < form->coreCount; ++i)
        if (form->cores[i].radio == radio)
            return &form->cores[i];
    return 0;
}

int OptionBelongsToForm(const CoilForm* form, int point2) {
    if (point2 == 0)
        return 1;
    if (!form)
        return 0;
    if (point2 > 0 && point2 < form->optionCount)
        return 1;
    return FindCoreOption(form, point2) != 0;
}

int DefaultOption(const CoilForm* form) {
    return form && form->coreCount ? form->cores[0].radio : 0;
}

const CalcEntry* FindCalcEntry(int mode, int point1, int point2) {
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry* e = &kCalcTable[i];
        if (e->mode != mode || e->point1 != point1)
            continue;
        if (e->point2 == kAnyOption || e->point2 == point2)
            return e;
        if (e->point2 == kAnyCore && FindCoreOption(FindCoilForm(mode, point1), point2))
            return e;
    }
    return 0;
}

CalcRoutine FindCalcRoutine(int mode, int point1, int point2) {
    const CalcEntry* e = FindCalcEntry(mode, point1, point2);
    return e ? e->routine : 0;
}

int CalcFieldCheck(int mode, int point1, int point2) {
    const CalcEntry* e = FindCalcEntry(mode, point1, point2);
    return e ? e->check : kCheckNone;
}

const CalcInput* FindCalcInput(const CalcEntry* entry, int row) {
    for (int i = 0; entry && i < entry->inputCount; i++)
        if (entry->inputs[i].row == row)
            return &entry->inputs[i];
    return 0;
}
