#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: one small input per family of keys, in the
command encoding described at the top of KeyFuzzer.cpp. The keys' control
numbers come from the program itself (quibbo-keys --key-numbers).

Usage: make-corpus.py [--check] [QUIBBO_KEYS]
  QUIBBO_KEYS  the quibbo-keys to ask (default: build/default/cli/quibbo-keys)
  --check      write nothing; exit 1 unless fuzz/corpus/ holds exactly these
               seeds, byte for byte
Run it from anywhere; without --check it rewrites fuzz/corpus/."""

import pathlib
import struct
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Keys by their tokens, as the fuzzer reads them: byte = control number - 1000.
KEYS = {}
# Commands are given by their quibbo-keys tokens (0x80, a length, the token).
COMMANDS = {"res:2", "res:4", "res:6", "res:max", "precedence", "new"}


def read_key_numbers(program):
    lines = subprocess.run([program, "--key-numbers"], check=True, capture_output=True, text=True).stdout
    for line in lines.splitlines():
        number, token = line.split("\t")
        KEYS[token] = int(number) - 1000


def keys(text):
    out = bytearray()
    for token in text.split():
        if token in KEYS:
            out.append(KEYS[token])
        elif token in COMMANDS:
            out += b"\x80" + bytes([len(token)]) + token.encode("ascii")
        else:
            # A number: its digits key by key, anything else a point.
            out.extend(KEYS[c] if c in "0123456789" else KEYS["."] for c in token)
    return bytes(out)


def precision(n):
    return b"\x88" + struct.pack("<i", n)


def stored_precedence(n):
    return b"\x89" + struct.pack("<i", n)


FOCUS_IN, FOCUS_OUT, RBUTTON, ACCELERATORS = b"\x8a", b"\x8b", b"\x90", b"\x91"


def paste(text):
    data = text.encode("latin-1") if isinstance(text, str) else text
    if len(data) < 256:
        return b"\x8c" + bytes([len(data)]) + data
    return b"\x8d" + struct.pack("<H", len(data)) + data


def paste_run(char, count):
    return b"\x8e" + char.encode("latin-1") + struct.pack("<I", count)[:3]


def awkward(index):
    return b"\x8f" + bytes([index])


def seeds():
    return {
        "sum": keys("12 + 3 ="),
        "chain": keys("2 + 3 + 4 - 1 ="),
        "precedence-on": keys("2 + 3 * 4 + 5 ="),
        "precedence-off": keys("precedence 2 + 3 * 4 = precedence 6 / 2 - 1 ="),
        "stored-precedence": stored_precedence(7) + keys("2 + 3 * 4 ="),
        "repeat-operator": keys("5 + * - 3 = = ="),
        "divide-zero": keys("1 / 0 = +/- 1/x"),
        "point-sign": keys("1.2.3 +/- +/- . 5 <-- <-- <-- <--"),
        "clear": keys("9 + 8 C 7 = C ."),
        "parens": keys("2 * ( 3 + 4 ) ="),
        "parens-nested": keys("( 1 + ( 2 * 3 ) - 4 ) * 5 ="),
        "parens-deep": keys("( ( ( 1 + 2 ) ) ) = = ="),
        "parens-precedence": keys("2 + ( 3 + 4 ) * 5 * 6 + 1 ="),
        "parens-function": keys("2 + ( 3 + 4 ) sin ="),
        "memory": keys("5 MS C MR + MR = MS 0 MS MR"),
        "sci-entry": keys("1.5 e.000 5 +/- = e.000"),
        "sci-inverse": keys("123456 e.000 INV e.000 INV"),
        "sci-function": keys("1 e.000 5 sin ="),
        "functions": keys("30 sin 60 cos 45 tan 2 log 3 ln 9 sqrt 3 x^2 0 1/x"),
        "inverse": keys("1 INV sin 0.5 cos 2 log INV INV 9 x^2"),
        "angle": keys("deg/rad 90 sin deg/rad 90 sin"),
        "power": keys("2 y^x 10 = 8 INV y^x 3 = 2 y^x 3 y^x"),
        "power-function": keys("2 y^x 9 sqrt = 2 y^x 10 log ="),
        "percent-pi": keys("200 + 10 % pi * 2 ="),
        "resolution": keys("res:2 1 / 3 = res:4 = res:6 pi res:max pi"),
        "precision-huge": precision(0x7FFFFFFF) + keys("1 / 3 = 1 e.000 5"),
        "precision-negative": precision(-2147483648) + keys("2 / 3 = 1 e.000 7"),
        "precision-odd": precision(8) + keys("1 / 3 = pi"),
        "new-document": keys("2 + new 3 = new"),
        "accelerators": ACCELERATORS + keys("INV deg/rad") + ACCELERATORS + keys("INV"),
        "rbutton": keys("123") + RBUTTON + RBUTTON + RBUTTON + RBUTTON,
        "focus-result": FOCUS_IN + keys("2 + 3 =") + FOCUS_OUT + keys("+ 1 ="),
        "paste-number": FOCUS_IN + paste("42.5") + FOCUS_OUT + keys("+ 1 ="),
        "paste-garbage": FOCUS_IN + paste("abc\x00\x1b[2J\xff") + keys("sin +/- <-- ="),
        "paste-minus": FOCUS_IN + awkward(0) + keys("+/- <-- MS + 1 ="),
        "paste-huge-exponent": FOCUS_IN + awkward(3) + keys("e.000") + awkward(14) + keys("="),
        "paste-exponent-entry": keys("1 e.000") + FOCUS_IN + paste("99999999999") + keys("+/- 5 ="),
        "paste-megabyte": FOCUS_IN + paste_run("9", 1 << 20) + FOCUS_OUT + keys("+ 1 = MS sqrt"),
        "paste-long-then-keys": FOCUS_IN + paste_run("7", 200000) + keys("1 2 3 . <-- +/- e.000 5 + 1 ="),
        "paste-control-bytes": FOCUS_IN + paste(bytes(range(0, 32)) + b"\x7f") + keys("= sqrt"),
        "paste-no-focus": paste("123") + keys("+ 1 ="),
        # Long entries: typed and pasted up to the display's limit and beyond it.
        "type-long-entry": keys("7" * 40000 + " . +/- <-- 5 + 1 ="),
        "type-long-exponent": keys("1.5 e.000 " + "7" * 40000 + " +/- <-- 5 ="),
        "paste-full-then-keys": FOCUS_IN + paste_run("0", 32767) + FOCUS_OUT + keys("5 . +/- <-- 5 + 1 ="),
        "paste-over-limit": FOCUS_IN + paste_run("0", 40000) + FOCUS_OUT + keys("5 + 1 ="),
        "exponent-after-recall": keys("5 MS C 1 e.000 3 MR 7 ="),
        "exponent-fraction": keys("1 e.000 2.999 +/- 9 ="),
        # Multi-byte characters: backspace, a cut at the limit, broken sequences.
        "paste-multibyte-backspace": FOCUS_IN + paste("5\u00e9\u20ac\U0001f600".encode()) + keys("<-- <-- <-- 7 ="),
        "paste-broken-utf8": FOCUS_IN + paste(b"5\xe2\x82\xac\x82\xe2\x82\xc0\xaf\xff\xc2\x9b") + keys("<-- <-- <-- <-- <-- <-- ="),
        "paste-multibyte-at-limit": FOCUS_IN + paste(b"a" * 32766 + "\U0001f600".encode()) + FOCUS_OUT + keys("<-- 5 +/-"),
        "paste-multibyte-run": FOCUS_IN + paste(("\u00e9" * 20000).encode()) + FOCUS_OUT + keys("5 <-- +/- ="),
    }


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [arg for arg in args if arg != "--check"]
    if len(args) > 1:
        sys.exit(__doc__)
    read_key_numbers(args[0] if args else str(ROOT / "build" / "default" / "cli" / "quibbo-keys"))
    wanted = seeds()
    corpus = ROOT / "fuzz" / "corpus"
    if check:
        present = {path.name: path.read_bytes() for path in corpus.iterdir()}
        faults = [f"{name}: missing" for name in wanted if name not in present]
        faults += [f"{name}: no seed of make-corpus.py" for name in present if name not in wanted]
        faults += [f"{name}: differs" for name in wanted if name in present and present[name] != wanted[name]]
        for fault in faults:
            print(f"fuzz/corpus/{fault}", file=sys.stderr)
        if faults:
            sys.exit("the seeds are not what make-corpus.py writes today: run it and commit fuzz/corpus/")
        print(f"{len(wanted)} seeds in {corpus}, as make-corpus.py writes them")
        return
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for name, data in wanted.items():
        (corpus / name).write_bytes(data)
    print(f"{len(wanted)} seeds in {corpus}")


if __name__ == "__main__":
    main()
