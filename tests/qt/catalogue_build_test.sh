#!/usr/bin/env bash
# Building only the program (as scripts/run does) leaves every catalogue where
# the program reads it, beside it in locale/. The catalogues are set aside
# first and put back if the build does not make them again.
# Usage: catalogue_build_test.sh BUILD_DIR LANGUAGE...
set -euo pipefail
BUILD=$1; shift
aside=$(mktemp -d)
trap 'for l in "${languages[@]}"; do [ -e "$BUILD/locale/$l/LC_MESSAGES/resonaut.mo" ] || cp "$aside/$l.mo" "$BUILD/locale/$l/LC_MESSAGES/resonaut.mo" 2>/dev/null || true; done; rm -rf "$aside"' EXIT
languages=("$@")
for l in "${languages[@]}"; do
    mo="$BUILD/locale/$l/LC_MESSAGES/resonaut.mo"
    [ -e "$mo" ] && mv "$mo" "$aside/$l.mo"
done
cmake --build "$BUILD" --target resonaut >/dev/null
for l in "${languages[@]}"; do
    mo="$BUILD/locale/$l/LC_MESSAGES/resonaut.mo"
    if [ ! -s "$mo" ]; then
        echo "FAIL: building the program left no $mo" >&2
        exit 1
    fi
done
echo "the program's build made ${languages[*]}"
