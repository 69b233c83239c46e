// kavrel-calc: one calculation of Kavrel's engine from the command line, for
// scripting and for checking numbers. It makes the checks the dimension
// dialog makes, runs the routine of the engine's dispatch table and prints
// the lines the calculation appends to the results log: in UTF-8, or as
// characters to a Windows console. With --precise the block of the
// calculation's precise model follows, as the log shows it with File >
// "Уточнённый расчёт" checked; with --freq the frequency block of a
// single-layer coil after it, and with --sweep its curve as CSV rows.
// --lang en prints every line in English.
//
//   kavrel-calc --mode M --form F [--option P] [--vars] [--stepwise] [--precise]
//               [--freq F [--copper D] [--sweep F1 F2 N]] [--lang ru|en]
//               [--wire SPEC] [--nearest FAMILY] [--ring NAME --material NAME]
//               [--al X] [--measured N,L] NAME=VALUE ...
//   kavrel-calc --mode 0 --form 112|113 --precise --freq F --best-q [--family N]
//               [--max-length L] [--srf-ratio K] [--all] [--vars] Induct=... d=...
//   kavrel-calc --help [--mode M --form F [--option P]]
//   kavrel-calc --wires | --rings
//
// The wire and ring tables are the engine's (calc/windingdata.h): --wire
// and --ring fill the fields from them, --wires and --rings print them.
//
// Exit status: 0 done, 2 bad usage, 3 input refused (the program's message),
// 4 no result (no solution found, or a figure undefined; the lines say why).
#include <float.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calc/frequency.h"
#include "calc/native_io/native_io.h"
#include "calc/precise.h"
#include "calc/resultline.h"
#include "calc/ringcalc.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "calc/windingdata.h"
#include "calc/wirecalc.h"
#include "cli/bestq_cli.h"
#include "cli/console.h"
#include "kavreldll/texts.h"
#include "numtext/numtext.h"

// The fields a NAME=VALUE may set (Capacity, Freq and Aux are never inputs).
static const int kSettable[] = {kVarInduct, kVarD, kVarL,  kVarW, kVarDw,
                                kVarH,      kVarB, kVarDk, kVarN};

struct CliRequest {
    int mode, form, option;
    int haveMode, haveForm, haveOption;
    int vars, stepwise, precise, help;
    const char* text[kVariableCount]; // the value texts given, or 0
    double freq, copper;              // MHz, mm; 0: not given
    double sweepFrom, sweepTo;        // MHz
    int sweepCount;                   // 0: no sweep
    const char* wireSpec;             // --wire, or 0
    const WireEntry* wire;            // the wire it names
    int nearestFamily;                // --nearest: WireFamily, -1 not given
    const char* ringName;             // --ring, --material, or 0
    const char* materialName;
    const RingSize* ring;
    const RingMaterial* material;
    const char* alText;        // --al X, or 0
    const char* measuredTurns; // --measured N,L: N and L, or 0
    const char* measuredInduct;
    int listWires, listRings; // --wires, --rings
};
static CliRequest Request = {};

static int UsageError(const char* what, const char* detail) {
    fprintf(stderr, "kavrel-calc: %s%s%s (try --help)\n", what, detail ? ": " : "",
            detail ? detail : "");
    return 2;
}

static int Refuse(const char* message, const char* field) {
    WriteText(stderr, message);
    if (field)
        fprintf(stderr, " (%s)", field);
    fputc('\n', stderr);
    return 3;
}

// The coil forms of a mode as "radio name" items, wrapped before column 80.
static void PrintFormList(int mode) {
    char line[128];
    int length = snprintf(line, sizeof line, "                mode %d: ", mode);
    int first = 1;
    for (int i = 0; i < kCoilFormCount; ++i) {
        const CoilForm* f = &kCoilForms[i];
        if (f->mode != mode || !f->name)
            continue;
        char item[64];
        snprintf(item, sizeof item, "%d %s", f->radio, f->name);
        if (!first) {
            if (length + 2 + (int)strlen(item) + 1 > 79) {
                printf("%s,\n", line);
                length = snprintf(line, sizeof line, "                  %s", item);
                continue;
            }
            length += snprintf(line + length, sizeof line - length, ", %s", item);
        } else {
            length += snprintf(line + length, sizeof line - length, "%s", item);
            first = 0;
        }
    }
    printf("%s\n", line);
}

// Appends printf-style text to the buffer of AppendText's callers.
static void AppendText(char* text, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
static void AppendText(char* text, size_t size, const char* format, ...) {
    size_t length = strlen(text);
    if (length + 1 >= size)
        return;
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text + length, size - length, format, arguments);
    va_end(arguments);
}

// Prints `text` after the option column, words wrapped before column 80.
static void PrintOptionParagraph(const char* name, const char* text) {
    char line[96];
    int length = snprintf(line, sizeof line, "  %-14s", name);
    int words = 0;
    for (const char* p = text; *p;) {
        while (*p == ' ')
            ++p;
        int n = 0;
        while (p[n] && p[n] != ' ')
            ++n;
        if (n == 0)
            break;
        if (words > 0 && length + 1 + n > 79) {
            printf("%s\n", line);
            length = snprintf(line, sizeof line, "%16s", "");
            words = 0;
        }
        length += snprintf(line + length, sizeof line - length, "%s%.*s", words ? " " : "", n, p);
        ++words;
        p += n;
    }
    printf("%s\n", line);
}

// The forms of `mode` with an option group of `count` options, from the
// catalogue, as "A", "A and B" or "A, B and C".
static void AppendFormsWithOptions(char* text, size_t size, int mode, int count) {
    int total = 0;
    for (int i = 0; i < kCoilFormCount; ++i)
        total += kCoilForms[i].mode == mode && kCoilForms[i].optionCount == count;
    int listed = 0;
    for (int i = 0; i < kCoilFormCount; ++i) {
        const CoilForm* f = &kCoilForms[i];
        if (f->mode != mode || f->optionCount != count)
            continue;
        const char* joint = listed == 0 ? "" : listed == total - 1 ? " and " : ", ";
        AppendText(text, size, "%s%d", joint, f->radio);
        ++listed;
    }
}

// --option: which options each form has, as the catalogue gives them: the
// option groups (options 0 to optionCount - 1) and the standard-core lists.
static void PrintOptionUsage() {
    char text[1024] = "the dimension dialog's option (default 0):";
    const char* joint = " ";
    for (int mode = 0; mode <= 1; ++mode) {
        int listedInMode = 0;
        for (int i = 0; i < kCoilFormCount; ++i) {
            const CoilForm* f = &kCoilForms[i];
            if (f->mode != mode || f->optionCount < 2)
                continue;
            bool first = true; // the first form of the mode with this count
            for (int k = 0; k < i; ++k)
                if (kCoilForms[k].mode == mode && kCoilForms[k].optionCount == f->optionCount)
                    first = false;
            if (!first)
                continue;
            AppendText(text, sizeof text, "%s0..%d for ", listedInMode ? ", " : joint,
                       f->optionCount - 1);
            AppendFormsWithOptions(text, sizeof text, mode, f->optionCount);
            ++listedInMode;
        }
        if (listedInMode) {
            AppendText(text, sizeof text, " in mode %d", mode);
            joint = "; ";
        }
    }
    for (int i = 0; i < kCoilFormCount; ++i) {
        const CoilForm* f = &kCoilForms[i];
        if (!f->coreCount)
            continue;
        int own = 0, lowest = 0, highest = 0;
        for (int k = 0; k < f->coreCount; ++k) {
            int radio = f->cores[k].radio;
            if (!f->cores[k].valuesId)
                own = radio;
            else {
                lowest = lowest && lowest < radio ? lowest : radio;
                highest = highest > radio ? highest : radio;
            }
        }
        AppendText(text, sizeof text, "%sfor the %s (%d in mode %d)", joint, f->name, f->radio,
                   f->mode);
        if (own)
            AppendText(text, sizeof text, " %d own dimensions%s", own,
                       own == DefaultOption(f) ? " (the default there)" : "");
        if (own && lowest)
            AppendText(text, sizeof text, " or");
        if (lowest)
            AppendText(text, sizeof text,
                       " %d..%d a standard core, whose dimensions are filled in unless given",
                       lowest, highest);
        joint = "; ";
    }
    PrintOptionParagraph("--option P", text);
}

static void PrintUsage() {
    fputs("usage: kavrel-calc --mode M --form F [--option P] [--vars] [--stepwise] [--precise]\n"
          "                   [--freq F [--copper D] [--sweep F1 F2 N]] [--lang L]\n"
          "                   [--wire SPEC] [--nearest FAMILY] [--ring NAME --material NAME]\n"
          "                   [--al X] [--measured N,L] NAME=VALUE ...\n"
          "       kavrel-calc --mode 0 --form 112|113 --precise --freq F --best-q\n"
          "                   [--family N] [--max-length L] [--srf-ratio K] [--all]\n"
          "                   [--vars] Induct=VALUE d=VALUE\n"
          "       kavrel-calc --help [--mode M --form F [--option P]]\n"
          "       kavrel-calc --wires | --rings\n"
          "\n"
          "Runs one calculation of Kavrel's engine and prints the lines it appends to\n"
          "the results log (UTF-8; characters to a Windows console).\n"
          "  --mode M      0 winding design (wanted inductance given), 1 inductance\n"
          "  --form F      coil-form radio id of the main dialog for that mode, 111..119\n",
          stdout);
    PrintFormList(0);
    PrintFormList(1);
    PrintOptionUsage();
    puts("  --wires       print the wire table as CSV (header line first): family, name,\n"
         "                copper and overall diameter (mm), resistance at 20 C (ohm/m),\n"
         "                source; the names are the SPECs --wire takes\n"
         "  --rings       print the ring table as CSV: size, D, d, h (mm), then a row per\n"
         "                material made on that series: material, mu (empty: not\n"
         "                published), the least and greatest A_L the makers publish\n"
         "                (nH/turn^2, empty: none) and how many figures there are\n"
         "  --wire SPEC   a wire of the table: 0.5 (IEC 60317 copper diameter, grade 1),\n"
         "                0.5/2 (grade 2), awg24 (single build), awg24/heavy; sets dw to\n"
         "                its overall diameter and, with --freq, the copper diameter,\n"
         "                each unless given; with --vars also wire.dw, wire.copper,\n"
         "                wire.R (ohm/m). A SPEC not in the table exits 2 naming the\n"
         "                nearest entries\n"
         "  --nearest FAMILY  after a wire diameter found (mode 0, form 112, option 1)\n"
         "                the nearest wires of FAMILY below and above it, each with the\n"
         "                close-wound winding it gives: 1, 2 (IEC grades), awg,\n"
         "                awg/heavy\n"
         "  --ring NAME --material NAME  the ferrite ring (mode 0 form 117, mode 1\n"
         "                form 116) as a standard ring, option 1 unless --option is\n"
         "                given: K20x12x6, T-50, FT-50; 2000NM, -2, 43 (--rings lists\n"
         "                them; the Cyrillic spellings are taken too); fills d, dk, h, b\n"
         "                unless given, and the result adds the turns (or the\n"
         "                inductance) by the maker's published A_L, from .. to .. where\n"
         "                the sources disagree; with --vars core.AL and core.w, or\n"
         "                core.wmin and core.wmax (mode 1: core.Lmin, core.Lmax)\n"
         "  --al X        the ferrite ring by its A_L in nH/turn^2 (option 2 unless\n"
         "                --option is given; X into n): mode 0 N = sqrt(L / A_L), mode 1\n"
         "                L = A_L N^2 with w; with --vars core.AL (and core.w)\n"
         "  --measured N,L  mode 0 form 117, option 3: the ring's permeability from N\n"
         "                turns measured at L uH on it (into l and dw), with d, dk, h;\n"
         "                gives mu (into b) and A_L (into n) and, with Induct, the turns\n"
         "                for it; with --vars core.mu, core.AL, core.w\n"
         "  --vars        then print the twelve Variables fields, name=value\n"
         "  --stepwise    run the literal step-by-step search (slow reference)\n"
         "  --precise     then the block of the precise model, as the program's log\n"
         "                shows it with the File menu's precise calculation checked\n"
         "                (none for the single turn and the pot core); with --vars also\n"
         "                precise.NAME=VALUE (%.10g) for each figure it gives, of\n"
         "                Induct w l dw C fsr wire R\n"
         "  --freq F      (needs --precise) then the frequency block of a single-layer\n"
         "                coil (112, 113, 114) at F MHz: skin depth, proximity factor,\n"
         "                AC resistance, effective inductance, series resistance,\n"
         "                reactance and Q, or one line saying why there are none;\n"
         "                with --vars also freq.NAME=VALUE (%.10g) for each figure it\n"
         "                shows, of skin (um) Phi Rac (ohm) L (uH) R X (ohm) Q; F as the\n"
         "                dimension dialog's row takes it, from 0.00001 up to below\n"
         "                2^56, else refused (status 3)\n"
         "  --copper D    (needs --precise) the copper diameter of the wire in mm, for\n"
         "                the resistance, the skin and proximity effect and Rosa's ks;\n"
         "                not given, the wire diameter dw (bare wire); below 2^56, else\n"
         "                refused (status 3)\n"
         "  --sweep F1 F2 N  (needs --freq) after everything else the line\n"
         "                f_MHz,L_uH,R_ohm,Q and N rows (1..1000000) of frequencies\n"
         "                log-spaced from F1 to F2 MHz: effective inductance, series\n"
         "                resistance and Q (%.10g, '.' decimals; Q empty at and above\n"
         "                self-resonance, all three empty where the block has no\n"
         "                figures and in every row when there is no block: a form\n"
         "                other than 112, 113, 114, a precise block without figures);\n"
         "                F2 / F1 within the range of numbers, else bad usage\n"
         "                F, D, F1 and F2 are plain decimal numbers above zero");
    PrintBestQUsage();
    puts("  --lang L      the language of the printed lines and messages: ru (the\n"
         "                default) or en, as the program's File > Language\n"
         "  NAME=VALUE    set a field: Induct d l w dw h b dk n; VALUE is a plain\n"
         "                non-negative decimal number; fields not given are 0\n"
         "\n"
         "--help with --mode and --form lists that calculation's inputs.\n"
         "Exit status: 0 done, 2 bad usage, 3 input refused, 4 no result (no solution\n"
         "found or a figure undefined; the printed lines say why).");
}

static int ParseInt(const char* text, int* value) {
    char* end;
    if (!text || !*text)
        return 0;
    long v = strtol(text, &end, 10);
    if (*end || v < -1000000 || v > 1000000)
        return 0;
    *value = (int)v;
    return 1;
}

// Digits with at most one point and at least one digit.
static int IsPlainDecimal(const char* text) {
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

// The dimension dialog's test of a row: some character other than "0" and ".".
static int HoldsNonZero(const char* text) {
    for (const char* p = text; p && *p; ++p)
        if (*p != '0' && *p != '.')
            return 1;
    return 0;
}

// A plain decimal number above zero and within the range of a double.
static int ParsePositive(const char* text, double* value) {
    if (!text || !IsPlainDecimal(text))
        return 0;
    ParseReal(text, value);
    return *value > 0 && *value - *value == 0;
}

static int IsSettable(int index) {
    for (int i : kSettable)
        if (i == index)
            return 1;
    return 0;
}

// Up to three entries nearest to an unknown wire SPEC, after the message.
static int UnknownWire(const char* spec) {
    const WireEntry* near[3];
    const int count = NearestWireNames(spec, near, 3);
    fprintf(stderr, "kavrel-calc: no such wire in the table: %s", spec);
    for (int i = 0; i < count; ++i)
        fprintf(stderr, "%s%s", i ? ", " : "; nearest: ", near[i]->name);
    fprintf(stderr, " (try --wires)\n");
    return 2;
}

// --wire, --nearest, --ring, --material, --al, --measured and its value.
static int ParseTableArgument(const char* a, const char* value) {
    if (strcmp(a, "--wire") == 0) {
        Request.wireSpec = value;
        Request.wire = FindWire(value);
        return Request.wire ? 0 : UnknownWire(value);
    }
    if (strcmp(a, "--nearest") == 0) {
        static const char* const kFamilies[kWireFamilyCount] = {"1", "2", "awg", "awg/heavy"};
        for (int f = 0; f < kWireFamilyCount; ++f)
            if (strcmp(value, kFamilies[f]) == 0) {
                Request.nearestFamily = f;
                return 0;
            }
        return UsageError("unknown wire family (1, 2, awg or awg/heavy)", value);
    }
    if (strcmp(a, "--ring") == 0) {
        Request.ringName = value;
        Request.ring = FindRing(value);
        return Request.ring ? 0 : UsageError("no such ring in the table (try --rings)", value);
    }
    if (strcmp(a, "--material") == 0) {
        Request.materialName = value;
        Request.material = FindMaterial(value);
        return Request.material ? 0
                                : UsageError("no such material in the table (try --rings)", value);
    }
    if (strcmp(a, "--al") == 0) {
        if (!IsPlainDecimal(value))
            return UsageError("expected a plain non-negative decimal number after", a);
        Request.alText = value;
        return 0;
    }
    // --measured N,L
    static char turns[64], induct[64];
    const char* comma = strchr(value, ',');
    const size_t n = comma ? (size_t)(comma - value) : 0;
    if (!comma || n >= sizeof turns || strlen(comma + 1) >= sizeof induct)
        return UsageError("expected N,L (turns, inductance in uH) after", a);
    memcpy(turns, value, n);
    turns[n] = 0;
    snprintf(induct, sizeof induct, "%s", comma + 1);
    if (!IsPlainDecimal(turns) || !IsPlainDecimal(induct))
        return UsageError("expected two plain non-negative decimal numbers, N,L, after", a);
    Request.measuredTurns = turns;
    Request.measuredInduct = induct;
    return 0;
}

static int ParseArguments(int argc, char** argv) {
    Request.nearestFamily = -1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        int* target = 0;
        int* have = 0;
        if (strcmp(a, "--mode") == 0) {
            target = &Request.mode;
            have = &Request.haveMode;
        } else if (strcmp(a, "--form") == 0) {
            target = &Request.form;
            have = &Request.haveForm;
        } else if (strcmp(a, "--option") == 0) {
            target = &Request.option;
            have = &Request.haveOption;
        } else if (strcmp(a, "--vars") == 0) {
            Request.vars = 1;
            continue;
        } else if (strcmp(a, "--stepwise") == 0) {
            Request.stepwise = 1;
            continue;
        } else if (strcmp(a, "--precise") == 0) {
            Request.precise = 1;
            continue;
        } else if (strcmp(a, "--freq") == 0 || strcmp(a, "--copper") == 0) {
            double* value = a[2] == 'f' ? &Request.freq : &Request.copper;
            if (i + 1 >= argc || !ParsePositive(argv[i + 1], value))
                return UsageError("expected a plain decimal number above zero after", a);
            ++i;
            continue;
        } else if (strcmp(a, "--sweep") == 0) {
            if (i + 3 >= argc || !ParsePositive(argv[i + 1], &Request.sweepFrom) ||
                !ParsePositive(argv[i + 2], &Request.sweepTo))
                return UsageError("expected two plain decimal numbers above zero after", a);
            if (!ParseInt(argv[i + 3], &Request.sweepCount) || Request.sweepCount < 1)
                return UsageError("expected a whole number of rows, 1..1000000, after", a);
            // The rows step by powers of F2 / F1: a ratio beyond the normal
            // doubles would give rows of inf (or, reversed, of 0).
            const double ratio = Request.sweepTo / Request.sweepFrom;
            if (!(ratio >= DBL_MIN && ratio <= DBL_MAX))
                return UsageError("F2 / F1 beyond the range of numbers after", a);
            i += 3;
            continue;
        } else if (strcmp(a, "--lang") == 0) {
            if (i + 1 >= argc)
                return UsageError("expected ru or en after", a);
            const char* language = argv[++i];
            if (strcmp(language, "ru") == 0)
                SetBuiltinLanguage(kLanguageRussian);
            else if (strcmp(language, "en") == 0)
                SetBuiltinLanguage(kLanguageEnglish);
            else
                return UsageError("unknown language (ru or en)", language);
            continue;
        } else if (strcmp(a, "--wires") == 0 || strcmp(a, "--rings") == 0) {
            (a[2] == 'w' ? Request.listWires : Request.listRings) = 1;
            continue;
        } else if (strcmp(a, "--wire") == 0 || strcmp(a, "--nearest") == 0 ||
                   strcmp(a, "--ring") == 0 || strcmp(a, "--material") == 0 ||
                   strcmp(a, "--al") == 0 || strcmp(a, "--measured") == 0) {
            if (i + 1 >= argc)
                return UsageError("expected a value after", a);
            ++i;
            const int status = ParseTableArgument(a, ArgumentUtf8(i, argv[i]));
            if (status)
                return status;
            continue;
        } else if (strcmp(a, "--help") == 0 || strcmp(a, "-h") == 0) {
            Request.help = 1;
            continue;
        } else if (int status = 0; ParseBestQOption(argc, argv, &i, &status)) {
            if (status)
                return status;
            continue;
        }
        if (target) {
            if (i + 1 >= argc || !ParseInt(argv[i + 1], target))
                return UsageError("expected a whole number after", a);
            *have = 1;
            ++i;
            continue;
        }
        const char* eq = strchr(a, '=');
        if (a[0] == '-' || !eq)
            return UsageError("unknown argument", a);
        char name[32];
        const size_t length = (size_t)(eq - a);
        if (length == 0 || length >= sizeof name)
            return UsageError("unknown field", a);
        memcpy(name, a, length);
        name[length] = 0;
        const int index = FindVariableIndex(name);
        if (index < 0 || !IsSettable(index))
            return UsageError("unknown field", name);
        if (!IsPlainDecimal(eq + 1))
            return UsageError("not a plain non-negative decimal number", a);
        double value;
        ParseReal(eq + 1, &value);
        if (!(value - value == 0))
            return UsageError("number too large", a);
        Request.text[index] = eq + 1;
    }
    if (Request.freq > 0 && !Request.precise)
        return UsageError("--freq needs --precise", 0);
    if (Request.copper > 0 && !Request.precise)
        return UsageError("--copper needs --precise", 0);
    if (Request.sweepCount && !(Request.freq > 0))
        return UsageError("--sweep needs --freq", 0);
    if (!Request.ring != !Request.material)
        return UsageError("--ring and --material go together", 0);
    if (Request.ring && Request.material->series != Request.ring->series)
        return UsageError("this material is not made on rings of this series (try --rings)",
                          Request.materialName);
    int ringChoices = !!Request.ring + !!Request.alText + !!Request.measuredTurns;
    if (ringChoices > 1)
        return UsageError("--ring, --al and --measured exclude each other", 0);
    return CheckBestQUsage(Request.precise, Request.freq, Request.copper, Request.sweepCount);
}

// A label string without its closing ": " for the input listing.
static void PrintLabel(int id) {
    char text[kStringBufferSize];
    const char* s = BuiltinString(id);
    snprintf(text, sizeof text, "%s", s ? s : "");
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == ':'))
        text[--n] = 0;
    WriteText(stdout, text);
}

static void PrintInputs(const CalcEntry* e) {
    printf("mode %d, form %d: %s\n", e->mode, e->point1, e->name);
    for (int i = 0; i < e->inputCount; ++i) {
        const CalcInput* in = &e->inputs[i];
        printf("  %-7s ", kVariableNames[in->field]);
        if (in->row == 0)
            printf("main field ");
        else
            printf("row %d      ", in->row);
        PrintLabel(in->labelId);
        if (in->unitId) {
            const char* unit = BuiltinString(in->unitId);
            printf(" [");
            WriteText(stdout, unit && unit[0] == ' ' ? unit + 1 : unit ? unit : "");
            printf("]");
        }
        printf(in->checked ? "  (required, not zero)\n" : "  (may be 0)\n");
    }
    if (e->fixedB)
        printf("  b is set to 1 (no core)\n");
    const CoilForm* form = FindCoilForm(e->mode, e->point1);
    if (form && form->coreCount) {
        printf("options:\n");
        for (int i = 0; i < form->coreCount; ++i) {
            const char* name = BuiltinString(form->cores[i].nameId);
            printf("  %d ", form->cores[i].radio);
            WriteText(stdout, name ? name : "");
            putchar('\n');
        }
    }
}

// The ferrite ring: form 117 in mode 0, 116 in mode 1.
static int IsFerriteRing(int mode, int form) {
    return (mode == 0 && form == 117) || (mode == 1 && form == 116);
}

// Whether the form uses the dimension dialog's option in this mode.
static int FormHasOptions(const CoilForm* form) {
    return form && (form->optionCount || form->coreCount);
}

static const CalcEntry* SelectEntry(int* status) {
    *status = 0;
    if (!Request.haveMode || !Request.haveForm) {
        *status = UsageError("--mode and --form are required", 0);
        return 0;
    }
    const CoilForm* form = FindCoilForm(Request.mode, Request.form);
    // --ring, --al and --measured choose the ferrite ring's option, unless
    // --option does.
    const int ringForm = IsFerriteRing(Request.mode, Request.form);
    const int ringOption = Request.ring ? 1 : Request.alText ? 2 : Request.measuredTurns ? 3 : 0;
    if (ringOption && !ringForm) {
        *status = UsageError("--ring, --al and --measured are for the ferrite ring (mode 0 "
                             "form 117, mode 1 form 116)",
                             0);
        return 0;
    }
    if (Request.measuredTurns && Request.mode != 0) {
        *status = UsageError("--measured is for winding design (mode 0 form 117)", 0);
        return 0;
    }
    if (!Request.haveOption)
        Request.option = ringOption ? ringOption : DefaultOption(form);
    else if (!FormHasOptions(form) && Request.option != 0) {
        *status = UsageError("this form has no options in this mode", 0);
        return 0;
    }
    const CalcEntry* e = FindCalcEntry(Request.mode, Request.form, Request.option);
    if (!e) {
        char what[96];
        snprintf(what, sizeof what, "mode %d, form %d, option %d", Request.mode, Request.form,
                 Request.option);
        *status = UsageError("no calculation for", what);
    }
    return e;
}

// Standard pot core: the seven row values of its string, for the rows not given.
static char CoreTexts[7][kStringBufferSize];
static void FillStandardCore(const CalcEntry* e, const CoreOption* core) {
    const char* s = BuiltinString(core->valuesId);
    for (int row = 1; row <= 7 && s && *s; ++row) {
        int n = 0;
        while (s[n] && s[n] != ';' && n < kStringBufferSize - 1)
            ++n;
        memcpy(CoreTexts[row - 1], s, (size_t)n);
        CoreTexts[row - 1][n] = 0;
        s += s[n] == ';' ? n + 1 : n;
        const CalcInput* in = FindCalcInput(e, row);
        if (in && !Request.text[in->field])
            Request.text[in->field] = CoreTexts[row - 1];
    }
}

// The curve of the frequency block: N rows log-spaced from F1 to F2 (the
// last one F2 itself), L_eff, R_eff and Q; Q empty where the coil is no
// inductor, all three empty where the model gives no figures (and in every
// row when the calculation has no frequency block: coil is 0).
static void PrintSweep(const FrequencyCoil* coil) {
    puts("f_MHz,L_uH,R_ohm,Q");
    const int n = Request.sweepCount;
    const double ratio = Request.sweepTo / Request.sweepFrom;
    for (int i = 0; i < n; ++i) {
        const double f = i == n - 1 && n > 1
                             ? Request.sweepTo
                             : Request.sweepFrom * pow(ratio, (double)i / (n > 1 ? n - 1 : 1));
        FrequencyPoint at = {};
        const int status = coil ? FrequencyAt(coil, f, &at) : kFreqOutOfRange;
        printf("%.10g,", f);
        if (status == kFreqOk)
            printf("%.10g,%.10g,%.10g\n", at.L, at.R, at.Q);
        else if (status == kFreqNotInductor)
            printf("%.10g,%.10g,\n", at.L, at.R);
        else
            printf(",,\n");
    }
}

// The texts --wire, --ring, --material, --al and --measured give the fields
// they fill (a field given as NAME=VALUE keeps its value, but --al and
// --measured name their fields outright).
static char TableTexts[kVariableCount][32];
static void FillText(int field, double value) {
    if (Request.text[field])
        return;
    snprintf(TableTexts[field], sizeof TableTexts[field], "%.10g", value);
    Request.text[field] = TableTexts[field];
}

static int FillFromTables() {
    if (Request.wire) {
        FillText(kVarDw, Request.wire->overall);
        if (Request.freq > 0 && !(Request.copper > 0))
            Request.copper = Request.wire->copper;
    }
    if (Request.ring) {
        FillText(kVarD, Request.ring->D);
        FillText(kVarDk, Request.ring->d);
        FillText(kVarH, Request.ring->h);
        if (!Request.text[kVarB]) {
            if (!(Request.material->mu > 0))
                return UsageError("the permeability of this material is not published: give b",
                                  Request.materialName);
            FillText(kVarB, Request.material->mu);
        }
    }
    if (Request.alText)
        Request.text[kVarN] = Request.alText;
    if (Request.measuredTurns) {
        Request.text[kVarL] = Request.measuredTurns;
        Request.text[kVarDw] = Request.measuredInduct;
    }
    return 0;
}

static double TextValue(int field) {
    double value = 0;
    if (Request.text[field])
        ParseReal(Request.text[field], &value);
    return value;
}

// The ferrite ring's options refuse with their own reasons: A_L of 0 or from
// 2^56 on, a measured coil without turns or inductance, a ring whose inner
// diameter is not below the outer.
static int RefuseRingInput(const CalcEntry* e) {
    if (!IsFerriteRing(e->mode, e->point1) || e->point2 < 2)
        return 0;
    if (e->point2 == 2) {
        const double al = TextValue(kVarN);
        if (!(al > 0))
            return Refuse(BuiltinString(kStrAlZero), 0);
        if (!RealHasText(al))
            return Refuse(BuiltinString(kStrAlOutOfRange), 0);
        return 0;
    }
    if (!(TextValue(kVarL) > 0))
        return Refuse(BuiltinString(kStrMeasuredTurnsZero), 0);
    if (!(TextValue(kVarDw) > 0))
        return Refuse(BuiltinString(kStrMeasuredZero), 0);
    if (HoldsNonZero(Request.text[kVarD]) && !(TextValue(kVarDk) < TextValue(kVarD)))
        return Refuse(BuiltinString(kStrInnerNotBelowOuter), 0);
    return 0;
}

// core.NAME and wire.NAME of --vars.
static void PrintTableFigures(const CalcEntry* e) {
    if (IsFerriteRing(e->mode, e->point1) && e->point2 > 0) {
        const RingFigures& r = RingResult;
        const struct {
            int flag;
            const char* name;
            double value;
        } figures[] = {{kRingMu, "mu", r.mu},
                       {kRingAl, "AL", r.al},
                       {kRingW, "w", r.w},
                       {e->mode == 0 ? kRingSpread : 0, "wmin", r.wMin},
                       {e->mode == 0 ? kRingSpread : 0, "wmax", r.wMax},
                       {e->mode == 1 ? kRingSpread : 0, "Lmin", r.LMin},
                       {e->mode == 1 ? kRingSpread : 0, "Lmax", r.LMax}};
        for (const auto& f : figures)
            if (r.present & f.flag)
                printf("core.%s=%.10g\n", f.name, f.value);
    }
    if (Request.wire)
        printf("wire.dw=%.10g\nwire.copper=%.10g\nwire.R=%.10g\n", Request.wire->overall,
               Request.wire->copper, Request.wire->ohmPerM);
}

static int RunRequest(const CalcEntry* e) {
    const CoreOption* core = FindCoreOption(FindCoilForm(e->mode, e->point1), Request.option);
    if (core && core->valuesId)
        FillStandardCore(e, core);
    int status = FillFromTables();
    if (!status)
        status = RefuseRingInput(e);
    if (status)
        return status;
    for (int i = 0; i < e->inputCount; ++i) {
        const CalcInput* in = &e->inputs[i];
        if (in->checked && !HoldsNonZero(Request.text[in->field]))
            return Refuse(BuiltinString(kStrBadInput), kVariableNames[in->field]);
    }
    for (int i = 0; i < kVariableCount; ++i)
        *VariableField(i) = 0;
    for (int i = 0; i < kVariableCount; ++i)
        if (Request.text[i])
            ParseReal(Request.text[i], VariableField(i));
    if (e->fixedB)
        Variables.b = 1.0;
    // A row the dialog reads into a second field as well (the straight
    // conductor of mode 1 reads its first row into d and l).
    for (const RoadStep* step = e->road; step->op != kRoadEnd; ++step) {
        const CalcInput* in = FindCalcInput(e, step->arg);
        if (step->op == kRoadRead && step->field != kNoField && in && in->field != step->field)
            *VariableField(step->field) = *VariableField(in->field);
    }
    // The frequency rows' checks of the dimension dialog: the number text's
    // limit for both, the least working frequency for the frequency.
    if (Request.freq > 0 && WorkFrequencyRefusal(Request.freq))
        return Refuse(BuiltinString(WorkFrequencyRefusal(Request.freq)), "--freq");
    if (Request.copper > 0 && !RealHasText(Request.copper))
        return Refuse(BuiltinString(kStrNumberRange), "--copper");
    if (!PassesFieldCheck(e->check)) {
        // The ferrite ring's new options give the reason; own dimensions the
        // dialog's message, as ever.
        const int reason = e->check == kCheckPitch ? kStrPitchTooSmall
                           : IsFerriteRing(e->mode, e->point1) && e->point2 > 0
                               ? kStrInnerNotBelowOuter
                               : kStrBadInput;
        return Refuse(BuiltinString(reason), 0);
    }

    NativeIoReset();
    NativeIo.coilForm = e->point1;
    NativeIo.option = Request.option;
    ChosenRing = Request.ring;
    ChosenMaterial = Request.material;
    NearestWireFamily = Request.nearestFamily;
    (Request.stepwise ? e->stepwise : e->routine)(0);
    AppendTurnCountLine(e->mode, e->point1);
    // The precise block reads Variables as the routine left them and changes
    // nothing the classic lines, the exit status or --vars show.
    PreciseRecord precise = {};
    WorkFrequency = Request.freq;
    CopperDiameter = Request.copper;
    FrequencyCoil coil = {};
    int haveCoil = 0;
    if (Request.precise && ComputePrecise(e->mode, e->point1, Request.option, &precise)) {
        AppendPreciseBlock(&precise);
        haveCoil = MakeFrequencyCoil(&precise, &coil);
        if (haveCoil)
            AppendFrequencyBlock(&coil);
    }

    for (int i = 0; i < NativeIo.logCount; ++i) {
        WriteText(stdout, NativeIo.log[i]);
        putchar('\n');
    }
    if (Request.vars) {
        for (int i = 0; i < kVariableCount; ++i) {
            char text[kRealTextSize];
            FormatRealSized(VariableField(i), text, 8, 0);
            printf("%s=%s\n", kVariableNames[i], text);
        }
        for (int i = 0; i < kPreciseFigureCount; ++i)
            if (precise.present & kPreciseFigureNames[i].flag)
                printf("precise.%s=%.10g\n", kPreciseFigureNames[i].name,
                       PreciseFigureValue(&precise, kPreciseFigureNames[i].flag));
        FrequencyPoint at;
        if (haveCoil && FrequencyAt(&coil, coil.f, &at) == kFreqOk) {
            const struct {
                const char* name;
                double value;
            } figures[] = {{"skin", at.skin}, {"Phi", at.Phi}, {"Rac", at.Rac}, {"L", at.L},
                           {"R", at.R},       {"X", at.X},     {"Q", at.Q}};
            for (const auto& f : figures)
                printf("freq.%s=%.10g\n", f.name, f.value);
        }
    }
    if (Request.vars)
        PrintTableFigures(e);
    if (Request.sweepCount)
        PrintSweep(haveCoil ? &coil : 0);
    return CalcResultValid ? 0 : 4;
}

// --wires: the wire table, a CSV row per wire, family by family.
static void PrintWires() {
    puts("family,name,copper_mm,overall_mm,ohm_per_m,source");
    for (int f = 0; f < kWireFamilyCount; ++f)
        for (int i = 0; i < WireCount(f); ++i) {
            const WireEntry* w = WireAt(f, i);
            printf("%s,%s,%.10g,%.10g,%.10g,\"%s\"\n", WireFamilyName(f), w->name, w->copper,
                   w->overall, w->ohmPerM, w->source);
        }
}

// --rings: a CSV row per ring and material of its series.
static void PrintRings() {
    puts("size,D_mm,d_mm,h_mm,material,mu,AL_min_nH,AL_max_nH,AL_figures");
    for (int r = 0; r < RingCount(); ++r) {
        const RingSize* ring = RingAt(r);
        for (int m = 0; m < MaterialCount(); ++m) {
            const RingMaterial* material = MaterialAt(m);
            if (material->series != ring->series)
                continue;
            printf("%s,%.10g,%.10g,%.10g,%s,", ring->name, ring->D, ring->d, ring->h,
                   material->name);
            if (material->mu > 0)
                printf("%.10g", material->mu);
            double least, greatest;
            const int count = RingAl(ring, material, &least, &greatest);
            if (count)
                printf(",%.10g,%.10g,%d\n", least, greatest, count);
            else
                printf(",,,0\n");
        }
    }
}

int main(int argc, char** argv) {
#ifdef _WIN32
    // LF line ends on Windows too, as on every other system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    int status = ParseArguments(argc, argv);
    if (status)
        return status;
    if (Request.listWires || Request.listRings) {
        if (Request.listWires)
            PrintWires();
        if (Request.listRings)
            PrintRings();
        return 0;
    }
    if (Request.help && !Request.haveMode && !Request.haveForm) {
        PrintUsage();
        return 0;
    }
    const CalcEntry* e = SelectEntry(&status);
    if (!e)
        return status;
    if (Request.help) {
        PrintInputs(e);
        return 0;
    }
    if (BestQRequested())
        return RunBestQ(e->mode, e->point1, Request.option, Request.text, Request.freq,
                        Request.vars);
    return RunRequest(e);
}
