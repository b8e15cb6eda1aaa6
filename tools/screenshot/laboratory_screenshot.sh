#!/bin/bash
# Saves a picture of Osmirane's window with a sample laboratory file open and
# a laboratory selected (run through screenshot.sh --laboratorio).
#
#   tools/screenshot/laboratory_screenshot.sh build [docs/osmirane.png [TAB]]
set -euo pipefail

build=$(realpath "${1:?Uso: screenshot.sh --laboratorio PASTA_DO_BUILD [SAIDA.png [ABA]]}")
out=$(realpath -m "${2:-$(dirname "$0")/../../docs/osmirane.png}")
program="$build/bin/osmirane-screenshot"
sample="$build/bin/quiralto-sample"
for tool in "$program" "$sample"; do
    [ -x "$tool" ] || { echo "Falta $tool: compile o projeto primeiro." >&2; exit 1; }
done

# A fresh home: settings, folders and course list of this run only.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
docs="$home/Documents"
mkdir -p "$docs/Quiralto" "$docs/Cursos_eMEC"
mkdir -m 700 "$home/run"
file="$home/laboratorios.txt"
"$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
"$sample" laboratorio --count 40 --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null

cat >"$docs/Quiralto/config.ini" <<INI
[IES]
Name=Universidade Exemplo
Codigo=1234
Dir eMEC=$docs/Cursos_eMEC
Arq eMEC=cursos.csv
INI

mkdir -p "$(dirname "$out")"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 1366x768x24" "$program" "$file" "$out" 1 ${3:+"$3"}
echo "$out"
