#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The options are CTest's, such as -R Wallet.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

install_packages xvfb xauth xdotool
build release
run_tests release "$@"
