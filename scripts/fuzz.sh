#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build-asan/ (the sanitizer tests' build, see
# scripts/asan-configure.sh: nothing is left to build after scripts/sanitize.sh) and runs each
# until it has tried RUNS inputs (default 10000) or CAP seconds have passed (default 360), two
# programs at a time on a machine with two or more cores. Each starts from a scratch copy of its inputs in
# fuzz/corpus/<name>/, so the repository is never changed; an input that breaks a rule is
# left in the scratch folder named in the output (copy it into fuzz/corpus/ to keep it).
# For every program the script prints the inputs tried, the time and the inputs per second,
# and what the program counts itself (how many inputs reached a calculation, an update...).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
CAP=${1:-360}
RUNS=${2:-10000}
# A fixed seed makes a CI run repeat the run tried here; FUZZ_SEED=0 asks for a random one.
SEED=${FUZZ_SEED:-1}
TARGETS=(record_i1 record_i2 record_i4 numbers ini texture report rtf dbrows newdb)
source scripts/asan-configure.sh
cmake --build build-asan -j"$(nproc)" --target "${TARGETS[@]/#/fuzz_}"

# The largest input of each: a whole stored record after the type and variant bytes, and
# room enough for the texts, templates, pictures, rows and damages of the others.
declare -A MAX_LEN=([record_i1]=40194 [record_i2]=20817 [record_i4]=79222 [numbers]=4096
                    [ini]=8192 [texture]=4096 [report]=16384 [rtf]=8192 [dbrows]=4096
                    [newdb]=1024)
SCRATCH=$(mktemp -d /tmp/drevar-fuzz-run-XXXXXX)
# No interception of dynamic TLS, as in scripts/sanitize.sh: the runtime misreads the size of
# a block that glibc's malloc happens to place 16 bytes past a page boundary.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0
LANES=$(( $(nproc) >= 2 ? 2 : 1 ))

run_one() {
  local t=$1 dir="$SCRATCH/$1" start end
  mkdir -p "$dir/corpus" "$dir/found"
  if [ -d "fuzz/corpus/$t" ]; then
    cp -r "fuzz/corpus/$t/." "$dir/corpus/"
  fi
  start=$(date +%s.%N)
  if (cd "$dir" && "$ROOT/build-asan/fuzz/fuzz_$t" -runs="$RUNS" -max_total_time="$CAP" -seed="$SEED" \
        -timeout=10 -rss_limit_mb=2048 -max_len="${MAX_LEN[$t]}" -print_final_stats=1 \
        -artifact_prefix="$dir/found/" corpus >"$dir/log" 2>&1); then
    echo ok >"$dir/status"
  else
    echo failed >"$dir/status"
  fi
  end=$(date +%s.%N)
  echo "$start $end" >"$dir/time"
}

# Two lanes: each takes the next program as it finishes one.
declare -a lane_pid=()
for ((i = 0; i < ${#TARGETS[@]}; i++)); do
  if [ ${#lane_pid[@]} -ge "$LANES" ]; then
    wait -n
    for p in "${!lane_pid[@]}"; do
      kill -0 "${lane_pid[$p]}" 2>/dev/null || unset "lane_pid[$p]"
    done
  fi
  echo "== fuzz_${TARGETS[$i]}: up to $RUNS inputs or ${CAP}s"
  run_one "${TARGETS[$i]}" &
  lane_pid+=($!)
done
wait

failed=()
for t in "${TARGETS[@]}"; do
  dir="$SCRATCH/$t"
  runs=$(grep -a -m1 '^stat::number_of_executed_units' "$dir/log" | awk '{print $2}')
  read -r start end <"$dir/time"
  awk -v t="$t" -v n="${runs:-0}" -v s="$start" -v e="$end" \
    'BEGIN { d = e - s; printf "fuzz_%s: %d inputs in %.0f s, %.0f inputs/s\n", t, n, d, (d > 0 ? n / d : 0) }'
  grep -a -E '^(record inputs|settings inputs|stored designs reopened|updates completed)' "$dir/log" | head -n 1 || true
  if [ "$(cat "$dir/status")" != ok ]; then
    failed+=("$t")
    tail -n 60 "$dir/log"
    echo "fuzz_$t broke a rule; the input is in $dir/found/"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
rm -rf "$SCRATCH"
