#!/bin/bash
# Saves pictures of Vandrel's window with a sample course file open and a
# course selected, and of the window "Vagas & Inscritos". Builds nothing:
# give it the build folder.
#
#   tools/screenshot/vandrel_screenshot.sh build [docs/vandrel.png [docs/vandrel-vagas.png [TAB]]]
set -euo pipefail

build=$(realpath "${1:?Uso: vandrel_screenshot.sh PASTA_DO_BUILD [SAIDA.png [VAGAS.png [ABA]]]}")
docs_dir=$(dirname "$0")/../../docs
out=$(realpath -m "${2:-$docs_dir/vandrel.png}")
vagas=$(realpath -m "${3:-$docs_dir/vandrel-vagas.png}")
program="$build/bin/vandrel-screenshot"
sample="$build/bin/quiralto-sample"
for p in "$program" "$sample"; do
    [ -x "$p" ] || { echo "Falta $p: compile o projeto primeiro." >&2; exit 1; }
done

# A fresh home: settings, folders and course list of this run only.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
docs="$home/Documents"
mkdir -p "$docs/Quiralto" "$docs/Cursos_eMEC"
mkdir -m 700 "$home/run"
file="$home/cursos.txt"
"$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
"$sample" curso --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null

cat >"$docs/Quiralto/config.ini" <<INI
[IES]
Name=Universidade Exemplo
Codigo=1234
Dir eMEC=$docs/Cursos_eMEC
Arq eMEC=cursos.csv
INI

mkdir -p "$(dirname "$out")" "$(dirname "$vagas")"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 1366x768x24" "$program" "$file" "$out" "$vagas" 2 ${4:+"$4"}
echo "$out"
echo "$vagas"
