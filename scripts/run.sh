#!/usr/bin/env bash
# Starts the launcher, or, while it does not exist yet, the first program that does.
set -euo pipefail
bin="$(cd "$(dirname "$0")/.." && pwd)/build/bin"

program=""
for name in Quiralto Pelmora Tirvesk Vandrel Osmirane; do
    if [[ -x "$bin/$name" ]]; then
        program="$bin/$name"
        break
    fi
done
if [[ -z "$program" ]]; then
    echo "Nenhum programa com janela foi construído ainda. Construído em $bin:"
    ls "$bin"
    exit 0
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Sem tela disponível: executando $(basename "$program") dentro do xvfb-run (tela virtual)."
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$program"
fi
exec "$program"
