#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. The options are the game's own: see ./run.sh --help.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

install_packages
build release cindertown
exec "$root/build/release/bin/cindertown" "$@"
