#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The coroutine shape check on small sources: what it must flag, and what it must let pass."""
import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # leaves no cache of the checker in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "check_coroutines", os.path.join(HERE, "../../tools/check-coroutines.py"))
checker = importlib.util.module_from_spec(spec)
spec.loader.exec_module(checker)

# Name, source, and the (line, rule) of every finding it must give.
FLAGGED = [
    ("if", "if (co_await x) {}", [(1, "condition")]),
    ("if not", "if (!co_await f()) return;", [(1, "condition")]),
    ("if after another test", "if (k == Enter && !co_await score(guard))\n    return;",
     [(1, "condition")]),
    ("else if with a reference lambda",
     "if (a) {\n} else if (co_await g.test([&] { return v; })) {\n}", [(2, "condition")]),
    ("if with an initializer", "if (const bool b = co_await x; b) {}", [(1, "condition")]),
    ("while", "while (co_await x) {}", [(1, "condition")]),
    ("do while", "do {\n} while (co_await x);", [(2, "condition")]),
    ("switch", "switch (co_await x) {\ncase 1: break;\n}", [(1, "condition")]),
    ("for condition", "for (;co_await x;) {}", [(1, "condition")]),
    ("range for", "for (int v : co_await list()) {}", [(1, "condition")]),
    ("co_yield in if", "if (co_yield v) {}", [(1, "condition")]),
    ("condition inside a coroutine lambda", "auto p = [&]() -> Procedure<void> {\n"
     "    if (co_await x) {}\n};", [(2, "condition")]),
    ("capture by copy", "co_await f([s] {});", [(1, "lambda")]),
    ("capture all by copy", "co_await f([=] {});", [(1, "lambda")]),
    ("init capture", "co_await f([v = V{}] {});", [(1, "brace"), (1, "lambda")]),
    ("copy of this", "co_await f([*this] {});", [(1, "lambda")]),
    ("copy beside a reference", "co_await f([&, s] {});", [(1, "lambda")]),
    ("mutable lambda with a return type", "co_await f([s]() mutable -> int { return s; });",
     [(1, "lambda")]),
    ("empty braces argument", "co_await f({});", [(1, "brace")]),
    ("braced temporary", "co_await f(W{1});", [(1, "brace")]),
    ("lambda awaited itself", "co_await [s]() -> Procedure<void> { co_return; }();",
     [(1, "lambda")]),
    ("subscripts before braced temporaries",
     "co_await f(v[i] < W{1},\n    (*p)[i] < W{2},\n    \"ab\"[i] < W{3},\n    new P<int>[n]{4});",
     [(1, "brace"), (2, "brace"), (3, "brace"), (4, "brace")]),
    ("co_return co_await", "co_return co_await g.step([s] { use(s); });", [(1, "lambda")]),
    ("co_yield braced", "co_yield W{1};", [(1, "brace")]),
    ("operand over lines", "co_await g.step(\n    [&] { a(); },\n    [s] { b(); });",
     [(3, "lambda")]),
    ("operand to its semicolon", "const auto r = co_await f(a,\n    b,\n    W{});", [(3, "brace")]),
    ("both rules", "if (co_await g.test([s] { return s; })) {}", [(1, "condition"), (1, "lambda")]),
]

PASSING = [
    ("awaited into a variable", "const bool b = co_await x;\nif (b) {}"),
    ("if inside a step's lambda", "co_await g.step([&] { if (a) b(); });"),
    ("subscript inside a test's lambda", "co_await g.test([&] { return v[i] < w; });"),
    ("await in the if's body", "if (x) co_await y;"),
    ("empty capture", "co_await f([] { return 1; });"),
    ("this capture", "co_await f([this] {});"),
    ("reference captures", "co_await f([&a, &b, this, &...rest, &r = at(m, k)] {});"),
    ("lambda made before the await", "auto x = [s] {};\nco_await f(x);"),
    ("prvalue of a call", "co_await makeAwaiter(a, b);"),
    ("awaiter's operator", "auto operator co_await() const { return Awaiter{*this}; }"),
    ("subscripts called", "co_await steps[i](value);\nco_await (*table)[key](v);"),
    ("structured bindings", "const auto [a, b] = co_await pair();\n"
     "for (auto& [k, v] : m) co_await f(k);"),
    ("braces after the operand", "co_await x;\nW w{1};\nf(co_await x, W{1});"),
    ("comments", "// if (co_await x)\n/* co_await f([s] {});\n   co_await f({}); */"),
    ("strings", "co_await f(\"if (co_await x) {\", u8\"[s] {}\");\n"
     "co_await f(R\"x(co_await f({}); \")x\");\n"
     "co_await f(R\"x(a)\" {)x\");\n"
     "co_await f(\"\\\"{\", '\\'', '{');"),
    ("characters after a digit separator", "co_await wait(1'000, '{');"),
    # The lambda's body is a coroutine of its own, whose co_await stands as a statement; the if's
    # condition belongs to a plain function.
    ("coroutine lambda in a plain function's condition",
     "if (run([&]() -> Procedure<void> { co_await x; })) {}"),
]


def rules(source):
    """(line, rule) of every finding; the rule is known by the fix its message gives."""
    found = []
    for line, message in checker.findings(source):
        if message.endswith(checker.CONDITION_FIX):
            found.append((line, "condition"))
        elif message.endswith(checker.OPERAND_FIX):
            found.append((line, "lambda" if message.startswith("lambda") else "brace"))
        else:
            found.append((line, message))
    return sorted(found)


class Findings(unittest.TestCase):
    def test_flagged(self):
        for name, source, expected in FLAGGED:
            with self.subTest(name):
                self.assertEqual(rules(source), expected)

    def test_passing(self):
        for name, source in PASSING:
            with self.subTest(name):
                self.assertEqual(rules(source), [])


class SourceTree(unittest.TestCase):
    def write(self, root, path, text):
        path = os.path.join(root, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as source:
            source.write(text)

    def run_checker(self, root):
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = checker.main(["check-coroutines.py", root])
        return status, output.getvalue().splitlines()

    def test_reports_the_project_sources_only(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "engine/Good.h", "co_await x;\n")
            self.write(root, "engine/build/Generated.cpp", "if (co_await x) {}\n")
            self.write(root, "tools/Other.cpp", "if (co_await x) {}\n")
            self.write(root, "tests/Notes.txt", "if (co_await x) {}\n")
            self.assertEqual(self.run_checker(root), (0, []))
            self.write(root, "tests/sub/Bad.cpp", "int a;\nif (co_await x) {}\n")
            status, lines = self.run_checker(root)
            self.assertEqual(status, 1)
            self.assertEqual(len(lines), 1)
            self.assertTrue(lines[0].startswith("tests/sub/Bad.cpp:2: co_await in the condition"))


if __name__ == "__main__":
    unittest.main()
