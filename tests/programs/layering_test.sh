#!/usr/bin/env bash
# Includes point one way, and only the platform knows SDL, Xlib, libcurl and the operating system.
source "$(dirname "$0")/common.sh"
cd "$sources/src"

declare -A may_include=(
    [engine]=engine
    [platform]='platform|engine'
    [anti_addiction]='anti_addiction|engine'
    [foundation]='foundation|engine'
    [publisher]='publisher|foundation|anti_addiction|engine'
    [stall]='stall|publisher|foundation|anti_addiction|engine'
    [fishing]='fishing|publisher|foundation|anti_addiction|engine'
    [home]='home|stall|fishing|publisher|foundation|anti_addiction|engine'
    [story]='story|home|stall|fishing|publisher|foundation|anti_addiction|engine'
)
for folder in "${!may_include[@]}"; do
    ! grep -rnP "^#include \"(?!(${may_include[$folder]})/)" "$folder" || fail "$folder includes against the direction"
done
! grep -rnE --exclude-dir=platform '^#include <(SDL|X11/|curl/|unistd|fcntl|sys/)' . || fail "only the platform may include these"
