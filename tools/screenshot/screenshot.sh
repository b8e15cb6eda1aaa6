#!/bin/bash
# Saves a picture of Pelmora's window with a sample file open and a student
# selected, with --docente of Tirvesk's with a sample teacher file open and
# a course link selected (the tab INEP pictures the INEP window), with
# --laboratorio of Osmirane's with a sample laboratory file open and its first
# laboratory selected, with --curso of Vandrel's with a sample course file
# open and its second course selected (and of its window "Vagas & Inscritos"
# beside it, SAIDA-vagas.png), or with --lancador of the launcher's screen
# with its window "Cursos e-MEC". The tab "Verificação" pictures the check
# of a sample with a fault of every kind. Builds nothing: give it the build folder.
#
# Before the module: --tela 1366x768 pictures the window at that size on a
# screen of that size (the guide's pictures), and --ajuda pictures the screen
# with the guide opened by F1 at the tab on show.
#
#   tools/screenshot/screenshot.sh [--tela LxA] [--ajuda] [--docente|--laboratorio|--curso|--lancador] \
#       build [docs/pelmora.png [TAB]]
set -euo pipefail

module=aluno
picture=pelmora
screen=1400x900
while [ "${1:-}" = --tela ] || [ "${1:-}" = --ajuda ]; do
    if [ "$1" = --tela ]; then
        screen=${2:?--tela pede o tamanho, por exemplo 1366x768}
        export SCREENSHOT_TELA=$screen
        shift 2
    else
        export SCREENSHOT_AJUDA=1
        shift
    fi
done
case "${1:-}" in
--docente) module=docente picture=tirvesk; shift ;;
--laboratorio) module=laboratorio picture=osmirane; shift ;;
--curso) module=curso picture=vandrel; shift ;;
--lancador) module=lancador picture=quiralto; shift ;;
esac
build=$(realpath "${1:?Uso: screenshot.sh [--tela LxA] [--ajuda] [--docente|--laboratorio|--curso|--lancador] PASTA_DO_BUILD [SAIDA.png [ABA]]}")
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
if [ "$module" = lancador ]; then
    [ -x "$sample" ] || { echo "Falta $sample: compile o projeto primeiro." >&2; exit 1; }
    "$sample" emec "$docs/Cursos_eMEC/cursos.csv" >/dev/null
elif [ "$module" = laboratorio ]; then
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

args=("$file" "$out" "$row" ${3:+"$3"})
[ "$module" = lancador ] && args=("$out")
mkdir -p "$(dirname "$out")"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$program" "${args[@]}"
echo "$out"
