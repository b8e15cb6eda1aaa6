#!/usr/bin/env bash
# Peak memory of opening hostile files as Pelmora opens them
# (student_file_bench load): files far wider than any layout, a line that
# never ends, an endless device, a stray quote before a whole student file,
# and the degenerate file of one-byte lines. Prints each file's size, the
# time, the peak memory of the whole program and its ratio to the size.
#   bench/hostile_inputs.sh [MB]   (size of each generated file; default 200)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/bin"
mb="${1:-200}"
data="$root/build/bench-data/hostile"
mkdir -p "$data"
bytes=$((mb << 20))

make_file() {  # make_file NAME COMMAND...: the command's output cut to the size
    local file="$data/$1"
    shift
    # The endless producer stops on a broken pipe: that is its way to end here.
    [[ -f "$file" ]] || { "$@" || true; } | head -c "$bytes" > "$file"
}
bars_line() { printf '|%.0s' $(seq "$1"); }
students="$root/build/bench-data/alunos-1000000.txt"
[[ -f "$students" ]] || "$bin/quiralto-sample" aluno --count 1000000 --seed 1 "$students"

make_file uma-linha-de-barras sh -c 'tr "\0" "|" < /dev/zero'
make_file linha-sem-fim sh -c 'tr "\0" "a" < /dev/zero'
make_file mil-campos-por-linha yes "$(bars_line 999)"
make_file mil-e-um-campos yes "$(bars_line 1000)"
make_file linhas-de-um-byte yes 1
make_file registros-curtos yes "41|ANA|1"
[[ -f "$data/aspas-sem-fim" ]] || { printf '40|1234\r\n41|"APELIDO\r\n'; cat "$students"; } > "$data/aspas-sem-fim"

printf '| %-22s | %8s | %8s | %10s | %11s | %-9s |\n' arquivo MB segundos "pico (MB)" "pico ÷ MB" resultado
printf '|%s|%s|%s|%s|%s|%s|\n' "------------------------" "----------" "----------" "------------" "-------------" "-----------"
for file in "$data"/* /dev/zero "$students"; do
    size=0
    [[ -f "$file" ]] && size=$(stat -L -c %s "$file")
    line=$("$bin/student_file_bench" load "$file" 2>/dev/null || true)
    read -r outcome seconds peak <<<"$line"
    size_mb=$(awk -v b="$size" 'BEGIN { printf "%.0f", b / 1048576 }')
    ratio=$(awk -v p="$peak" -v s="$size_mb" 'BEGIN { if (s > 0) printf "%.2f", p / s; else print "-" }')
    [[ "$outcome" == load ]] && outcome=aberto || outcome=recusado
    printf '| %-22s | %8s | %8s | %10s | %11s | %-9s |\n' "$(basename "$file")" "$size_mb" "$seconds" "$peak" "$ratio" "$outcome"
done
