#!/usr/bin/env bash
# Builds the program and starts it from its program folder build/app/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target drevar drevar-calc
exec build/app/drevar "$@"
