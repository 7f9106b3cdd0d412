#!/usr/bin/env bash
# Builds the unit tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs them with CTest; the first report stops the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREVAR_SANITIZE=ON \
  -DDREVAR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE xvfb
# On the X server, D-Bus and the OpenGL driver (loaded and unloaded by the platform) keep
# allocations to the end of the process that the leak checker reports without a usable stack;
# those tests run with every other check but leak detection, which the tests above cover.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -L xvfb
