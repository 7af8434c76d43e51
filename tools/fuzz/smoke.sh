#!/usr/bin/env bash
# CI's short run of every fuzzing harness, in the folder that holds them
# (<build>/fuzz): first the seed corpus kept in tools/fuzz/corpus/<harness>/
# is replayed, and every function that reaches.txt names for the harness
# must have run (a harness that cannot load its library or no longer gets
# to its reader's stages fails here); then SECONDS seconds of fuzzing from
# that corpus. Any finding, crash or unreached stage exits non-zero.
#   tools/fuzz/smoke.sh FUZZ_FOLDER [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
seconds="${2:-5}"
failed=0
for h in fuzz_*; do
  [ -x "$h" ] && [ -f "$h" ] || continue
  seeds="$here/corpus/$h"
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "$h: no seed corpus in tools/fuzz/corpus/$h" >&2
    failed=1
    continue
  fi
  echo "Replaying the seeds of $h"
  if ! "./$h" -runs=0 -print_coverage=1 "$seeds" > "$h.seeds.log" 2>&1; then
    grep -v 'COVERED_\(FUNC\|PC\)' "$h.seeds.log" | head -n 40
    echo "$h: a seed of tools/fuzz/corpus/$h fails, see $PWD/$h.seeds.log" >&2
    failed=1
    continue
  fi
  covered="$(grep '^COVERED_FUNC' "$h.seeds.log" || true)"
  while read -r harness function; do
    [ "$harness" = "$h" ] || continue
    # A function template counts by any of its instances ("read_part<true>(").
    if ! grep -qF -e " $function(" -e " $function[" -e " $function<" <<< "$covered"; then
      echo "$h: the seeds no longer reach $function" >&2
      failed=1
    fi
  done < <(grep -v '^#' "$here/reaches.txt")
  mkdir -p "corpus/$h"
  echo "Fuzzing $h for $seconds s"
  if ! "./$h" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$h-" "corpus/$h" "$seeds" > "$h.log" 2>&1; then
    tail -n 40 "$h.log"
    echo "$h: a finding, see $PWD/$h.log" >&2
    failed=1
  fi
done
# Every harness named in reaches.txt was built.
for h in $(grep -v '^#' "$here/reaches.txt" | cut -d' ' -f1 | sort -u); do
  if [ ! -x "$h" ]; then
    echo "$h: not built" >&2
    failed=1
  fi
done
exit "$failed"
