#!/usr/bin/env python3
"""Makes Kavrel's wire, ring and material tables from their one home, the
CSV files of data/winding/ (the published figures as they were typed from
their sources, each row with its source). The build runs this script:

  windingdata.py DATA_DIR --inc OUT.inc
      the C++ initializers that calc/windingdata.cpp includes: the wires of
      the four families, the rings, the materials and every published A_L
      figure with its source;
  windingdata.py DATA_DIR --html OUT_DIR --lang ru|en
      the help page's tables as HTML fragments (OUT_DIR/NAME.html), which
      the help build puts where a page says <!--TABLE NAME-->.

So the engine, kavrel-calc (which prints the engine's tables) and the help
show the same figures, and a figure is changed in one place only.

Derived figures, and why:
  - IEC 60317 wire up to 0.50 mm: the source gives the least and greatest
    overall diameter of each grade, no nominal one. The overall diameter
    the program uses is the midpoint of the two: a wire off the reel lies
    anywhere in that band, and the midpoint is the figure that is off by
    the least either way (at most half the band, 0.003 to 0.011 mm). The
    help shows the band beside it. From 0.56 mm the source gives a nominal
    overall diameter, used as it is. A size with neither is a gap: it is
    listed in the help with dashes and is not in the program's table.
  - Resistance of the metric wires: computed from the nominal copper
    diameter with the resistivity of annealed copper, 1/58 ohm mm2/m
    (IEC 60028); the limits of IEC 60317 were not at hand. The figures are
    the data folder's, computed with that resistivity.
  - AWG: bare diameter and resistance from the magnet-wire table S1 where
    it has the gauge (AWG 10-36); AWG 37-44 from the defining AWG relation
    d = 0.127 mm * 92^((36 - n)/39) and the same resistivity (the handbook
    table S2, three figures, agrees).
  - The ideal A_L beside the maker's in the help: 0.2 mu h ln(D/d) nH with
    h in mm, the rectangular section's formula.

Only the standard library is used.
"""
import csv
import math
import os
import sys

RHO_TEXT = "R: rho = 1/58 ohm mm2/m (IEC 60028)"

FAMILIES = ["kWireMetric1", "kWireMetric2", "kWireAwgSingle", "kWireAwgHeavy"]


def read(data, name):
    with open(os.path.join(data, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def trim(text):
    """'0.500' -> '0.5', '1.000' -> '1': the name of a metric size."""
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def c_string(text):
    # Sources go in as ASCII: the engine is compiled for Windows-1251, which
    # has neither the sign x nor every letter a source may use.
    for a, b in (("±", "+/-"), ("×", "x"), ("К", "K"), ("µ", "mu"), ("–", "-")):
        text = text.replace(a, b)
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


# ---- Wires ----

def metric_wires(data):
    """Per grade: (name, copper text, overall expression, overall value,
    band text, R text, source) for each size that has an overall diameter;
    also every row for the help (with gaps)."""
    rows = read(data, "wire_metric_enamelled.csv")
    out = {1: [], 2: []}
    help_rows = []
    for r in rows:
        copper = r["d_nom_mm"]
        line = {"copper": copper, "R": r["r20_ohm_per_m_computed"], "source": r["od_source"]}
        for grade in (1, 2):
            lo = r["g%d_od_min_mm" % grade]
            nom = r["g%d_od_nom_mm" % grade]
            hi = r["g%d_od_max_mm" % grade]
            if nom:
                expr, value = nom, float(nom)
                how = "nominal overall %s mm" % nom
                band = ""
            elif lo and hi:
                expr = "0.5 * (%s + %s)" % (lo, hi)
                value = 0.5 * (float(lo) + float(hi))
                how = "overall: midpoint of min %s and max %s mm" % (lo, hi)
                band = "%s&ndash;%s" % (lo, hi)
            else:
                expr = None
                value = None
                band = ""
            line["g%d" % grade] = (value, band)
            if expr is None:
                continue
            name = trim(copper) + ("" if grade == 1 else "/2")
            source = "IEC 60317 grade %d, %s, %s; %s" % (grade, r["od_source"], how, RHO_TEXT)
            out[grade].append((name, copper, expr, r["r20_ohm_per_m_computed"], source))
        help_rows.append(line)
    return out, help_rows


def awg_wires(data):
    rows = read(data, "wire_awg.csv")
    out = {"single": [], "heavy": []}
    help_rows = []
    for r in rows:
        n = r["awg"]
        if r["d_bare_nom_mm_S1"]:
            copper = r["d_bare_nom_mm_S1"]
            ohm = r["r20_nom_ohm_per_m_S1"]
            bare_src = "bare d and R: Copper Magnet Wire Data table (S1)"
        else:
            copper = r["d_bare_mm_formula_computed"]
            ohm = r["r20_ohm_per_m_computed"]
            bare_src = "bare d: AWG relation 0.127 mm * 92^((36-n)/39); " + RHO_TEXT
        maker = r["MAS_manufacturer"]
        line = {"awg": n, "copper": copper, "R": ohm, "maker": maker,
                "s3max": r["single_build_od_max_mm_S3"], "bare_src": bare_src}
        for build in ("single", "heavy"):
            nom = r["%s_od_nom_mm_MAS" % build]
            lo = r["%s_od_min_mm_MAS" % build]
            hi = r["%s_od_max_mm_MAS" % build]
            line[build] = (nom, "%s&ndash;%s" % (lo, hi) if lo and hi else "")
            if not nom:
                continue
            name = "awg" + n + ("" if build == "single" else "/heavy")
            source = "NEMA MW 1000 C %s build, nominal overall: MAS wires.ndjson (%s); %s" % (
                build, maker, bare_src)
            out[build].append((name, copper, nom, ohm, source))
        help_rows.append(line)
    # The program's families run in ascending copper diameter, the gauges
    # the other way.
    for build in out:
        out[build].reverse()
    return out, help_rows


# ---- Rings and materials ----

# Latin names of the Russian grades, as kavrel-calc takes them.
LATIN = {"Н": "N", "М": "M", "В": "V", "Ч": "Ch", "К": "K", "×": "x"}


def latin(text):
    return "".join(LATIN.get(ch, ch) for ch in text)


def materials(data):
    """(name, label, series, mu text, source) in the table's order: the
    iron-powder mixes, the ferrite mixes, the Russian grades."""
    out = []
    for r in read(data, "core_materials_mu.csv"):
        label = r["material"].split(" ")[0]
        family = r["family"]
        if family.startswith("Micrometals"):
            series = "kRingT"
        elif family.startswith("Fair-Rite"):
            series = "kRingFT"
        else:
            series = "kRingK"
        mu = r["mu_i"] or "0"
        source = "; ".join(x for x in (r["sources"], r["note"]) if x)
        if r["mu_i_alt"]:
            source += "; also published: %s" % r["mu_i_alt"]
        out.append((latin(label), label, series, mu, source, r))
    return out


def rings(data):
    """(name, label, series, D, d, h, source) and the A_L figures
    (ring index, material label, value, source)."""
    out = []
    figures = []
    for r in read(data, "toroids_russian_K.csv"):
        label = r["designation"]
        # The label keeps the Cyrillic К but writes the times sign as a
        # Latin x: Windows-1251, the program's code page, has no sign ×.
        out.append((latin(label), label.replace("×", "x"), "kRingK",
                    r["od_mm"], r["id_mm"], r["h_mm"], r["source"]))
    for r in read(data, "toroids_iron_powder_T.csv"):
        index = len(out)
        out.append((r["core"], r["core"], "kRingT", r["od_mm"], r["id_mm"], r["h_mm"],
                    "Micrometals inch dimensions (%s) %s/%s/%s in, in mm" % (
                        r["dim_sources"].replace(",", ", "), r["od_in"], r["id_in"], r["h_in"])))
        for mix in ("2", "6", "10"):
            for who, text in (("micrometals", "Micrometals, via R1"),
                              ("amidon", "Amidon iron-powder table (uH/100 turns / 10)")):
                cell = r["al_mix%s_nH_%s" % (mix, who)]
                if cell:
                    figures.append((index, "-" + mix, cell, text))
    for r in read(data, "toroids_ferrite_FT.csv"):
        index = len(out)
        out.append((r["core"], r["core"], "kRingFT", r["od_mm"], r["id_mm"], r["h_mm"],
                    "Amidon inch dimensions %s/%s/%s in, in mm" % (r["od_in"], r["id_in"], r["h_in"])))
        for mix in ("43", "61", "77"):
            for who, text in (("amidonA", "Amidon ferrite table A"),
                              ("amidonB", "Amidon ferrite table B"),
                              ("fairrite", "Fair-Rite")):
                cell = r["al%s_nH_%s" % (mix, who)]
                if not cell:
                    continue
                value = cell.split(" ")[0]
                if "(" in cell:
                    text = "%s %s, via R1" % (text, cell[cell.index("(") + 1:cell.index(")")])
                figures.append((index, mix, value, text))
    return out, figures


def write_inc(data, path):
    metric, _ = metric_wires(data)
    awg, _ = awg_wires(data)
    mats = materials(data)
    ring_rows, figures = rings(data)
    lines = ["// Made by tools/windingdata.py from data/winding/*.csv: do not edit.", ""]
    lines.append("static const WireEntry kWireTable[] = {")
    starts = [0]
    for family, rows in ((FAMILIES[0], metric[1]), (FAMILIES[1], metric[2]),
                         (FAMILIES[2], awg["single"]), (FAMILIES[3], awg["heavy"])):
        for name, copper, overall, ohm, source in rows:
            lines.append("    {%s, %s, %s, %s, %s, %s}," % (
                c_string(name), family, copper, overall, ohm, c_string(source)))
        starts.append(starts[-1] + len(rows))
    lines.append("};")
    lines.append("static constexpr int kWireFamilyStart[kWireFamilyCount + 1] = {%s};" %
                 ", ".join(str(s) for s in starts))
    lines.append("")
    lines.append("static const RingSize kRingTable[] = {")
    for name, label, series, D, d, h, source in ring_rows:
        lines.append("    {%s, %s, %s, %s, %s, %s, %s}," % (
            c_string(name), '"' + label + '"', series, D, d, h, c_string(source)))
    lines.append("};")
    lines.append("")
    lines.append("static const RingMaterial kMaterialTable[] = {")
    for name, label, series, mu, source, _ in mats:
        lines.append("    {%s, %s, %s, %s, %s}," % (
            c_string(name), '"' + label + '"', series, mu, c_string(source)))
    lines.append("};")
    lines.append("")
    labels = [m[1] for m in mats]
    lines.append("static const RingAlFigure kRingAlTable[] = {")
    for ring, mat, value, source in figures:
        lines.append("    {%d, %d, %s, %s}," % (ring, labels.index(mat), value, c_string(source)))
    lines.append("};")
    text = "\n".join(lines) + "\n"
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


# ---- Help tables ----

def entities(text):
    """Non-ASCII as numeric entities: the English help file is Windows-1252."""
    return "".join(ch if ord(ch) < 128 else "&#%d;" % ord(ch) for ch in text)


def mm(value):
    return ("%.4f" % value).rstrip("0").rstrip(".") if value is not None else "&mdash;"


WORDS = {
    "ru": {
        "copper": "Медь, мм", "g1": "Класс 1: мин.&ndash;макс.", "g1u": "Класс 1, в программе",
        "g2": "Класс 2: мин.&ndash;макс.", "g2u": "Класс 2, в программе", "R": "R при 20 &deg;C, Ом/м",
        "src": "Источник", "awg": "AWG", "bare": "Медь, мм", "single": "Одинарная изоляция, ном. (мин.&ndash;макс.)",
        "heavy": "Двойная изоляция, ном. (мин.&ndash;макс.)", "s3": "Одинарная, макс. (S3)",
        "size": "Кольцо", "D": "D, мм", "d": "d, мм", "h": "h, мм",
        "mat": "Материал", "mu": "&mu;<sub>н</sub>", "gap": "нет данных",
        "core": "Кольцо и материал", "al": "A<sub>L</sub> изготовителя, нГн/виток&sup2;",
        "ideal": "A<sub>L</sub> по формуле, нГн/виток&sup2;", "ratio": "Отношение",
    },
    "en": {
        "copper": "Copper, mm", "g1": "Grade 1: min&ndash;max", "g1u": "Grade 1, used",
        "g2": "Grade 2: min&ndash;max", "g2u": "Grade 2, used", "R": "R at 20 &deg;C, &Omega;/m",
        "src": "Source", "awg": "AWG", "bare": "Copper, mm", "single": "Single build, nom. (min&ndash;max)",
        "heavy": "Heavy build, nom. (min&ndash;max)", "s3": "Single build, max. (S3)",
        "size": "Ring", "D": "D, mm", "d": "d, mm", "h": "h, mm",
        "mat": "Material", "mu": "&mu;<sub>i</sub>", "gap": "not found",
        "core": "Ring and material", "al": "Maker's A<sub>L</sub>, nH/turn&sup2;",
        "ideal": "A<sub>L</sub> by the formula, nH/turn&sup2;", "ratio": "Ratio",
    },
}


def table(head, rows):
    out = ["<table>", "<tr>" + "".join("<th>%s</th>" % h for h in head) + "</tr>"]
    for r in rows:
        out.append("<tr>" + "".join("<td>%s</td>" % c for c in r) + "</tr>")
    out.append("</table>")
    return "\n".join(out) + "\n"


def write_html(data, folder, lang):
    w = WORDS[lang]
    os.makedirs(folder, exist_ok=True)
    _, metric = metric_wires(data)
    _, awg = awg_wires(data)
    mats = materials(data)
    ring_rows, figures = rings(data)
    pages = {}
    rows = []
    for r in metric:
        g1, band1 = r["g1"]
        g2, band2 = r["g2"]
        rows.append([r["copper"], band1 or "&mdash;", mm(g1), band2 or "&mdash;", mm(g2), r["R"],
                     r["source"]])
    pages["wires-metric"] = table([w["copper"], w["g1"], w["g1u"], w["g2"], w["g2u"], w["R"], w["src"]], rows)
    rows = []
    for r in awg:
        single = "%s (%s)" % r["single"] if r["single"][1] else r["single"][0]
        heavy = "%s (%s)" % r["heavy"] if r["heavy"][1] else r["heavy"][0]
        rows.append([r["awg"], r["copper"], r["R"], single, heavy, r["s3max"] or "&mdash;",
                     "S1" if "S1" in r["bare_src"] else "AWG, &rho;", ])
        rows[-1][-1] += "; MAS (%s)" % r["maker"]
    pages["wires-awg"] = table([w["awg"], w["bare"], w["R"], w["single"], w["heavy"], w["s3"], w["src"]], rows)
    rows = [[name.replace("x", "&times;") if series != "kRingK" else label.replace("x", "&times;"),
             D, d, h, source] for name, label, series, D, d, h, source in ring_rows]
    pages["rings"] = table([w["size"], w["D"], w["d"], w["h"], w["src"]], rows)
    rows = [[label, mu if mu != "0" else w["gap"], source] for _, label, _, mu, source, _ in mats]
    pages["materials"] = table([w["mat"], w["mu"], w["src"]], rows)
    # The maker's A_L beside the ideal formula's, ring by ring and material
    # by material: the published figures with their sources.
    rows = []
    seen = []
    for ring, mat, _, _ in figures:
        if (ring, mat) not in seen:
            seen.append((ring, mat))
    for ring, mat in seen:
        name, _, _, D, d, h, _ = ring_rows[ring]
        mu = [m[3] for m in mats if m[1] == mat][0]
        published = [(v, s) for r2, m2, v, s in figures if r2 == ring and m2 == mat]
        text = "; ".join("%s (%s)" % (v, s) for v, s in published)
        if mu != "0":
            ideal = 0.2 * float(mu) * float(h) * math.log(float(D) / float(d))
            values = sorted(float(v) for v, _ in published)
            ratio = "%.2f" % (values[0] / ideal)
            if values[-1] != values[0]:
                ratio += "&ndash;%.2f" % (values[-1] / ideal)
            rows.append([name + " " + mat, text, "%.3g (&mu; %s)" % (ideal, mu), ratio])
        else:
            rows.append([name + " " + mat, text, "&mdash;", "&mdash;"])
    pages["al"] = table([w["core"], w["al"], w["ideal"], w["ratio"]], rows)
    for name, text in pages.items():
        path = os.path.join(folder, name + ".html")
        text = entities(text)
        if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)


def main(argv):
    if len(argv) == 4 and argv[2] == "--inc":
        write_inc(argv[1], argv[3])
        return 0
    if len(argv) == 6 and argv[2] == "--html" and argv[4] == "--lang" and argv[5] in WORDS:
        write_html(argv[1], argv[3], argv[5])
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
