#!/usr/bin/env bash
# SameUnderForeignLook.sh RENDER FOLDER: every window in every state drawn twice, once as usual and once
# under a dark palette, a large italic font and another style given to the application (see zorbalit-render
# --foreign-look); the two sets of pictures must be the same, byte for byte.
set -euo pipefail
render=$1 folder=$2
rm -rf "$folder"
"$render" --out "$folder/plain" --screen 800x600 >/dev/null
"$render" --out "$folder/foreign" --screen 800x600 --foreign-look >/dev/null
count=0 differ=0
for picture in "$folder"/plain/*.png; do
  count=$((count + 1))
  if ! cmp -s "$picture" "$folder/foreign/${picture##*/}"; then
    echo "differs under a foreign look: ${picture##*/}" >&2
    differ=$((differ + 1))
  fi
done
[ "$count" -gt 0 ] || { echo "no pictures were drawn" >&2; exit 1; }
[ "$(ls "$folder"/foreign/*.png | wc -l)" -eq "$count" ] || { echo "the two sets differ in number" >&2; exit 1; }
echo "$count pictures, $differ differ"
[ "$differ" -eq 0 ]
