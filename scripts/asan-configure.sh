#!/usr/bin/env bash
# Configures build-asan/, the one clang build that scripts/sanitize.sh and scripts/fuzz.sh share:
# every object compiled once with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's
# coverage hooks; the unit tests link as usual, the fuzz programs link libFuzzer. Line tables
# only as debug information: enough for the sanitizers' stack traces (file and line), far
# cheaper to compile and link than full -g. Sourced by both scripts from the repository root.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDREVAR_SANITIZE=ON -DDREVAR_FUZZ=ON -DDREVAR_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" >/dev/null
