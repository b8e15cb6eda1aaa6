/*
 * Reduces a CPF to bare digits by dropping punctuation and restoring lost zeros, with a stricter
 * entry for list keys that rewrites only punctuated CPFs.
 */
#include "common/cpf.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/text_utils.h"

namespace quiralto {

std::string NormalizeCpf(std::string_view text) {
    std::string cpf = RemoveAll(text, '.');
    // A check part of one digit lost its leading zero: "-5" is "-05".
    const std::size_t n = cpf.size();
    if (n >= 2 && cpf[n - 2] == '-' && cpf[n - 1] >= '0' && cpf[n - 1] <= '9') cpf.insert(n - 1, "0");
    // The dash goes only now, since its position showed the one-digit check part above.
    cpf = RemoveAll(cpf, '-');
    // Shorter texts stay unpadded, so "12345" is unchanged.
    if (cpf.size() >= 6 && cpf.size() <= 10) cpf.insert(0, 11 - cpf.size(), '0');
    if (ParseInt64(cpf) == std::optional<std::int64_t>(0)) cpf = "00000000000";
    return cpf;
}

std::string CpfListKey(std::string_view text) {
    const std::string_view key = FullTrim(text);
    const bool punctuated = key.find_first_of(".-") != std::string_view::npos;
    const bool cpfCharacters =
        std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
    const bool digits = std::any_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Returns the untrimmed text, so a plain "1234567" gains no zeros.
    if (!punctuated || !cpfCharacters || !digits) return std::string(text);
    return NormalizeCpf(key);
}

}  // namespace quiralto
