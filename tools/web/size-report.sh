#!/usr/bin/env bash
# Prints what a player downloads: each file of the page, raw and compressed
# (gzip -9 and brotli -q 11, as a server would send them), and the totals.
set -euo pipefail
dir="${1:-build-web}"
files=(index.html kolu.js kolu.wasm kolu.data)
printf '%-12s %12s %12s %12s\n' file bytes gzip brotli
total=0; total_gz=0; total_br=0
for f in "${files[@]}"; do
  path="$dir/$f"
  if [ ! -f "$path" ]; then echo "size-report: $path is missing" >&2; exit 1; fi
  raw=$(stat -c %s "$path")
  gz=$(gzip -9c "$path" | wc -c)
  br=$(brotli -c -q 11 "$path" | wc -c)
  printf '%-12s %12d %12d %12d\n' "$f" "$raw" "$gz" "$br"
  total=$((total + raw)); total_gz=$((total_gz + gz)); total_br=$((total_br + br))
done
printf '%-12s %12d %12d %12d\n' total "$total" "$total_gz" "$total_br"
awk -v g="$total_gz" -v b="$total_br" \
  'BEGIN { printf "download: %.2f MB with gzip, %.2f MB with brotli\n", g / 1e6, b / 1e6 }'
