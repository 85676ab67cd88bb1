#!/usr/bin/env bash
# Runs a test under a real X server and window manager (Xvfb and openbox), where windows are
# placed as on a user's desktop rather than where the test puts them.
set -euo pipefail
for outil in Xvfb openbox; do
  command -v "$outil" >/dev/null || { echo "$outil est introuvable (scripts/setup l'installe)" >&2; exit 1; }
done
tmp=$(mktemp -d)
xpid="" opid=""
nettoyer() {
  [ -n "$opid" ] && kill "$opid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap nettoyer EXIT
# The server picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp 5>"$tmp/ecran" 2>/dev/null &
xpid=$!
for _ in $(seq 200); do [ -s "$tmp/ecran" ] && break; sleep 0.05; done
[ -s "$tmp/ecran" ] || { echo "Xvfb n'a pas démarré" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/ecran")"
openbox --sm-disable --startup "touch '$tmp/pret'" >/dev/null 2>&1 &
opid=$!
for _ in $(seq 200); do [ -e "$tmp/pret" ] && break; sleep 0.05; done
[ -e "$tmp/pret" ] || { echo "openbox n'a pas démarré" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
