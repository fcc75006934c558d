#!/usr/bin/env bash
# Builds the web build in build-web/ with Debian's emscripten: tovk-term for
# node and the page (build-web/page/), after the npm packages of web/.
# Arguments go to `cmake --build`.
set -euo pipefail
cd "$(dirname "$0")/.."
# From npm, as the lock file pins them: the page's speech (espeak-ng for the
# browser, which the build puts in the page) and the browser tests' tools;
# puppeteer drives Debian's Chromium and downloads no browser of its own.
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json; then
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.installed-lock.json)
fi
# Emscripten's JavaScript optimiser needs acorn, a Debian node module.
export NODE_PATH=/usr/share/nodejs
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset web "${launcher[@]}" >/dev/null
cmake --build build-web "$@"
