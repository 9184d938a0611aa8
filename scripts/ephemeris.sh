#!/usr/bin/env bash
# Writes the planets' and the Moon's series that the sky carries (src/sky/planet_series.cpp,
# src/sky/lunar_series.cpp) and the table of places from another ephemeris that the tests compare
# with (tests/sky/*_fixture.inc), from the npm packages pinned in tools/ephemeris:
#   scripts/ephemeris.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/tools/ephemeris"
npm ci --silent --no-audit --no-fund
node series.mjs
node fixture.mjs
clang-format -i "$root/src/sky/planet_series.cpp" "$root/src/sky/lunar_series.cpp"
