# shellcheck shell=bash
# Sourced by each test, whose first argument is the build folder.
set -euo pipefail

build=$(realpath "$1")
sources=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command ends with a failure and one line, which holds the text.
refuses() {
    local wanted=$1 said
    shift
    if said=$("$@" 2>&1 </dev/null); then fail "$* succeeded"; fi
    [[ $said == *"$wanted"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# eventually COMMAND...: the command succeeds within a minute.
eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "waited in vain for: $*"
}
