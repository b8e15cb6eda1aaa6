#!/bin/bash
# Saves a picture of Pelmora's window with a sample file open and a student
# selected, or of Tirvesk's with a teacher file and its third row (the tab
# "INEP" pictures Tirvesk's INEP window). Builds nothing: give it the build
# folder. The virtual display is the size of the office's usual screen.
#
#   tools/screenshot/screenshot.sh build [docs/pelmora.png [TAB [aluno|docente]]]
set -euo pipefail

build=$(realpath "${1:?Uso: screenshot.sh PASTA_DO_BUILD [SAIDA.png [ABA [aluno|docente]]]}")
module=${4:-aluno}
case "$module" in
aluno) program="$build/bin/pelmora-screenshot" picture=pelmora.png ;;
docente) program="$build/bin/tirvesk-screenshot" picture=tirvesk.png ;;
*) echo "Módulo desconhecido: $module (aluno ou docente)" >&2; exit 2 ;;
esac
out=$(realpath -m "${2:-$(dirname "$0")/../../docs/$picture}")
[ -x "$program" ] || { echo "Falta $program: compile o projeto primeiro." >&2; exit 1; }

# A fresh home: settings, folders and course list of this run only.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
docs="$home/Documents"
mkdir -p "$docs/Quiralto" "$docs/Cursos_eMEC"
mkdir -m 700 "$home/run"
# The program starts on last year's census: the sample is of that year.
year=$(( $(date +%Y) - 1 ))
file="$home/${module}s$year.txt"

sample="$build/bin/quiralto-sample"
if [ -x "$sample" ]; then
    "$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
    if [ "$module" = docente ]; then
        "$sample" docente --count 300 --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null
    else
        "$sample" aluno --count 300 --year "$year" --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null
    fi
elif [ "$module" = docente ]; then
    # Two teachers by hand: record 31 has 38 fields, record 32 has 2.
    record() { local type=$1 count=$2; shift 2; local f=("$type" "$@"); while [ ${#f[@]} -lt "$count" ]; do f+=(""); done; (IFS='|'; echo "${f[*]}"); }
    {
        echo "30|1234"
        record 31 38 101 "ANA SILVA" 12345678901 "" 01021971 3 1
        record 32 2 1001
        record 31 38 102 "BRUNO COSTA" 98765432100 "" 15071969 1 1
        record 32 2 1001
    } | sed 's/$/\r/' >"$file"
    printf 'Código,Grau,Modalidade,Curso,Local\r\n1001,Bacharelado,Presencial,DIREITO,Campus Centro\r\n' \
        >"$docs/Cursos_eMEC/cursos.csv"
else
    # Two students by hand: record 41 has 23 fields, record 42 has 73.
    record() { local type=$1 count=$2; shift 2; local f=("$type" "$@"); while [ ${#f[@]} -lt "$count" ]; do f+=(""); done; (IFS='|'; echo "${f[*]}"); }
    {
        echo "40|1234"
        record 41 23 101 "ANA SILVA" 12345678901 "" 01022001 3 1
        record 42 73 RA001 "" 1001 "" 3 2
        record 41 23 102 "BRUNO COSTA" 98765432100 "" 15071999 1 1
        record 42 73 RA002 "" 1001 "" 1 2
    } | sed 's/$/\r/' >"$file"
    printf 'Código,Grau,Modalidade,Curso,Local\r\n1001,Bacharelado,Presencial,DIREITO,Campus Centro\r\n' \
        >"$docs/Cursos_eMEC/cursos.csv"
fi

cat >"$docs/Quiralto/config.ini" <<INI
[IES]
Name=Universidade Exemplo
Codigo=1234
Dir eMEC=$docs/Cursos_eMEC
Arq eMEC=cursos.csv
INI

mkdir -p "$(dirname "$out")"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 1366x768x24" "$program" "$file" "$out" 3 ${3:+"$3"}
echo "$out"
