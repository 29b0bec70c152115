#!/usr/bin/env bash
# Checks every generated form with hunspell: each must be accepted. Lists the ones it rejects.
# Usage: verifier_hunspell.sh <hunspell> <dictionary without .aff/.dic> <forms>
set -euo pipefail
hunspell=$1 dico=$2 formes=$3
export LC_ALL=C
acceptees=$(mktemp)
trap 'rm -f "$acceptees"' EXIT
"$hunspell" -i utf-8 -G -d "$dico" <"$formes" | sort -u >"$acceptees"
rejetees=$(sort -u "$formes" | comm -23 - "$acceptees")
total=$(wc -l <"$formes")
if [ -n "$rejetees" ]; then
  echo "hunspell refuse $(printf '%s\n' "$rejetees" | wc -l) formes sur $total :"
  printf '%s\n' "$rejetees"
  exit 1
fi
echo "hunspell accepte les $total formes."
