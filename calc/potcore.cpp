// Coil in a pot core: N = 100 * sqrt(C * L / (mu * K)), with C the core's
// magnetic path sum (radial path through the two end plates plus the axial
// path through the centre post and the outer wall) from six core dimensions,
// and K a constant of the core family.
//
// Own dimensions (option 128) take K = 19.74, the constant of the second
// family, which follows from the permeability of vacuum for this path sum
// (2 pi^2 to four digits); the first family's 2.5 belongs to its own
// catalogue data and does not carry over to arbitrary dimensions.
#include "calc/potcore.h"

#include "calc/catalogue.h"
#include "calc/resultline.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"

static const double kFirstFamilyK = 2.5;
static const double kSecondFamilyK = 19.74;
// N = 100 * sqrt(...), and the 1 over each length of the path sums.
static const short kTurnsScale = 100;
static const short kReciprocalNumerator = 1;

void CalcPotCoreTurns(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const int core = EngineOption();
    const double K = core >= 129 && core <= 136 ? kFirstFamilyK : kSecondFamilyK;
    const long double d = Variables.d, dk = Variables.dk, l = Variables.l, dw = Variables.dw;
    const long double h = Variables.h, b = Variables.b;
    const long double S1 = d * d + dk * dk;
    const long double S2 = l * l + dw * dw;
    const long double T1 = X87Ln(S1 / S2) * (kReciprocalNumerator / (h - b));
    const long double T2 =
        (kReciprocalNumerator / (l * l - dw * dw) + kReciprocalNumerator / (d * d - dk * dk)) *
        (h + b);
    const long double X = (T1 + T2) * Variables.Induct / Variables.n;
    Variables.w = Store64(X87Sqrt(X / K) * kTurnsScale);

    char line[kLineSize] = "";
    char caption[kLineSize];
    EngineLoadString(kStrCoreLabel, caption, kLineSize);
    AppendText(line, caption);
    // The chosen core's name, as its radio shows it.
    const CoreOption* option = FindCoreOption(FindCoilForm(0, EngineCoilForm()), core);
    caption[0] = 0;
    if (option)
        EngineLoadString(option->nameId, caption, kLineSize);
    AppendText(line, caption);
    EngineAppendLine(line);
    SettleOutput(&Variables.w, kStrTurns);
}
