#!/usr/bin/env bash
# Checks that every source of the project (program, tests, benchmarks, tools) also compiles with
# clang++ (clang 14 on Debian 12): a syntax-only pass, no objects, no linking. It configures a
# clang build folder (build-clang/, or the folder given), lets moc write the files the sources
# include, then runs each compile command of compile_commands.json with -fsyntax-only.
# CMAKE_BUILD_PARALLEL_LEVEL sets how many run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-clang}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The build's own autogen targets wait for the libraries each target links; moc needs none of
# them, so it is run here per target, as those targets run it.
find "$dir" -name AutogenInfo.json -path '*_autogen.dir/*' -print0 |
  xargs -0 -I{} cmake -E cmake_autogen {} Debug
/usr/bin/python3 - "$dir/compile_commands.json" <<'EOF'
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

entries = json.load(open(sys.argv[1]))


def check(entry):
    args = shlex.split(entry["command"])
    # Drop the object file; -fsyntax-only writes nothing.
    if "-o" in args:
        i = args.index("-o")
        del args[i : i + 2]
    run = subprocess.run(args + ["-fsyntax-only"], cwd=entry["directory"],
                         capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr


jobs = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count() or 1)
failed = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for path, code, err in pool.map(check, entries):
        if err:
            sys.stderr.write(err)
        if code != 0:
            failed += 1
            print(f"clang-check: {path} does not compile with clang++", file=sys.stderr)
compiler = subprocess.run(["clang++", "--version"], capture_output=True, text=True).stdout
print(f"clang-check: {len(entries) - failed} of {len(entries)} sources compile with "
      f"{compiler.splitlines()[0] if compiler else 'clang++'}")
sys.exit(1 if failed else 0)
EOF
