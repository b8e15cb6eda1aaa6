#!/bin/bash
# Saves a picture of Pelmora's window with a sample file open and a student
# selected, with --docente of Tirvesk's with a sample teacher file open and
# a course link selected (the tab INEP pictures the INEP window), with
# --laboratorio of Osmirane's with a sample laboratory file open and its first
# laboratory selected, or with --curso of Vandrel's with a sample course file
# open and its second course selected (and of its window "Vagas & Inscritos"
# beside it, SAIDA-vagas.png). The tab "Verificação" pictures the check of a
# sample with a fault of every kind. Builds nothing: give it the build folder.
#
#   tools/screenshot/screenshot.sh [--docente|--laboratorio|--curso] build [docs/pelmora.png [TAB]]
set -euo pipefail

module=aluno
picture=pelmora
case "${1:-}" in
--docente) module=docente picture=tirvesk; shift ;;
--laboratorio) module=laboratorio picture=osmirane; shift ;;
--curso) module=curso picture=vandrel; shift ;;
esac
build=$(realpath "${1:?Uso: screenshot.sh [--docente|--laboratorio|--curso] PASTA_DO_BUILD [SAIDA.png [ABA]]}")
out=$(realpath -m "${2:-$(dirname "$0")/../../docs/$picture.png}")
program="$build/bin/$picture-screenshot"
[ -x "$program" ] || { echo "Falta $program: compile o projeto primeiro." >&2; exit 1; }

# A fresh home: settings, folders and course list of this run only.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
docs="$home/Documents"
mkdir -p "$docs/Quiralto" "$docs/Cursos_eMEC"
mkdir -m 700 "$home/run"
# The program starts on last year's census: the sample is of that year.
year=$(( $(date +%Y) - 1 ))
file="$home/alunos$year.txt"

sample="$build/bin/quiralto-sample"
row=3
if [ "$module" = laboratorio ]; then
    [ -x "$sample" ] || { echo "Falta $sample: compile o projeto primeiro." >&2; exit 1; }
    file="$home/laboratorios.txt"
    row=1
    "$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
    "$sample" laboratorio --count 40 --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null
elif [ "$module" = curso ]; then
    [ -x "$sample" ] || { echo "Falta $sample: compile o projeto primeiro." >&2; exit 1; }
    file="$home/cursos.txt"
    row=2
    "$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
    "$sample" curso --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null
elif [ "$module" = docente ]; then
    [ -x "$sample" ] || { echo "Falta $sample: compile o projeto primeiro." >&2; exit 1; }
    file="$home/docentes$year.txt"
    "$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
    "$sample" docente --count 300 --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null
elif [ -x "$sample" ]; then
    "$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
    # The check's tab pictures what it finds: a sample with a fault of every kind.
    faults=()
    [ "${3:-}" = "Verificação" ] && faults=(--faults)
    "$sample" aluno --count 300 --year "$year" "${faults[@]}" --emec "$docs/Cursos_eMEC/cursos.csv" "$file" >/dev/null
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
    xvfb-run -a -s "-screen 0 1400x900x24" "$program" "$file" "$out" "$row" ${3:+"$3"}
echo "$out"
