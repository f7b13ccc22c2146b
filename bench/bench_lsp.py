#!/usr/bin/env python3
"""Times the editor server's answers on the largest legal robot and prints each beside its goal.

BIG.ZQ1 from gen_sources.py (code just below 32000 bytes: 2,900 lines, 5,800 names) is
opened in zq1c-lsp; each request is sent ROUNDS times on the compiled program and timed
from the last byte sent to the last byte of its answer; the figure is the median. An
edit is timed from the change to its diagnostics, with the debounce set to 0, so the
figure is what comes after the pause the server waits for. --baseline measures a second
server (say, a build of main) in the same way; requests it does not answer show as "-".
A benchmark, not a test: CI does not run it.

Usage: bench_lsp.py --server ZQ1C_LSP [--baseline OTHER_ZQ1C_LSP] [--rounds N]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

import gen_sources

GOAL_MS = 10.0
MIDDLE = 1450  # a label in the middle of BIG.ZQ1: L1450 is defined on line 1453 and used on 1452


class Server:
    """zq1c-lsp on two pipes, spoken to with framed JSON-RPC messages."""

    def __init__(self, path):
        self.process = subprocess.Popen([path, "--debounce-ms", "0"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, bufsize=0)
        self.next_id = 1
        self.buffer = b""

    def send(self, message):
        body = json.dumps(message).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def read_more(self):
        chunk = self.process.stdout.read(1 << 20)
        if not chunk:
            raise RuntimeError("the server ended")
        self.buffer += chunk

    def receive(self):
        """The next message, and when its last byte arrived."""
        while b"\r\n\r\n" not in self.buffer:
            self.read_more()
        header, rest = self.buffer.split(b"\r\n\r\n", 1)
        length = int(header.split(b"Content-Length:")[1].split(b"\r\n")[0])
        parts, size = [rest], len(rest)
        while size < length:  # a large answer comes in many pieces
            chunk = self.process.stdout.read(1 << 20)
            if not chunk:
                raise RuntimeError("the server ended")
            parts.append(chunk)
            size += len(chunk)
        arrived = time.perf_counter()
        data = b"".join(parts)
        self.buffer = data[length:]
        return json.loads(data[:length]), arrived

    def request(self, method, params):
        """The answer's result (or None for an error) and the seconds it took."""
        ident = self.next_id
        self.next_id += 1
        start = time.perf_counter()
        self.send({"jsonrpc": "2.0", "id": ident, "method": method, "params": params})
        while True:
            message, arrived = self.receive()
            if message.get("id") == ident:
                self.last_result = message.get("result")
                return "error" not in message, arrived - start

    def notify(self, method, params):
        self.send({"jsonrpc": "2.0", "method": method, "params": params})

    def diagnostics(self):
        """The next published errors (the warnings beside them left out), and when they came."""
        while True:
            message, arrived = self.receive()
            if message.get("method") == "textDocument/publishDiagnostics":
                params = dict(message["params"])
                params["diagnostics"] = [d for d in params["diagnostics"] if d.get("severity") == 1]
                return params, arrived

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


def at(uri, line, character):
    return {"textDocument": {"uri": uri}, "position": {"line": line, "character": character}}


def requests(uri):
    """(figure, method, params) for every request that is timed."""
    line = MIDDLE + 3  # L1450: V1450 = 1450; GOTO L1451
    use = MIDDLE + 2   # ... GOTO L1450
    whole = {"start": {"line": 0, "character": 0}, "end": {"line": 2904, "character": 0}}
    return [
        ("outline", "textDocument/documentSymbol", {"textDocument": {"uri": uri}}),
        ("semantic tokens, full", "textDocument/semanticTokens/full", {"textDocument": {"uri": uri}}),
        ("semantic tokens, 60 lines", "textDocument/semanticTokens/range",
         {"textDocument": {"uri": uri}, "range": {"start": {"line": line, "character": 0},
                                                  "end": {"line": line + 60, "character": 0}}}),
        ("references", "textDocument/references", dict(at(uri, use, 30), context={"includeDeclaration": True})),
        ("document highlight", "textDocument/documentHighlight", at(uri, use, 30)),
        ("prepare rename", "textDocument/prepareRename", at(uri, line, 2)),
        ("rename", "textDocument/rename", dict(at(uri, line, 2), newName="TARGET")),
        ("completion", "textDocument/completion", at(uri, line, 8)),
        ("hover", "textDocument/hover", at(uri, line, 8)),
        ("definition", "textDocument/definition", at(uri, use, 30)),
        ("signature help", "textDocument/signatureHelp", at(uri, line, 26)),
        ("folding", "textDocument/foldingRange", {"textDocument": {"uri": uri}}),
        ("quick fixes", "textDocument/codeAction",
         {"textDocument": {"uri": uri}, "range": whole, "context": {"diagnostics": []}}),
        ("workspace symbols", "workspace/symbol", {"query": "L14"}),
        ("flattened view", "zq1/flattened", at(uri, line, 2)),
        ("inlay hints, whole file", "textDocument/inlayHint", {"textDocument": {"uri": uri}, "range": whole}),
        ("inlay hints, 60 lines", "textDocument/inlayHint",
         {"textDocument": {"uri": uri}, "range": {"start": {"line": line, "character": 0},
                                                  "end": {"line": line + 60, "character": 0}}}),
        ("code lens", "textDocument/codeLens", {"textDocument": {"uri": uri}}),
        ("prepare call hierarchy", "textDocument/prepareCallHierarchy", at(uri, line, 2)),
        ("incoming calls", "callHierarchy/incomingCalls", None),
        ("outgoing calls", "callHierarchy/outgoingCalls", None),
        ("selection range", "textDocument/selectionRange",
         {"textDocument": {"uri": uri}, "positions": [{"line": line, "character": 8}]}),
        ("pulled diagnostics", "textDocument/diagnostic", {"textDocument": {"uri": uri}}),
    ]


# Lines of BIG.ZQ1 whose assignment loses its closing: independent errors.
BROKEN_BLOCKS = (500, 1500, 2500)
MANY_BROKEN_BLOCKS = tuple(range(100, 2900, 140))  # 20, more than the server reports


def with_errors(content, blocks):
    lines = content.split("\n")
    for i in blocks:
        lines[i + 3] = lines[i + 3].replace(f"= {i};", f"= ({i};")
    return "\n".join(lines)


def measure(path, source, rounds):
    """Figure -> median milliseconds (None where the server has no answer)."""
    uri = "file://" + source
    with open(source) as text:
        content = text.read()
    server = Server(path)
    server.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    server.notify("initialized", {})
    server.notify("textDocument/didOpen",
                  {"textDocument": {"uri": uri, "languageId": "zq1", "version": 1, "text": content}})
    assert server.diagnostics()[0]["diagnostics"] == [], "BIG.ZQ1 does not compile"
    figures = {}
    item = None
    for figure, method, params in requests(uri):
        if params is None:  # the call hierarchy's item, as the prepare request gave it
            if not item:
                figures[figure] = None
                continue
            params = {"item": item}
        times = []
        for _ in range(rounds):
            answered, seconds = server.request(method, params)
            if not answered:  # a method the server does not have
                break
            times.append(seconds)
            if method == "textDocument/prepareCallHierarchy":
                item = (server.last_result or [None])[0]
        figures[figure] = statistics.median(times) * 1000 if times else None
    # An edit: one character typed and taken back, each followed by its diagnostics.
    times = []
    for k in range(rounds):
        text = " " if k % 2 == 0 else ""
        start = time.perf_counter()
        server.notify("textDocument/didChange", {
            "textDocument": {"uri": uri, "version": k + 2},
            "contentChanges": [{"text": content[:-1] + text + content[-1:]}]})
        times.append(server.diagnostics()[1] - start)
    figures["an edit, to its diagnostics"] = statistics.median(times) * 1000
    # An edit that makes three independent errors, and one that mends them again: the
    # recovering compile's extra compiles are in the first.
    version = 1000
    for blocks, reported, figure in ((BROKEN_BLOCKS, 3, "an edit to 3 errors, diagnostics"),
                                     (MANY_BROKEN_BLOCKS, 12, "an edit to 20 faults (12 shown)")):
        broken, to_broken, to_good = with_errors(content, blocks), [], []
        for k in range(rounds):
            for text, times in ((broken, to_broken), (content, to_good)):
                version += 1
                start = time.perf_counter()
                server.notify("textDocument/didChange", {
                    "textDocument": {"uri": uri, "version": version}, "contentChanges": [{"text": text}]})
                diagnostics, arrived = server.diagnostics()
                expected = reported if text is broken else 0
                assert len(diagnostics["diagnostics"]) == expected, diagnostics
                times.append(arrived - start)
        figures[figure] = statistics.median(to_broken) * 1000
        figures["and back to none, diagnostics"] = statistics.median(to_good) * 1000
    server.close()
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--server", required=True)
    parser.add_argument("--baseline")
    parser.add_argument("--rounds", type=int, default=21)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "BIG.ZQ1")
        gen_sources.write_big(source)
        now = measure(args.server, source, args.rounds)
        before = measure(args.baseline, source, args.rounds) if args.baseline else {}
    show = lambda ms: "-" if ms is None else f"{ms:.2f} ms"
    print(f"BIG.ZQ1, median of {args.rounds} rounds, goal under {GOAL_MS:.0f} ms each"
          f" (load average {os.getloadavg()[0]:.1f})")
    print(f"{'request':32} {'now':>10} {'before' if args.baseline else '':>10}")
    failed = False
    for figure, ms in now.items():
        mark = "" if ms is not None and ms < GOAL_MS else "  over the goal"
        failed = failed or bool(mark)
        print(f"{figure:32} {show(ms):>10} {show(before.get(figure)) if args.baseline else '':>10}{mark}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
