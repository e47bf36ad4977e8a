#!/usr/bin/env bash
# Fails if a source includes something from a layer above its own, or a native library outside the engine layer.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit

status=0
forbid() {
    local includes=$1
    shift
    if grep -rnE "^#include [<\"]($includes)" "$@"; then status=1; fi
}

rules=(foundation services gameplay meta)
forbid 'foundation/|services/|gameplay/|meta/|scenes/|app/' platform
forbid 'scenes/|app/' "${rules[@]}"
forbid 'app/' scenes
forbid 'SDL|GL|EGL|bt|Bullet|LinearMath|ft2build|freetype|curl|zip\.h|imgui' "${rules[@]}" scenes app ../tools
exit $status
