#!/usr/bin/env bash
# ContrastCheck.sh RENDER FOLDER: every text of every window in every state stands out from its ground by a
# contrast ratio of at least 4.5 to 1 (WCAG 2.1 AA), measured in the windows' pictures by zorbalit-render
# --contrast. Not held to it: disabled controls (the guidelines ask nothing of them), and the places whose
# colours the windows' description fixes and not the program: the progress marks' navy numbers on their
# green, teal and fuchsia, the verdicts' white on green, red and fuchsia, the about window's white cross on
# red, and the operand pictures, which are drawings and not text.
set -euo pipefail
render=$1 folder=$2
rm -rf "$folder"
"$render" --out "$folder" --screen 800x600 --contrast >/dev/null
table="$folder/contrast-800x600.tsv"
[ "$(wc -l < "$table")" -gt 100 ] || { echo "too few texts were measured in $table" >&2; exit 1; }
awk -F'\t' '
  NR == 1 || $4 == "yes" || $1 >= 4.5 { next }
  $6 ~ /^LabelP[1-8]$/ || $6 == "LabelMessage" || $6 ~ /^PaintBox/ { next }
  $5 ~ /^about-window-/ && $6 == "BitBtn1" { next }
  { print "contrast " $1 ": " $2 " on " $3 " in " $5 ", " $6 " \"" $7 "\""; low++ }
  END { exit low > 0 }' "$table"
echo "every text stands out enough ($(($(wc -l < "$table") - 1)) measured)"
