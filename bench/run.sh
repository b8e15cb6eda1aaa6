#!/usr/bin/env bash
# Benchmarks on a generated file of 1,000,000 students (about 240 MB,
# 2 million lines), then on a file of 50,000 teachers with three course
# links each (200,000 lines) with a staff export of 200,000 rows and an INEP
# list of 20,000 teachers. Every program runs with the same allocator
# settings (transparent huge pages for malloc); each figure is the median of
# three runs.
#   bench/run.sh [STUDENTS [TEACHERS]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/bin"
students="${1:-1000000}"
teachers="${2:-50000}"
data="$root/build/bench-data"
file="$data/alunos-$students.txt"
runs=3
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1

mkdir -p "$data"
if [[ ! -f "$file" ]]; then
    echo "Gerando $file ..."
    "$bin/quiralto-sample" aluno --count "$students" --seed 1 "$file"
fi
size_mb=$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.0f", b / 1048576 }')
echo "Arquivo: $file ($size_mb MB, $(wc -l < "$file") linhas)"
echo

# Runs a benchmark program $runs times; prints "name median_seconds peak_mb"
# for each result name the program reports (one "name seconds peak_mb" line each).
measure() {
    local out name
    out=$(for _ in $(seq $runs); do "$@"; done)
    for name in $(awk '!seen[$1]++ { print $1 }' <<< "$out"); do
        local median peak
        median=$(awk -v n="$name" '$1 == n { print $2 }' <<< "$out" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
        peak=$(awk -v n="$name" '$1 == n && $3 > m { m = $3 } END { print m }' <<< "$out")
        echo "$name $median $peak"
    done
}

results=$(
    measure "$bin/floor_bench" "$file"
    measure "$bin/student_file_bench" load "$file"
    measure "$bin/student_file_bench" save "$file" "$data/saida.txt"
    for program in "$bin"/student_*_bench; do
        case "$(basename "$program")" in student_file_bench|student_check_bench) continue ;; esac
        measure "$program" "$file"
    done
)
rm -f "$data/saida.txt"

# Prints the table of a set of results: MB/s and the ratio to the floor for the file operations.
table() {
    local results=$1 size_mb=$2 floor
    floor=$(awk '$1 == "floor" { print $2 }' <<< "$results")
    printf '| %-28s | %9s | %8s | %9s | %12s |\n' "operação" "segundos" "MB/s" "× piso" "pico (MB)"
    printf '|%s|%s|%s|%s|%s|\n' "------------------------------" "-----------" "----------" "-----------" "--------------"
    while read -r name seconds peak; do
        mbs=$(awk -v s="$size_mb" -v t="$seconds" 'BEGIN { printf "%.0f", s / t }')
        ratio=$(awk -v f="$floor" -v t="$seconds" 'BEGIN { printf "%.2f", t / f }')
        case "$name" in floor|load|load_legacy|save) ;; *) mbs="-"; ratio="-" ;; esac
        printf '| %-28s | %9s | %8s | %9s | %12s |\n' "$name" "$seconds" "$mbs" "$ratio" "$peak"
    done <<< "$results"
}

table "$results" "$size_mb"

# Undo: each operation as one step of the history, against the same operation
# without a history, and what undoing and redoing it take.
echo
printf '| %-20s | %9s | %9s | %7s | %9s | %9s |\n' "operação" "sem (s)" "passo (s)" "custo" "desfazer" "refazer"
printf '|%s|%s|%s|%s|%s|%s|\n' "----------------------" "-----------" "-----------" "---------" "-----------" "-----------"
awk '{ t[$1] = $2 } END {
    for (n in t) if (n ~ /_passo$/) {
        b = substr(n, 1, length(n) - 6)
        printf "| %-20s | %9s | %9s | %+6.0f%% | %9s | %9s |\n", b, t[b], t[n], (t[n] - t[b]) / t[b] * 100, t[b "_desfazer"], t[b "_refazer"]
    }
}' <<< "$results" | sort

# "Verificar" on the open file, with the e-MEC list of its courses and last
# year's file of the same size (the same students a year before): reading last year's open
# links, the check itself, and the memory both take on top of the table.
previous_file="$data/alunos-$students-anterior.txt"
if [[ ! -f "$previous_file" ]]; then
    echo "Gerando $previous_file ..."
    "$bin/quiralto-sample" aluno --count "$students" --seed 1 --year 2023 "$previous_file"
fi
check_out=$(for _ in $(seq $runs); do "$bin/student_check_bench" "$file" "$previous_file"; done)
echo
printf '| %-28s | %9s |\n' "verificação" "segundos"
printf '|%s|%s|\n' "------------------------------" "-----------"
for name in check_anterior check check_cpu; do
    median=$(awk -v n="$name" '$1 == n { print $2 }' <<< "$check_out" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    printf '| %-28s | %9s |\n' "$name" "$median"
done
awk '$1 == "check_memoria" && $2 > m { m = $2; t = $3 } END {
    printf "Memória da verificação além da tabela: %d MB (%.0f%% dos %d MB da tabela)\n", m, m / t * 100, t
}' <<< "$check_out"

# Teachers: the current layout, and the previous one that opening upgrades.
teacher_file="$data/docentes-$teachers.txt"
legacy_file="$data/docentes-$teachers-anterior.txt"
if [[ ! -f "$teacher_file" || ! -f "$legacy_file" ]]; then
    echo "Gerando $teacher_file ..."
    "$bin/quiralto-sample" docente --count "$teachers" --links 3 --seed 1 "$teacher_file"
    "$bin/quiralto-sample" docente --count "$teachers" --links 3 --seed 1 --legacy "$legacy_file"
fi
teacher_mb=$(awk -v b="$(stat -c %s "$teacher_file")" 'BEGIN { printf "%.1f", b / 1048576 }')
echo
echo "Arquivo: $teacher_file ($teacher_mb MB, $(wc -l < "$teacher_file") linhas)"
echo
teacher_results=$(
    measure "$bin/floor_bench" "$teacher_file"
    measure "$bin/teacher_bench" "$teacher_file" "$legacy_file"
    measure "$bin/teacher_staff_bench" "$teacher_file"
)
table "$teacher_results" "$teacher_mb"
