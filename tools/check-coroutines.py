#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps out of the C++ sources two coroutine shapes that Debian 12's GCC 12 miscompiles.

    tools/check-coroutines.py [SOURCE_DIR]

1. A co_await (or co_yield) inside the parentheses of if, switch, while or for: the coroutine
   is never resumed (GCC PR 106188).
2. Inside the operand of a co_await or co_yield, a lambda that captures by value or by
   init-capture, or a braced-init-list: those sub-objects are promoted to the coroutine frame and
   destroyed twice (GCC PR 100611, with its duplicates 101367, 101976 and 99576). Reference
   captures and `this` are trivially destructible, hence safe; so is a prvalue a call returns.
Both are fixed in GCC 13.

The scan works on tokens, with comments and string and character literals taken out, so the
parentheses and brackets it matches are the code's own. A lambda's body is a function of its own:
what it holds is no part of the condition or operand the lambda is written in, and is checked
where it stands. Prints `file:line: message` for every finding; exits 1 if there is any.
"""
import os
import re
import sys
from collections import namedtuple

SOURCE_FOLDERS = ["app", "engine", "platform", "placement", "settings", "widgets", "windows",
                  "tests", "bench", "fuzz"]
AWAITS = {"co_await", "co_yield"}
CONDITIONS = {"if", "switch", "while", "for"}
# Keywords after which a `[` opens a lambda rather than a subscript.
EXPRESSION_KEYWORDS = {"return", "co_return", "co_await", "co_yield", "throw", "case", "else",
                       "do", "and", "or", "not", "new", "delete", "sizeof", "alignof"}
# What may follow a lambda's capture list.
LAMBDA_FOLLOWERS = {"(", "{", "<", "->", "mutable", "constexpr", "consteval", "noexcept",
                    "static", "requires"}
CLOSERS = {")": "(", "]": "[", "}": "{"}

CONDITION_FIX = "await into a local variable first, then test it"
OPERAND_FIX = "capture by reference, or build the object in a named variable before the co_await"

Token = namedtuple("Token", "text line kind")
Lambda = namedtuple("Lambda", "captures body_open body_close")

TOKEN_PATTERN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)")
  | (?P<literal>(?:u8|u|U|L)?(?:"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])+'))
  | (?P<number>\.?\d(?:[eEpP][+-]|'\w|[\w.])*)
  | (?P<word>[A-Za-z_]\w*)
  | (?P<punct>->|::|\.\.\.|.)
""", re.VERBOSE | re.DOTALL)


def tokenize(text):
    """The code's tokens; every literal stands as one token of kind "literal"."""
    tokens = []
    line = 1
    for match in TOKEN_PATTERN.finditer(text):
        kind = match.lastgroup
        if kind in ("raw", "literal", "number"):
            tokens.append(Token(match.group(), line, "literal"))
        elif kind in ("word", "punct"):
            tokens.append(Token(match.group(), line, kind))
        line += match.group().count("\n")
    return tokens


def matching_brackets(tokens):
    """Index of each bracket's partner, both ways."""
    partner = {}
    open_brackets = []
    for index, token in enumerate(tokens):
        if token.text in "([{" and token.kind == "punct":
            open_brackets.append(index)
        elif token.text in CLOSERS and token.kind == "punct":
            # A stray closer (from code split by #if branches) closes nothing.
            while open_brackets and tokens[open_brackets[-1]].text != CLOSERS[token.text]:
                open_brackets.pop()
            if open_brackets:
                opener = open_brackets.pop()
                partner[opener] = index
                partner[index] = opener
    return partner


def is_subscript(tokens, index):
    """Whether the `[` at index follows something that can be subscripted."""
    if index == 0:
        return False
    before = tokens[index - 1]
    if before.kind == "word":
        return before.text not in EXPRESSION_KEYWORDS
    # `>` closes a template argument list, as in `new Pair<int>[n]`.
    return before.kind == "literal" or before.text in ("]", ")", ">")


def lambda_at(tokens, partner, index):
    """The lambda whose introducer is the `[` at index, or None."""
    if tokens[index].text != "[" or is_subscript(tokens, index) or index not in partner:
        return None
    close = partner[index]
    if close + 1 >= len(tokens) or tokens[close + 1].text not in LAMBDA_FOLLOWERS:
        return None
    position = close + 1
    while position < len(tokens):
        text = tokens[position].text
        if text == "{":
            return Lambda(tokens[index + 1:close], position, partner.get(position, len(tokens)))
        if text in ";)]}":
            return None
        position = partner.get(position, position) + 1 if text in "([" else position + 1
    return None


def outside_lambda_bodies(start, end, bodies):
    """Indices from start to end, leaving out the bodies of the lambdas written there."""
    index = start
    while index < end:
        if index in bodies:
            index = bodies[index] + 1
            continue
        yield index
        index += 1


def operand_end(tokens, partner, index):
    """Where the full expression of the co_await at index ends: `;`, `,` or an enclosing closer."""
    position = index + 1
    while position < len(tokens):
        text = tokens[position].text
        if text in "([{" and position in partner:
            position = partner[position] + 1
            continue
        if text in ";,)]}":
            return position
        position += 1
    return position


def safe_capture(capture):
    """References (`&`, `&name`, `&name = lvalue`) and `this` give the frame nothing to destroy;
    a braced list in an initializer is found on its own."""
    return capture[0].text == "&" or [token.text for token in capture] == ["this"]


def split_captures(capture_tokens):
    """Captures at the commas of the capture list, not those inside an initializer's brackets
    or template arguments."""
    captures = [[]]
    depth = 0
    for token in capture_tokens:
        if token.text in "([{<":
            depth += 1
        elif token.text in ")]}>":
            depth -= 1
        if token.text == "," and depth == 0:
            captures.append([])
        else:
            captures[-1].append(token)
    return [capture for capture in captures if capture]


def condition_findings(tokens, partner, bodies):
    """Rule 1: an await inside the parentheses of if, switch, while or for."""
    for index, token in enumerate(tokens):
        if token.text not in CONDITIONS or token.kind != "word":
            continue
        paren = index + 1
        if paren >= len(tokens) or tokens[paren].text != "(" or paren not in partner:
            continue
        for inner in outside_lambda_bodies(paren + 1, partner[paren], bodies):
            if tokens[inner].text in AWAITS and tokens[inner].kind == "word":
                yield (tokens[inner].line,
                       "%s in the condition of `%s` is never resumed by GCC 12 (PR 106188): %s"
                       % (tokens[inner].text, token.text, CONDITION_FIX))


def operand_findings(tokens, partner, bodies, lambdas):
    """Rule 2: a by-value capture or a braced-init-list inside an await's operand."""
    for index, token in enumerate(tokens):
        if token.text not in AWAITS or token.kind != "word":
            continue
        if index > 0 and tokens[index - 1].text == "operator":  # an awaiter's own operator
            continue
        end = operand_end(tokens, partner, index)
        for inner in outside_lambda_bodies(index + 1, end, bodies):
            if inner in lambdas:
                copied = [capture for capture in split_captures(lambdas[inner].captures)
                          if not safe_capture(capture)]
                if copied:
                    yield (tokens[inner].line,
                           "lambda capturing `%s` by value in a %s operand is destroyed twice by"
                           " GCC 12 (PR 100611): %s"
                           % ("".join(t.text for t in copied[0]), token.text, OPERAND_FIX))
            elif tokens[inner].text == "{":
                yield (tokens[inner].line,
                       "braced temporary in a %s operand is destroyed twice by GCC 12"
                       " (PR 100611): %s" % (token.text, OPERAND_FIX))


def findings(text):
    """(line, message) for every shape in the C++ source text, in line order."""
    tokens = tokenize(text)
    partner = matching_brackets(tokens)
    lambdas = {}
    for index in range(len(tokens)):
        lambda_ = lambda_at(tokens, partner, index)
        if lambda_:
            lambdas[index] = lambda_
    bodies = {lambda_.body_open: lambda_.body_close for lambda_ in lambdas.values()}
    # One finding for a line's nested braces, not one for each.
    unique = set(condition_findings(tokens, partner, bodies))
    unique.update(operand_findings(tokens, partner, bodies, lambdas))
    return sorted(unique)


def source_files(root):
    """Every .h and .cpp of the project's folders, build folders left out."""
    for folder in SOURCE_FOLDERS:
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories[:] = sorted(name for name in subdirectories
                                       if not name.startswith(("build", "."))
                                       and name != "node_modules")
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(directory, name)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    failed = False
    for path in source_files(root):
        with open(path, encoding="utf-8") as source:
            for line, message in findings(source.read()):
                print("%s:%d: %s" % (os.path.relpath(path, root), line, message))
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
