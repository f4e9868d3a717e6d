#!/bin/sh
# Runs the fuzz targets built in BUILD_DIR, each for SECONDS, JOBS at a time.
#   fuzz/run-fuzzers.sh BUILD_DIR SECONDS JOBS TARGET...
# Each target starts from its corpus of earlier runs (BUILD_DIR/fuzz-corpus),
# seeds made from the tests and samples, and the regression inputs
# (fuzz/regressions); the compiler's targets with a dictionary of C tokens
# (fuzz/c.dict). Inputs that crash, hang (past FUZZ_TIMEOUT seconds),
# leak, draw a sanitizer report or pass 2 GB land in BUILD_DIR/fuzz-findings,
# and so do inputs slower than 10 seconds (slow-unit-*), which count as none.
set -e
build=$(cd "$1" && pwd)
seconds=$2
jobs=$3
shift 3
source_dir=$(cd "$(dirname "$0")/.." && pwd)
timeout=${FUZZ_TIMEOUT:-60}
bin=$build/bin
work=$build/fuzz-work

rm -rf "$work"
mkdir -p "$work/seeds" "$build/fuzz-corpus" "$build/fuzz-findings" "$build/fuzz-logs"

# Every run of adjacent string literals in a test source becomes one seed:
# the tests keep their small programs that way.
literal_seeds() {
  out=$1
  shift
  mkdir -p "$out"
  for file in "$@"; do
    awk -v out="$out" -v base="$(basename "$file" .cpp)" '
      function flush() {
        if (text != "") { n++; printf "%s", text > (out "/" base "-" n); close(out "/" base "-" n) }
        text = ""
      }
      {
        line = $0; found = 0
        while (match(line, /"([^"\\]|\\.)*"/)) {
          text = text substr(line, RSTART + 1, RLENGTH - 2); found = 1
          line = substr(line, RSTART + RLENGTH)
        }
        if (!found) flush()
      }
      END { flush() }' "$file"
  done
  # The literals keep their escapes; printf turns them into bytes.
  for seed in "$out"/*; do
    [ -f "$seed" ] || continue
    printf '%b' "$(cat "$seed")" > "$seed.b" 2>/dev/null && mv "$seed.b" "$seed"
  done
}

seeds=$work/seeds
mkdir -p "$seeds/c" "$seeds/asm" "$seeds/lkr" "$seeds/obj" "$seeds/out"
literal_seeds "$seeds/c" "$source_dir"/tests/preprocessor/*.cpp "$source_dir"/tests/compiler/front/*.cpp \
  "$source_dir"/tests/compiler/e2e/*.cpp
cp "$source_dir"/tests/preprocessor/corpus/* "$source_dir"/examples/sample/*.c "$seeds/c/"
# The whole compiler reads preprocessed text: the C texts of the compiler's
# tests, the C samples and whole programs written as seeds (fuzz/seeds),
# each through the preprocessor, at the defaults
# and again with the optimizer's data-flow passes on (the options line the
# target reads).
literal_seeds "$work/compiler-c" "$source_dir"/tests/compiler/*/*.cpp
cp "$source_dir"/examples/*/*.c "$source_dir"/fuzz/seeds/*.c "$source_dir"/fuzz/regressions/tolvec/* "$work/compiler-c/"
mkdir -p "$seeds/i"
for file in "$work"/compiler-c/*; do
  name=$(basename "$file")
  cp "$file" "$work/seed.c"
  "$bin/prennik" -o "$work/seed.i" -e "$work/seed.err" "$work/seed.c" > /dev/null 2>&1 || continue
  cp "$work/seed.i" "$seeds/i/$name"
  { echo "//tolvec -Od+ -Op+ -Or+"; cat "$work/seed.i"; } > "$seeds/i/$name-dataflow"
done
literal_seeds "$seeds/asm" "$source_dir"/tests/assembler/*.cpp
# The samples and the test support share some names (startup.asm).
cp "$source_dir"/examples/*/*.asm "$seeds/asm/"
for file in "$source_dir"/tests/support/sim/*.asm; do cp "$file" "$seeds/asm/sim-$(basename "$file")"; done
literal_seeds "$seeds/lkr" "$source_dir"/tests/linker/*.cpp
cp "$source_dir"/examples/*/*.lkr "$source_dir"/tests/support/sim/*.lkr "$seeds/lkr/"

# Objects, a library and linked programs: the DURNX sample taken through the
# assembler, the librarian and the linker.
sample=$work/sample
mkdir -p "$sample"
cp "$source_dir"/examples/durnx/* "$sample/"
(
  cd "$sample"
  for s in main show bump; do "$bin/ostrelwin" "$s.asm" /q /o; done
  "$bin/varnis" /q /c bump.lib bump.O
  "$bin/_bandor" drn104.lkr main.O show.O bump.lib /l . /o durnx.out /q
  "$bin/_bandor" drn104.lkr main.O show.O bump.O /o stripped.out /s /q
) > "$work/sample.log" 2>&1 || { cat "$work/sample.log"; exit 1; }
cp "$sample"/*.O "$sample"/*.lib "$seeds/obj/"
cp "$sample"/*.out "$seeds/out/"

seeds_of() {
  case $1 in
    prennik|tolvec) echo "$seeds/c" ;;
    tolvecobj) echo "$seeds/i" ;;
    ostrelwin) echo "$seeds/asm" ;;
    lkr) echo "$seeds/lkr" ;;
    bandor|varnis) echo "$seeds/obj" ;;
    sevrat|pellam) echo "$seeds/out" ;;
  esac
}

# A target's dictionary of tokens, for those that have one.
dictionary_of() {
  case $1 in
    tolvec|tolvecobj) echo "-dict=$source_dir/fuzz/c.dict" ;;
  esac
}

run_target() {
  target=$1
  corpus=$build/fuzz-corpus/$target
  findings=$build/fuzz-findings/$target
  regressions=$source_dir/fuzz/regressions/$target
  log=$build/fuzz-logs/$target.log
  mkdir -p "$corpus" "$findings" "$regressions"
  : > "$log"
  # The fuzzer stops at its first finding: it starts again with the time
  # left and the corpus grown so far, so that the run lasts its whole time
  # and collects every finding. A start that ends at once (an input of the
  # corpus itself failing) ends the run.
  end=$(($(date +%s) + seconds))
  while now=$(date +%s); [ "$now" -lt "$end" ]; do
    nice "$build/fuzz-bin/fuzz_$target" $(dictionary_of "$target") -max_total_time=$((end - now)) -timeout="$timeout" -rss_limit_mb=2048 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$corpus" "$(seeds_of "$target")" "$regressions" >> "$log" 2>&1 && break
    [ $(($(date +%s) - now)) -ge 10 ] || break
  done
}

# JOBS targets at a time.
running=0
for target in "$@"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait
    running=0
  fi
done
wait

echo "target       runs        findings"
status=0
for target in "$@"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$target.log" |
    awk '{ n += $1 } END { print n + 0 }')
  # Slow inputs (slow-unit-*) are noted beside the findings but are none.
  found=$(ls "$build/fuzz-findings/$target" | grep -c -v '^slow-unit-' || true)
  printf '%-12s %-11s %s\n' "$target" "${runs:-?}" "$found"
  [ "$found" -eq 0 ] || status=1
done
echo "logs in $build/fuzz-logs, findings in $build/fuzz-findings"
exit $status
