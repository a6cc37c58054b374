#!/usr/bin/env python3
"""Puts the names of core/message_ids.h in place of bare message numbers.

Across the source folders (not tests/, whose literal numbers check the names
from outside), it
  - deletes file-local constants such as `constexpr int ErrSyntax = 3;` whose
    number the header names, and renames their uses to the header's name;
  - replaces a literal number where the code names a message: the first
    argument of SetError, GetMessageText and the other calls in MESSAGE_CALLS
    (a later argument for the calls listed with an index), and the right side
    of `ErrorState =`, `ErrorState ==` and `ErrorState !=`, including both
    branches of a `? :` there;
  - adds #include "core/message_ids.h" to every file that then uses a name.
Numbers the header lacks are listed and left alone; the run then exits 1.
Running it again changes nothing.

Usage: tools/name_message_numbers.py [--check] [source dir]
  --check  change no file; list what would change and exit 1 if anything would.
"""
import os
import re
import sys

HEADER = "core/message_ids.h"
# Reserved ErrorState values that are not table entries (prepared texts).
RESERVED_HEADER = "core/error_state.h"
SKIPPED_FOLDERS = {"tests", "build", "resources", "data", "examples", "cmake", "tools", ".git"}

# Calls that take a message number, and the 0-based index of that argument.
MESSAGE_CALLS = {
    "SetError": 0,
    "SetErrorIfNone": 0,
    "GetMessageText": 0,
    "MessageTableText": 0,
    "HasMessage": 0,
    "ReportError": 0,
    "ErrorReportText": 0,
    "EndAtOnce": 0,
    "ReportAtOnce": 0,
    "SetStringError": 0,
    "ReportPassError": 0,
    "AddWarning": 0,
    "ReportSingular": 1,
    "CheckTableArgumentCount": 1,
}

CONSTANT_LINE = re.compile(
    r"^[ \t]*(?:inline[ \t]+)?(?:static[ \t]+)?constexpr[ \t]+(?:int|std::int32_t)[ \t]+"
    r"((?:Err|Msg|Warn)[A-Z]\w*)[ \t]*=[ \t]*(\d+)[ \t]*;.*$")
NAME_LINE = re.compile(r"^\s*inline constexpr int (\w+) = (-?\d+);")
CALL = re.compile(r"\b(" + "|".join(MESSAGE_CALLS) + r")\(")
ERROR_STATE = re.compile(r"\bErrorState\s*(==|!=|=)\s*")
LITERAL = re.compile(r"\d+")
INCLUDE_LINE = re.compile(r'^#include "([^"]+)"')
NAME_USE = re.compile(r"\b(?:Err|Msg|Warn)[A-Z]\w*\b")


def read_names(path):
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = NAME_LINE.match(line)
            if m:
                names[int(m.group(2))] = m.group(1)
    return names


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == ".":
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        else:
            dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(rel, name) if rel != "." else name


def expression_end(line, start, stops):
    """Index where the expression from start ends: at one of stops at depth 0."""
    depth = 0
    i = start
    while i < len(line):
        c = line[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and c in stops:
            return i
        elif c == '"' or c == "'":
            i = line.find(c, i + 1)
            if i < 0:
                return len(line)
        i += 1
    return len(line)


def name_expression(expr, names, unnamed, where):
    """expr with its whole-literal or `? N : M` branches replaced by names."""
    def replace(m):
        before = expr[:m.start()].rstrip()
        after = expr[m.end():].lstrip()
        whole = before == "" or before.endswith(("?", ":"))
        ends = after == "" or after.startswith((":", ")", ","))
        if not (whole and ends) or m.group(0) == "0":
            return m.group(0)
        number = int(m.group(0))
        if number in names:
            return names[number]
        unnamed.append(f"{where}: message number {number} has no name in {HEADER}")
        return m.group(0)
    # A literal that is part of a longer token (1E5, x2, 0x10, 1.5) is not a message number.
    return re.sub(r"(?<![\w.])\d+(?![\w.])", replace, expr)


def name_line(line, names, unnamed, where):
    code, comment = line, ""
    cut = line.find("//")
    if cut >= 0:
        code, comment = line[:cut], line[cut:]
    if code.strip() == "":
        return line
    pieces = []
    pos = 0
    for m in sorted(list(CALL.finditer(code)) + list(ERROR_STATE.finditer(code)), key=lambda m: m.start()):
        if m.start() < pos:
            continue
        if m.re is CALL:
            if code[m.start() - 1:m.start()] in (".",) and m.group(1) == "AddWarning":
                continue  # UI().AddWarning takes a text
            start = m.end()
            for _ in range(MESSAGE_CALLS[m.group(1)]):
                start = expression_end(code, start, ",")
                if start >= len(code) or code[start] != ",":
                    break
                start += 1
            else:
                end = expression_end(code, start, ",")
                pieces.append(code[pos:start])
                pieces.append(name_expression(code[start:end], names, unnamed, where))
                pos = end
        else:
            start = m.end()
            stops = ";,"
            end = expression_end(code, start, stops)
            if m.group(1) != "=":
                # Only the literal right after the comparison.
                lit = LITERAL.match(code, start)
                if not lit:
                    continue
                end = lit.end()
            pieces.append(code[pos:start])
            pieces.append(name_expression(code[start:end], names, unnamed, where))
            pos = end
    pieces.append(code[pos:])
    return "".join(pieces) + comment


def drop_local_constants(lines, names, reserved, where, unnamed):
    """Deletes constants the header names; returns (lines, {local name: header name})."""
    renames = {}
    kept = []
    i = 0
    while i < len(lines):
        m = CONSTANT_LINE.match(lines[i])
        if not m or int(m.group(2)) not in names:
            if m and int(m.group(2)) not in reserved:
                unnamed.append(f"{where}:{i + 1}: message number {m.group(2)} has no name in {HEADER}")
            kept.append(lines[i])
            i += 1
            continue
        # A run of such constants; its comment goes with it when nothing else follows.
        run_end = i
        while run_end < len(lines):
            r = CONSTANT_LINE.match(lines[run_end])
            if not r or int(r.group(2)) not in names:
                break
            renames[r.group(1)] = names[int(r.group(2))]
            run_end += 1
        follows_blank = run_end >= len(lines) or lines[run_end].strip() == ""
        if follows_blank:
            while kept and kept[-1].lstrip().startswith("//"):
                kept.pop()
        i = run_end
        if follows_blank and kept and kept[-1].strip() == "" and i < len(lines) and lines[i].strip() == "":
            i += 1  # no two blank lines where the run was
    return kept, renames


def drop_empty_namespaces(lines):
    """Removes a `namespace {` that deleting its constants left empty."""
    out = []
    i = 0
    while i < len(lines):
        if lines[i].strip() == "namespace {":
            j = i + 1
            while j < len(lines) and lines[j].strip() == "":
                j += 1
            closes = j < len(lines) and lines[j].startswith("}  // namespace")
            if closes and lines[j].strip() != "}  // namespace zol":
                i = j + 1
                if out and out[-1].strip() == "" and i < len(lines) and lines[i].strip() == "":
                    i += 1
                continue
        out.append(lines[i])
        i += 1
    return out


def add_include(lines, own_header):
    wanted = f'#include "{HEADER}"'
    if wanted in (l.rstrip() for l in lines):
        return lines
    includes = [i for i, l in enumerate(lines) if INCLUDE_LINE.match(l)]
    project = [i for i in includes if INCLUDE_LINE.match(lines[i]).group(1) != own_header]
    if project:
        for i in project:
            if INCLUDE_LINE.match(lines[i]).group(1) > HEADER:
                return lines[:i] + [wanted] + lines[i:]
        last = project[-1]
        return lines[:last + 1] + [wanted] + lines[last + 1:]
    anchor = max([i for i, l in enumerate(lines) if l.startswith("#include") or l.startswith("#pragma once")],
                 default=-1)
    return lines[:anchor + 1] + ["", wanted] + lines[anchor + 1:]


def rewrite(root, path, names, reserved, unnamed):
    full = os.path.join(root, path)
    with open(full, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    lines = text.split("\n")
    lines, renames = drop_local_constants(lines, names, reserved, path, unnamed)
    if renames:
        lines = drop_empty_namespaces(lines)
        pattern = re.compile(r"\b(" + "|".join(map(re.escape, renames)) + r")\b")
        lines = [pattern.sub(lambda m: renames[m.group(1)], l) for l in lines]
    every_name = {**reserved, **names}
    lines = [name_line(l, every_name, unnamed, f"{path}:{n + 1}") for n, l in enumerate(lines)]
    uses = {m.group(0) for l in lines if not l.lstrip().startswith("//") for m in NAME_USE.finditer(l)}
    if (uses & set(names.values()) or (renames and path.endswith(".h"))):
        own = os.path.splitext(path)[0] + ".h"
        lines = add_include(lines, own)
    new_text = "\n".join(lines)
    return new_text if new_text != text else None


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    names = read_names(os.path.join(root, HEADER))
    reserved = {n: name for n, name in read_names(os.path.join(root, RESERVED_HEADER)).items()
                if n > 0 and n not in names and name.startswith("Err")}
    unnamed = []
    changed = []
    for path in source_files(root):
        if path in (HEADER,):
            continue
        new_text = rewrite(root, path, names, reserved, unnamed)
        if new_text is None:
            continue
        changed.append(path)
        if not check:
            with open(os.path.join(root, path), "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(new_text)
    for path in changed:
        print(("would change " if check else "changed ") + path)
    for line in unnamed:
        print(line, file=sys.stderr)
    return 1 if unnamed or (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
