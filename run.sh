#!/usr/bin/env bash
# Installs what is missing, configures, builds and launches a program of the suite.
# Without an argument: Korventil, the suite's main game; --liste: the programs built.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup
cmake -S . -B build -G Ninja -DSUITE_JEUX= >/dev/null
cmake --build build

programmes=$(cd build/bin 2>/dev/null && for d in */; do [ -x "$d${d%/}" ] && echo "${d%/}"; done || true)
programme=${1:-Korventil}
if [ "$programme" = "--liste" ]; then
  echo "Programmes de la suite :"
  if [ -n "$programmes" ]; then printf '  %s\n' $programmes; else echo "  (aucun pour l'instant)"; fi
  echo "Lancer : ./run.sh <Programme>"
  exit 0
fi
if [ ! -x "build/bin/$programme/$programme" ]; then
  echo "Programme inconnu : $programme" >&2
  echo "Programmes : $programmes" >&2
  exit 2
fi
shift || true
exec "build/bin/$programme/$programme" "$@"
