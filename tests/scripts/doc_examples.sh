#!/usr/bin/env bash
# Every example of the README and the manual page works as written on a fresh install: each
# command runs with exit code 0 and nothing on standard error, prints what the document
# shows, and leaves the user's draws file alone unless it is an import, which says so. The
# examples are read from the documents themselves (tests/scripts/doc_examples.py), each
# document's in order in a home of its own, whose working folder holds the results file
# lotto649.csv that an import example names.
# Skips (exit 77) when python3 is missing.
# Usage: doc_examples.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }
source "$(dirname "$0")/lib/sandbox.sh"

mkdir "$work/bin"
ln -s "$(realpath "$korvalen")" "$work/bin/korvalen"
PATH=$work/bin:$PATH python3 - "$source_dir" "$work" <<'PY' || fail "the documents' examples"
import os, subprocess, sys
source, work = sys.argv[1], sys.argv[2]
sys.path.insert(0, source + "/tests/scripts")
from doc_examples import readme_examples, manual_examples, missing_output

documents = [("README.md", readme_examples), ("dist/korvalen.1.in", manual_examples)]
faults = 0
for name, examples_of in documents:
    examples = examples_of(open(os.path.join(source, name), encoding="utf-8").read())
    if not examples:
        print("FAULT: no example found in %s" % name)
        faults += 1
    folder = os.path.join(work, os.path.basename(name))
    env = dict(os.environ, HOME=folder + "/home", XDG_DATA_HOME=folder + "/data",
               XDG_CACHE_HOME=folder + "/cache", XDG_CONFIG_HOME=folder + "/config")
    for d in ("home", "run"):
        os.makedirs(os.path.join(folder, d), mode=0o700)
    with open(os.path.join(source, "data/lotto649-1996-later.csv"), "rb") as f:
        open(os.path.join(folder, "lotto649.csv"), "wb").write(f.read())
    draws = os.path.join(folder, "data/korvalen/draws.csv")

    def draws_file():
        return open(draws, "rb").read() if os.path.exists(draws) else None

    for e in examples:
        def fault(why):
            global faults
            faults += 1
            print("FAULT: %s: %s: %s" % (e.where, e.command, why))
        if e.script:
            open(os.path.join(folder, e.script[0]), "w").write(e.script[1])
        before = draws_file()
        run = subprocess.run(["bash", "-c", e.command], cwd=folder, env=env, timeout=60,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True)
        if run.returncode != 0 or run.stderr:
            fault("exit code %d, %s" % (run.returncode, run.stderr.strip() or "no message"))
        elif missing_output(e.output, run.stdout) is not None:
            fault("prints no line %r there:\n%s" % (missing_output(e.output, run.stdout),
                                                    run.stdout))
        if draws_file() != before and "--import" not in e.command:
            fault("changed the user's draws file")
        for line in (e.script[1] if e.script else "").split("\n"):
            if line.startswith("shot") and not os.path.exists(os.path.join(folder, line.split(" ", 1)[1])):
                fault("wrote no picture for: " + line)
sys.exit(1 if faults else 0)
PY

[ "$failures" -eq 0 ] && echo "the documents' examples: ok"
exit $((failures > 0))
