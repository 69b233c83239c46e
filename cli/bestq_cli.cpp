// kavrel-calc's highest-Q search (see bestq_cli.h): --best-q with its
// family and limits, the search over the family's wires through the engine
// (calc/bestq.h), the block as the log shows it, best.NAME=VALUE and the CSV
// of every wire's design.
#include "cli/bestq_cli.h"

#include <stdio.h>
#include <string.h>

#include "calc/bestq.h"
#include "calc/catalogue.h"
#include "calc/native_io/native_io.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "cli/console.h"
#include "kavreldll/texts.h"
#include "numtext/numtext.h"

struct BestQOptions {
    int requested, all;
    int family; // WireFamily
    double maxLength, srfRatio;
    int haveFamily, haveLength, haveRatio;
};
static BestQOptions Options = {0, 0, kWireMetric2, 0, kBestQDefaultSrfRatio, 0, 0, 0};

static const struct {
    const char* name;
    int family;
} kFamilies[] = {{"metric1", kWireMetric1}, {"metric2", kWireMetric2}, {"awg", kWireAwgSingle}};

static int Usage(const char* what, const char* detail) {
    fprintf(stderr, "kavrel-calc: %s%s%s (try --help)\n", what, detail ? ": " : "",
            detail ? detail : "");
    return 2;
}

// Digits with at most one point and at least one digit.
static int PlainDecimal(const char* text) {
    int digits = 0, points = 0;
    for (const char* p = text; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            ++digits;
        else if (*p == '.' && ++points == 1)
            continue;
        else
            return 0;
    }
    return digits > 0;
}

static int ParseNumber(const char* text, double* value) {
    if (!text || !PlainDecimal(text))
        return 0;
    ParseReal(text, value);
    return *value - *value == 0;
}

int ParseBestQOption(int argc, char** argv, int* i, int* status) {
    const char* a = argv[*i];
    *status = 0;
    if (strcmp(a, "--best-q") == 0) {
        Options.requested = 1;
        return 1;
    }
    if (strcmp(a, "--all") == 0) {
        Options.all = 1;
        return 1;
    }
    const int family = strcmp(a, "--family") == 0, length = strcmp(a, "--max-length") == 0,
              ratio = strcmp(a, "--srf-ratio") == 0;
    if (!family && !length && !ratio)
        return 0;
    const char* value = *i + 1 < argc ? argv[*i + 1] : 0;
    if (family) {
        Options.haveFamily = 1;
        int found = 0;
        for (const auto& f : kFamilies)
            if (value && strcmp(value, f.name) == 0) {
                Options.family = f.family;
                found = 1;
            }
        if (!found)
            *status = Usage("expected metric1, metric2 or awg after", a);
    } else if (length) {
        Options.haveLength = 1;
        if (!ParseNumber(value, &Options.maxLength))
            *status = Usage("expected a plain decimal number after", a);
    } else {
        Options.haveRatio = 1;
        if (!ParseNumber(value, &Options.srfRatio) || !(Options.srfRatio >= 1))
            *status = Usage("expected a plain decimal number of 1 or more after", a);
    }
    ++*i;
    return 1;
}

int CheckBestQUsage(int precise, double freq, double copper, int sweep) {
    if (!Options.requested) {
        if (Options.all || Options.haveFamily || Options.haveLength || Options.haveRatio)
            return Usage("--all, --family, --max-length and --srf-ratio need --best-q", 0);
        return 0;
    }
    if (!precise || !(freq > 0))
        return Usage("--best-q needs --precise and --freq", 0);
    if (copper > 0 || sweep)
        return Usage("--best-q takes the copper diameter from the wire table: no --copper, "
                     "no --sweep",
                     0);
    return 0;
}

int BestQRequested() {
    return Options.requested;
}

static void PrintFigure(const char* name, double value) {
    printf("best.%s=%.10g\n", name, value);
}

// One CSV row: the wire, its figures (empty without a winding) and the
// limit its design fails (empty when it keeps them all).
static void PrintRow(const BestQDesign* d) {
    printf("%s,%.10g,%.10g,", d->wire->name, d->dw, d->copper);
    if (d->figures)
        printf("%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,", d->p, d->w, d->l, d->L, d->Leff,
               d->R, d->Q, d->fsr);
    else
        printf(",,,,,,,,");
    printf("%s\n", BestQLimitName(d->limits));
}

static BestQResult Result;

int RunBestQ(int mode, int form, int option, const char* const* text, double freq, int vars) {
    if (mode != 0 || (form != 112 && form != 113) || option != 0)
        return Usage("--best-q is for --mode 0 --form 112 (option 0) or 113", 0);
    static const int kNeeded[] = {kVarInduct, kVarD};
    for (int field : kNeeded) {
        const char* t = text[field];
        int nonZero = 0;
        for (const char* p = t; p && *p; ++p)
            nonZero |= *p != '0' && *p != '.';
        if (!nonZero) {
            WriteText(stderr, BuiltinString(kStrBadInput));
            fprintf(stderr, " (%s)\n", kVariableNames[field]);
            return 3;
        }
    }
    for (int i = 0; i < kVariableCount; ++i)
        *VariableField(i) = 0;
    for (int i = 0; i < kVariableCount; ++i)
        if (text[i])
            ParseReal(text[i], VariableField(i));
    BestQRequest rq = {form,        Variables.Induct,  freq,
                       Variables.d, Options.maxLength, Options.srfRatio};
    NativeIoReset();
    NativeIo.coilForm = form;
    NativeIo.option = option;
    SearchBestQFamily(&rq, Options.family, &Result);
    AppendBestQBlock(&rq, &Result);
    for (int i = 0; i < NativeIo.logCount; ++i) {
        WriteText(stdout, NativeIo.log[i]);
        putchar('\n');
    }
    const BestQDesign* best = Result.status == kBestQFound ? &Result.wires[Result.order[0]] : 0;
    if (vars) {
        if (best)
            BestQFillVariables(&rq, best);
        for (int i = 0; i < kVariableCount; ++i) {
            char value[kRealTextSize];
            FormatRealSized(VariableField(i), value, 8, 0);
            printf("%s=%s\n", kVariableNames[i], value);
        }
        if (best) {
            printf("best.wire=%s\n", best->wire->name);
            PrintFigure("dw", best->dw);
            PrintFigure("copper", best->copper);
            PrintFigure("p", best->p);
            PrintFigure("w", best->w);
            PrintFigure("l", best->l);
            PrintFigure("L", best->L);
            PrintFigure("Leff", best->Leff);
            PrintFigure("R", best->R);
            PrintFigure("Q", best->Q);
            PrintFigure("fsr", best->fsr);
        }
    }
    if (Options.all) {
        puts("wire,dw,copper,p,w,l,L,Leff,R,Q,fsr,limit");
        for (int i = 0; i < Result.count; ++i)
            PrintRow(&Result.wires[i]);
    }
    return best ? 0 : 4;
}

void PrintBestQUsage() {
    puts("  --best-q      (needs --precise and --freq; mode 0, form 112 or 113) in place\n"
         "                of the calculation, the single-layer winding of highest Q at\n"
         "                F MHz whose effective inductance there is Induct, on the\n"
         "                former d, over every wire of the family (113: every pitch\n"
         "                from the wire's overall diameter to four times it): its\n"
         "                block, then the four next best wires; or one line saying\n"
         "                which limit no design meets. With --vars also the fields\n"
         "                as the rows take the design and best.NAME=VALUE (%.10g) of\n"
         "                wire dw copper p w l L Leff R Q fsr\n"
         "  --family N    (needs --best-q) the wires: metric1, metric2 (IEC 60317\n"
         "                grade 1 or 2, the default) or awg (single build)\n"
         "  --max-length L  (needs --best-q) the longest winding in mm (0: none)\n"
         "  --srf-ratio K (needs --best-q) the least ratio of self-resonance to F,\n"
         "                1 or more (default 3)\n"
         "  --all         (needs --best-q) after everything else the line\n"
         "                wire,dw,copper,p,w,l,L,Leff,R,Q,fsr,limit and a row for each\n"
         "                wire's best design; limit empty for one that keeps the\n"
         "                limits, else inductive, model, length, srf or length+srf,\n"
         "                the figures then those of its nearest design (none for\n"
         "                inductive)");
}
