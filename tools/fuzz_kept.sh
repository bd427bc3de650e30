#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
#
# Fuzzes the reading of kept records (the best game, the settings) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, for
# FUZZ_SECONDS (60 by default), starting from the committed corpus
# (tests/fuzz/kept_record_corpus: the damaged files the tests set out).
# Builds into build-fuzz/; new inputs found go to a scratch copy of the
# corpus, never into the repository. Any finding fails the run and leaves
# the input that found it in build-fuzz/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
"$top/tools/install_packages.sh" "$top/tools/packages-fuzz.txt"

out=$top/build-fuzz
mkdir -p "$out"
platform=$top/src/platform
clang++-14 -std=c++17 -g -O1 -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
  -I"$platform" "$top/tests/fuzz/fuzz_kept_record.cpp" \
  "$platform/kept_record.cpp" "$platform/kept_folder.cpp" "$platform/kept_lock.cpp" \
  "$platform/whole_file.cpp" "$platform/report.cpp" \
  -o "$out/fuzz_kept_record"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$out/fuzz_kept_record.log
# The first folder takes what the run finds; the committed one only seeds.
set +e
(cd "$out" && ./fuzz_kept_record -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$top/tests/fuzz/kept_record.dict" -print_final_stats=1 \
  "$work" "$top/tests/fuzz/kept_record_corpus") >"$log" 2>&1
status=$?
set -e
if [ $status -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "The kept-record fuzzer found a fault (status $status); the input is in $out, the log in $log" >&2
  exit 1
fi
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
done_line=$(tr "\t" " " <<<"$done_line")
execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "Kept-record fuzzing: ${seconds} s, ${execs} runs, nothing found (${done_line})"
