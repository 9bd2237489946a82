#!/usr/bin/env bash
# Times Swapline against a plain copy and GNU sed on one 256 MiB text file with
# many matches: cp of the file, swapline.exe (under Wine, on a copy) and
# sed -i (on a copy) doing the same replacement. Each runs several times and
# its best time counts, since the page cache and other load make single runs
# noisy; the three take turns at going first, and every run starts with no
# dirty pages pending. Swapline's time includes starting the Wine process.
#
# Two reference times show what Swapline's time holds beside the copy itself:
# the start of a Wine process (swapline.exe on a one-line file), and a rename
# of a freshly written copy over the old file (mv), which is how Swapline and
# sed -i replace their input and which on ext4 makes the kernel flush the new
# file's delayed allocation and free the old file.
#   SWAPLINE_BENCH_MIB   file size in MiB, a multiple of 16 (256)
#   SWAPLINE_BENCH_RUNS  runs of each (5)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/wine-session.sh"

mib=${SWAPLINE_BENCH_MIB:-256}
runs=${SWAPLINE_BENCH_RUNS:-5}
swapline="$BUILD_DIR/bin/swapline.exe"
[ -f "$swapline" ] || { echo "no $swapline: build first" >&2; exit 1; }

own_session=
if [ -z "${BENCH_WINE_SESSION:-}" ]; then
  wine_session_begin
  own_session=1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/swapline-bench.XXXXXX")
cleanup() {
  rm -rf "$work"
  if [ -n "$own_session" ]; then wine_session_end; fi
}
trap cleanup EXIT

search='R1.88'
replacement='R1.90.1'
sed_script='s/R1\.88/R1.90.1/g'

# Lines of a setup file of varied length, CR LF ended; about one line in
# sixteen carries the version to replace, so a match every kilobyte or so. A
# 16 MiB block repeated keeps the generation quick and its period far longer
# than anything a processor could learn. The block ends with a whole line, a
# filler that makes it exactly 16 MiB, so that the file is whole lines too.
# (awk writes to a file: cut short in a pipe it would die of SIGPIPE, which
# pipefail makes the script's end.)
awk -v size=16777216 -v search="$search" 'BEGIN {
  srand(7)
  nw = split("Driver Version Setup Path Install Audio LAN = 1 HKLM\\Software CatalogFile Signature Class " \
             "%DiskName% 0x0001", w, " ")
  total = 0
  while (1) {
    line = ""
    k = 3 + int(rand() * 10)
    for (i = 0; i < k; i++) line = line w[1 + int(rand() * nw)] " "
    if (rand() < 1 / 16) line = line "DriverVer=" search ",2009"
    line = line "\r"
    # Room is kept for the filler, which takes at least its CR LF.
    if (total + length(line) + 1 + 2 > size) break
    print line
    total += length(line) + 1
  }
  filler = ""
  while (length(filler) < size - total - 2) filler = filler ";"
  printf "%s\r\n", filler
}' >"$work/block"
[ "$(stat -c %s "$work/block")" = 16777216 ] || { echo "the generated block is not 16 MiB" >&2; exit 1; }
for _ in $(seq $((mib / 16))); do cat "$work/block"; done >"$work/input"
rm "$work/block"
matches=$(grep -o -F "$search" "$work/input" | wc -l)
printf 'one line\r\n' >"$work/tiny"

now() { date +%s%N; }
best_cp= best_swap= best_sed= best_start= best_mv=
keep_best() {  # variable name, start and end in nanoseconds
  local current=${!1} took=$(($3 - $2))
  if [ -z "$current" ] || [ "$took" -lt "$current" ]; then printf -v "$1" %s "$took"; fi
}

time_cp() {
  rm -f copy; sync
  t0=$(now); cp input copy; t1=$(now)
  keep_best best_cp "$t0" "$t1"
  rm -f copy
}
time_swapline() {
  cp input edited; sync
  t0=$(now); wine "$swapline" edited "$search" "$replacement" >/dev/null; t1=$(now)
  keep_best best_swap "$t0" "$t1"
}
time_sed() {
  cp input by-sed; sync
  t0=$(now); sed -i "$sed_script" by-sed; t1=$(now)
  keep_best best_sed "$t0" "$t1"
}
sides=(time_cp time_swapline time_sed)

cd "$work"
for run in $(seq 0 $((runs - 1))); do
  for k in 0 1 2; do "${sides[$(((run + k) % 3))]}"; done
  cmp -s edited by-sed || { echo "swapline and sed disagree" >&2; exit 1; }
  rm -f edited by-sed; sync

  t0=$(now); wine "$swapline" tiny "$search" "$replacement" >/dev/null; t1=$(now)
  keep_best best_start "$t0" "$t1"

  cp input old; sync; cp input new
  t0=$(now); mv new old; t1=$(now)
  keep_best best_mv "$t0" "$t1"
  rm -f old
done

awk -v mib="$mib" -v matches="$matches" -v runs="$runs" -v cp="$best_cp" -v sw="$best_swap" -v sd="$best_sed" \
    -v start="$best_start" -v mv="$best_mv" 'BEGIN {
  printf "swapline benchmark: %d MiB, %d matches, best of %d runs\n", mib, matches, runs
  printf "  cp          %7.3f s\n", cp / 1e9
  printf "  swapline    %7.3f s   %.2f x cp\n", sw / 1e9, sw / cp
  printf "  sed -i      %7.3f s   %.2f x cp, %.1f x swapline\n", sd / 1e9, sd / cp, sd / sw
  printf "  of which swapline spends in: Wine start %.3f s, rename over the old file %.3f s\n", start / 1e9, mv / 1e9
  printf "  goal (swapline <= 1.5 x cp and faster than sed): %s\n", (sw <= 1.5 * cp && sw < sd) ? "met" : "missed"
}'
