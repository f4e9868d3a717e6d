#!/bin/sh
# Runs random C programs against the reference compiler on several
# processes: run-fuzz-compiler.sh BUILD_DIR PROGRAMS SECONDS JOBS FIRST_SEED
# Process k draws seeds FIRST_SEED+k, FIRST_SEED+k+JOBS, ... until it has
# drawn its share of PROGRAMS (when PROGRAMS is not 0) or SECONDS have passed
# (when SECONDS is not 0). Every program that differs, crashes tolvec or
# makes it fail is kept, with a reduced copy, in BUILD_DIR/fuzz-compiler/;
# the figures per option set are summed at the end.
set -e
build=$1 programs=$2 seconds=$3 jobs=$4 first=$5
out=$build/fuzz-compiler
mkdir -p "$out"
rm -f "$out"/summary-*.txt "$out"/log-*.txt
limit=""
[ "$programs" -gt 0 ] && limit="--count $(( (programs + jobs - 1) / jobs ))"
[ "$seconds" -gt 0 ] && limit="$limit --seconds $seconds"
[ -z "$limit" ] && { echo "run-fuzz-compiler.sh: give PROGRAMS or SECONDS" >&2; exit 2; }
echo "Random programs from seed $first on $jobs processes; findings in $out"
k=0
while [ $k -lt "$jobs" ]; do
  # shellcheck disable=SC2086
  "$build/bin/randomc" fuzz --out "$out" --first $((first + k)) --stride "$jobs" $limit \
    > "$out/log-$k.txt" 2>&1 &
  k=$((k + 1))
done
wait
cat "$out"/log-*.txt | grep '^seed ' || true
awk '
  /^programs drawn/ { drawn += $3; splits += $8; reffail += $NF; next }
  /:/ { set = $1; sub(":", "", set); for (i = 2; i < NF; i += 2) n[set " " $i] += $(i + 1); sets[set] = 1 }
  END {
    printf "programs drawn %d, the references split on %d, failed on %d\n", drawn, splits, reffail
    for (s in sets) {
      line = s ":"
      for (k in n) { split(k, p, " "); if (p[1] == s) line = line " " p[2] " " n[k] }
      print line
    }
  }' "$out"/summary-*.txt
