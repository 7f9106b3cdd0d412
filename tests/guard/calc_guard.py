#!/usr/bin/env python3
"""Guard of the calculation results across refactors.

Runs drevar-calc --json on the default design of every box type and on a few hundred varied
designs per family (fixed seeds), and compares a digest of each output with the digests kept
in calc_guard.txt. Only the keys the guard knew when the digests were recorded are compared,
so later work may add keys to the JSON without touching the guard.

    calc_guard.py check  DREVAR_CALC     compare (exit 1 on any difference)
    calc_guard.py record DREVAR_CALC     write calc_guard.txt anew (only for an intended change)
    calc_guard.py show   DREVAR_CALC N   print the compared part of case N

The calculator is copied into a scratch program folder, so it always uses the built-in
default catalog and no saved defaults, whatever lies beside the build.
"""
import hashlib
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
DIGESTS = os.path.join(HERE, "calc_guard.txt")
KNOWN_KEYS = ["bid", "ok", "error", "total", "rows", "record", "blocks", "trs"]
FAMILIES = {
    "i1": ["I-1", "I-2", "I-3", "I-4"],
    "i2": ["II-1", "III", "IV", "VI"],
    "i4": ["VIII-1", "VIII-2", "VII-1"],
}
VARIED_PER_FAMILY = 300
NEVER_SET = {"UID", "FBoxType", "Calculated"}


class RawNumber(str):
    """A JSON number kept as the exact text the calculator wrote."""


def canonical(value):
    if isinstance(value, RawNumber):
        return "#" + value
    if isinstance(value, dict):
        return "{" + ",".join(json.dumps(k) + ":" + canonical(v) for k, v in value.items()) + "}"
    if isinstance(value, list):
        return "[" + ",".join(canonical(v) for v in value) + "]"
    return json.dumps(value, ensure_ascii=False)


def compared_part(text):
    doc = json.loads(text, parse_float=RawNumber, parse_int=RawNumber,
                     parse_constant=RawNumber)
    return {k: doc[k] for k in KNOWN_KEYS if k in doc}


def digest(text):
    return hashlib.sha256(canonical(compared_part(text)).encode("utf-8")).hexdigest()


def default_record(calc, bid):
    out = subprocess.run([calc, "--type", bid, "--json"], capture_output=True, text=True)
    return json.loads(out.stdout)["record"]


def vary_value(rng, name, value):
    if isinstance(value, bool):
        return "1" if rng.random() < 0.5 else "0"
    if isinstance(value, int):
        if name.endswith("CID") or name.endswith("ID") or name.startswith("TypeID"):
            return str(rng.choice([value, value, rng.randint(0, 70)]))
        if name == "IDColor":
            return str(rng.randint(0, 5))
        return str(max(0, value + rng.randint(-2, 3)))
    if isinstance(value, float):
        if value <= 0 or value > 10:
            return None
        mm = round(value * 1000 * rng.uniform(0.5, 1.6))
        return repr(max(1, mm) / 1000)
    if isinstance(value, str) and name in ("Costumer", "Comments"):
        return rng.choice(["", "ООО \"Ромашка\"", "заказ №7; 50% предоплата"])
    return None


def varied_cases(calc):
    cases = []
    for family, bids in FAMILIES.items():
        defaults = {bid: default_record(calc, bid) for bid in bids}
        rng = random.Random("drevar-guard-" + family)
        for _ in range(VARIED_PER_FAMILY):
            bid = rng.choice(bids)
            args = ["--type", bid]
            for name, value in defaults[bid].items():
                if name in NEVER_SET or isinstance(value, (list, dict)) or rng.random() > 0.35:
                    continue
                text = vary_value(rng, name, value)
                if text is not None:
                    args += ["--set", f"{name}={text}"]
            cases.append(args)
    return cases


def all_cases(calc):
    defaults = [["--type", bid] for bids in FAMILIES.values() for bid in bids]
    return defaults + varied_cases(calc)


def run_case(calc, args):
    out = subprocess.run([calc, *args, "--json"], capture_output=True, text=True)
    if out.returncode not in (0, 2):
        return "exit-%d" % out.returncode, out.stdout
    return digest(out.stdout), out.stdout


def scratch_calculator(calc, folder):
    target = os.path.join(folder, "drevar-calc")
    shutil.copy2(calc, target)
    return target


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("check", "record", "show"):
        print(__doc__)
        return 1
    mode = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="drevar-guard-") as folder:
        calc = scratch_calculator(os.path.abspath(sys.argv[2]), folder)
        cases = all_cases(calc)
        if mode == "show":
            print(canonical(compared_part(run_case(calc, cases[int(sys.argv[3])])[1])))
            return 0
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            results = list(pool.map(lambda a: run_case(calc, a)[0], cases))
    lines = [f"{i}\t{d}\t{' '.join(a)}" for i, (a, d) in enumerate(zip(cases, results))]
    if mode == "record":
        with open(DIGESTS, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print(f"recorded {len(lines)} cases")
        return 0
    with open(DIGESTS, encoding="utf-8") as f:
        expected = f.read().splitlines()
    if len(expected) != len(lines):
        print(f"case count differs: {len(lines)} now, {len(expected)} recorded")
        return 1
    differ = [(e, n) for e, n in zip(expected, lines) if e != n]
    for e, n in differ[:20]:
        print("recorded:", e)
        print("now:     ", n)
    print(f"{len(lines) - len(differ)} of {len(lines)} cases identical")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
