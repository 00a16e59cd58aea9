#!/bin/sh
# Runs a checking tool for a test:   run-tool.sh DEBIAN-PACKAGE TOOL [ARGUMENT]...
# It passes when the tool succeeds and prints nothing on standard error. When the tool is not
# installed it says so in one line and exits 77, which the test reads as skipped.
package=$1 tool=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "skipped: $tool is not installed (Debian package $package)"
  exit 77
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
"$tool" "$@" 2>"$errors"
status=$?
cat "$errors" >&2
[ "$status" -eq 0 ] && [ ! -s "$errors" ]
