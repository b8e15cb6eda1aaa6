#!/usr/bin/env bash
# Writes the seed corpus of every fuzz target into fuzz/corpus/: small files
# from the sample generator and hand-made edge files, each with the few
# leading bytes its target reads as options (see the top of each *_fuzz.cpp).
#   fuzz/make_seeds.sh [BUILD]   (BUILD: a build folder with quiralto-sample; default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sample="${1:-$root/build}/bin/quiralto-sample"
corpus="$root/fuzz/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$sample" emec --count 4 --seed 7 "$work/emec.csv"
"$sample" aluno --count 3 --seed 7 --emec "$work/emec.csv" --two-links 50 "$work/aluno.txt"
"$sample" aluno --count 2 --seed 8 --emec "$work/emec.csv" --latin1 "$work/aluno-latin1.txt"
"$sample" docente --count 3 --seed 7 --emec "$work/emec.csv" "$work/docente.txt"
"$sample" curso --count 3 --seed 7 --emec "$work/emec.csv" "$work/curso.txt"
"$sample" laboratorio --count 3 --seed 7 --emec "$work/emec.csv" "$work/laboratorio.txt"

# A previous-year student file: records 42 of 65 fields, field 28 = "1".
old42="42"
for k in $(seq 2 65); do if ((k == 28)); then old42+="|1"; else old42+="|$k"; fi; done
printf '40|1234\r\n41|111|ANA|12345678909\r\n%s\r\n' "$old42" > "$work/aluno-anterior.txt"
# A previous-year teacher table, 37 fields, and a narrow one.
old31="31"
for k in $(seq 2 37); do case $k in 12|31) old31+="|1" ;; *) old31+="|$k" ;; esac; done
printf '30|1234\n%s\n32|555\n' "$old31" > "$work/docente-anterior.txt"
printf '30|1\n31|2|3|4|5|6|7|8|9|10|11|1\n32|555\n' > "$work/docente-estreito.txt"
# Quoting: a field over two lines, a doubled quote, a stray quote, blanks.
printf '40|1\r\n41|  "A|B"  |"say ""hi"""|x"y\r\n42|"multi\r\nline"|z\r\n41|"APELIDO|1\n42|""\n' > "$work/aspas.txt"
# Line ends of every kind, empty lines, blanks, a last line without its end.
printf '40|1\r\n\r\n41|a\n\n42|b\r42|c\r\n   \n41|d' > "$work/fins.txt"
# Encodings: two byte-order marks, UTF-16 both ways with and without a mark.
printf '\xef\xbb\xbf\xef\xbb\xbf40|1\r\n41|JOÃO\r\n' > "$work/bom-duplo.txt"
printf '40|1\r\n41|JOÃO\r\n' | iconv -f UTF-8 -t UTF-16LE > "$work/utf16le.txt"
{ printf '\xff\xfe'; cat "$work/utf16le.txt"; } > "$work/utf16le-bom.txt"
printf '40|1\r\n41|JOÃO\r\n' | iconv -f UTF-8 -t UTF-16BE > "$work/utf16be.txt"

seed() {  # seed TARGET NAME PREFIX FILE...
    local target="$1" name="$2" prefix="$3"
    shift 3
    mkdir -p "$corpus/$target"
    { printf "$prefix"; cat "$@"; } > "$corpus/$target/$name"
}

migration=(aluno aluno-latin1 docente curso laboratorio aluno-anterior docente-anterior docente-estreito
           aspas fins bom-duplo utf16le utf16le-bom utf16be)
for f in "${migration[@]}"; do
    seed delimited_reader "$f" '\x01\x00\x00' "$work/$f.txt"
    seed delimited_reader "$f-limites" '\x23\x05\x04' "$work/$f.txt"
done
seed delimited_reader emec ',\x00\x00' "$work/emec.csv"

module_of() { case "$1" in aluno*) echo 0 ;; docente*) echo 1 ;; curso*) echo 2 ;; laboratorio*) echo 3 ;; *) echo 0 ;; esac; }
for f in "${migration[@]}"; do
    m=$(module_of "$f")
    seed migration_file "$f" "$(printf '\\x%02x' "$m")" "$work/$f.txt"
    seed migration_file "$f-federal" "$(printf '\\x%02x' $((m + 12)))" "$work/$f.txt"
done

data="$root/data"
for f in "$data"/*.csv; do seed csv_tables "$(basename "$f" .csv)" '\x04' "$f"; done
seed csv_tables emec '\x04' "$work/emec.csv"
printf '"a,b",c\r\n"x""y",\r\n,,\r\n\xff\xfe\r\n' > "$work/csv-aspas.csv"
seed csv_tables aspas '\x04' "$work/csv-aspas.csv"
seed csv_tables aspas-sem-titulo '\x00' "$work/csv-aspas.csv"

printf '[IES]\r\nName=Universidade Modelo\r\nCodigo=584\r\nDir eMEC=/home/x/Cursos_eMEC\r\nArq eMEC=cursos.csv\r\nIES Federal=-1\r\n\r\n[Aluno]\r\nMigracao=/x\r\nTop=10\r\nLeft=20\r\n' > "$work/config.ini"
seed settings config "" "$work/config.ini"
printf '\xef\xbb\xbf\xef\xbb\xbf[IES]\nCodigo=9999\n' > "$work/config-bom-duplo.ini"
seed settings bom-duplo "" "$work/config-bom-duplo.ini"
printf '; comentario\n[ ies ]\n codigo = 7 \nIES Federal=talvez\n[Aluno]\nTop=-5\n' > "$work/config-variado.ini"
seed settings variado "" "$work/config-variado.ini"
printf '\n\x01/pasta\r\n[IES]\nCodigo=1\x01  erros  \x01nome.txt' > "$work/valores"
cat "$work/config.ini" "$work/valores" > "$corpus/settings/com-valores"

for f in aluno aluno-latin1 aluno-anterior aspas fins; do
    for sort in 0 1 2 3 4; do
        { printf "$(printf '\\x%02x' $((65 + sort)))"; cat "$work/emec.csv"; printf '\n\x01'; cat "$work/$f.txt"; } \
            > "$corpus/student_commands/$f-$sort"
    done
done
echo "Corpus: $(find "$corpus" -type f | wc -l) arquivos em $corpus"
