#!/usr/bin/env bash
# The glossary's index of classes that are not in a header named after them is the code's.
source "$(dirname "$0")/common.sh"
"$sources/scripts/class-index" --check || fail "the class index in docs/glossary.md is out of date"
