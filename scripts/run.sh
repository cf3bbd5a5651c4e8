#!/usr/bin/env bash
# Builds the programs and starts the editor. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/drova "$@"
