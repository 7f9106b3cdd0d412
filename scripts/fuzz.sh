#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build-fuzz/ and runs each for SECONDS
# (default 60), one after the other. Each starts from a scratch copy of its inputs in
# fuzz/corpus/<name>/, so the repository is never changed; an input that breaks a rule
# is left in the scratch folder named in the output (copy it into fuzz/corpus/ to keep it).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH=${1:-60}
# A fixed seed makes a CI run repeat the run tried here; FUZZ_SEED=0 asks for a random one.
SEED=${FUZZ_SEED:-1}
TARGETS=(record_i1 record_i2 record_i4 numbers ini texture)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDREVAR_FUZZ=ON -DDREVAR_TESTS=OFF -DDREVAR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${TARGETS[@]/#/fuzz_}"

# The largest stored record of each family, so an input of exactly that length is tried.
declare -A MAX_LEN=([record_i1]=40192 [record_i2]=20815 [record_i4]=79220 [numbers]=4096
                    [ini]=8192 [texture]=4096)
SCRATCH=$(mktemp -d /tmp/drevar-fuzz-run-XXXXXX)
failed=()
for t in "${TARGETS[@]}"; do
  mkdir -p "$SCRATCH/$t/corpus" "$SCRATCH/$t/found"
  if [ -d "fuzz/corpus/$t" ]; then
    cp -r "fuzz/corpus/$t/." "$SCRATCH/$t/corpus/"
  fi
  echo "== fuzz_$t for ${SECONDS_EACH}s"
  if ! (cd "$SCRATCH/$t" && "$ROOT/build-fuzz/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -seed="$SEED" \
        -timeout=10 -rss_limit_mb=2048 -max_len="${MAX_LEN[$t]}" -print_final_stats=1 \
        -artifact_prefix="$SCRATCH/$t/found/" corpus >"$SCRATCH/$t/log" 2>&1); then
    failed+=("$t")
    tail -n 60 "$SCRATCH/$t/log"
    echo "fuzz_$t broke a rule; the input is in $SCRATCH/$t/found/"
  else
    grep -a -E '^(Done|stat::number_of_executed_units)' "$SCRATCH/$t/log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
rm -rf "$SCRATCH"
