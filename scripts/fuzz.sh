#!/usr/bin/env bash
# Fuzzes every reader of outside data: builds the targets of fuzz/ with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz/,
# runs each for FUZZ_SECONDS seconds (default 60) from the seed corpus, and
# fails on any crash, leak, sanitizer report or broken property. The input
# that broke one is kept in fuzz/crashes/TARGET/, where the normal test run
# replays it. Then it measures the line coverage of the readers reached by
# the corpus (build-fuzz-coverage/), and prints the figures of the run.
#   FUZZ_SECONDS=60 scripts/fuzz.sh [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-60}"
jobs=$(nproc)
build="$root/build-fuzz"
coverage="$root/build-fuzz-coverage"
targets=("$@")
((${#targets[@]})) || targets=(delimited_reader migration_file csv_tables settings student_commands)

for tool in clang clang++ llvm-profdata-14 llvm-cov-14; do
    command -v "$tool" >/dev/null || { echo "Falta $tool: rode scripts/setup.sh fuzz" >&2; exit 1; }
done

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUIRALTO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1
failed=()
results=()
mkdir -p "$build/logs"
for t in "${targets[@]}"; do
    work="$build/corpus/$t"
    mkdir -p "$work" "$root/fuzz/crashes/$t"
    log="$build/logs/$t.log"
    echo "Fuzzing $t por $seconds s ..."
    # New inputs go to build-fuzz/corpus/; the seed corpus in the tree is only read.
    if ! "$build/bin/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -max_len=16384 -dict="$root/fuzz/census.dict" -artifact_prefix="$root/fuzz/crashes/$t/" \
        "$work" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
        failed+=("$t")
    fi
    execs=$(awk '/stat::number_of_executed_units:/ { print $2 }' "$log")
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    feat=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
    rate=$(awk -v e="${execs:-0}" -v s="$seconds" 'BEGIN { printf "%.0f", e / s }')
    results+=("$(printf '| %-17s | %11s | %7s | %6s | %7s | %6s |' "$t" "${execs:-?}" "$rate" "${cov:-?}" "${feat:-?}" "${corp:-?}")")
done

# Line coverage of the readers, from every input the run kept.
CC=clang CXX=clang++ cmake -S "$root" -B "$coverage" -DQUIRALTO_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
    -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
replays=()
for t in "${targets[@]}"; do replays+=("fuzz_${t}_replay"); done
cmake --build "$coverage" -j "$jobs" --target "${replays[@]}" >/dev/null
rm -f "$coverage"/*.profraw
objects=()
for t in "${targets[@]}"; do
    LLVM_PROFILE_FILE="$coverage/$t.profraw" "$coverage/bin/fuzz_${t}_replay" \
        "$root/fuzz/corpus/$t" "$build/corpus/$t" "$root/fuzz/crashes/$t" >/dev/null 2>&1 || true
    objects+=(-object "$coverage/bin/fuzz_${t}_replay")
done
llvm-profdata-14 merge -sparse "$coverage"/*.profraw -o "$coverage/fuzz.profdata"
readers=(common/delimited_reader.cpp common/migration_table.cpp common/grid_text.cpp common/layout_table.cpp
         common/emec_course_list.cpp common/ini_file.cpp common/settings.cpp common/string_grid.cpp)

echo
echo "Fuzzing: $seconds s por alvo"
printf '| %-17s | %13s | %7s | %6s | %7s | %6s |\n' alvo execuções "exec/s" cov ft corpus
printf '|%s|%s|%s|%s|%s|%s|\n' "-------------------" "-------------" "---------" "--------" "---------" "--------"
printf '%s\n' "${results[@]}"
echo
echo "Cobertura dos leitores (linhas e ramos alcançados pelo corpus):"
llvm-cov-14 report -instr-profile "$coverage/fuzz.profdata" "${objects[@]:1}" \
    "${readers[@]/#/$root/}" | sed "s|$root/||"

if ((${#failed[@]})); then
    echo
    echo "FALHOU: ${failed[*]}. Entradas guardadas em fuzz/crashes/; detalhes em build-fuzz/logs/." >&2
    for t in "${failed[@]}"; do grep -E 'ERROR|propriedade violada|SUMMARY|Test unit written' "$build/logs/$t.log" | head -5 >&2; done
    exit 1
fi
