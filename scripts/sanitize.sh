#!/usr/bin/env bash
# Builds the unit tests (and the fuzz programs, which share the build) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the tests with CTest;
# the first report stops the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/asan-configure.sh
cmake --build build-asan -j"$(nproc)"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# intercept_tls_get_addr=0: the sanitizer runtimes of gcc 12 and clang 14 take a dynamic TLS
# block that starts 16 bytes past a page boundary for one laid out by an older C library and
# read its size from the 16 bytes before it. glibc 2.36 takes those blocks from malloc, so one
# that lands there by chance (libjpeg's, when a JPEG is written) gets a nonsense range, which
# the leak checker's tracer then reads and crashes on ("Tracer caught signal 11"). Without the
# interception the blocks are found as ordinary heap blocks reachable from the thread.
export ASAN_OPTIONS=intercept_tls_get_addr=0
ASAN_OPTIONS=$ASAN_OPTIONS:halt_on_error=1:detect_leaks=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE xvfb
# On the X server, D-Bus and the OpenGL driver (loaded and unloaded by the platform) keep
# allocations to the end of the process that the leak checker reports without a usable stack;
# those tests run with every other check but leak detection, which the tests above cover.
ASAN_OPTIONS=$ASAN_OPTIONS:halt_on_error=1:detect_leaks=0 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -L xvfb
