/*
 * Turns the command line into one call of a command function and its result into the exit code.
 * main looks the first argument up in the command table, answers help requests itself and hands
 * the other arguments to the command. The command takes its options and flags out of them by name
 * and asks for the operands last, since a dashed argument still there is then an unknown option.
 * Errors thrown on the way end as one line on stderr and exit code 1.
 */
#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <new>

#include "common/platform.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

// Takes the first match only; a repeated option stays behind and Operands then rejects it. The
// value is whatever comes next, with or without a dash. From {"--ies", "123", "a", "b"} it returns
// "123" and leaves {"a", "b"}.
std::string Arguments::TakeOption(const std::string& name, const std::string& fallback) {
    for (std::size_t i = 0; i < args_.size(); ++i) {
        if (args_[i] != name) continue;
        if (i + 1 >= args_.size()) throw CliError{"a opção " + name + " precisa de um valor"};
        std::string value = args_[i + 1];
        args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i), args_.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return value;
    }
    return fallback;
}

bool Arguments::TakeFlag(const std::string& name) {
    for (std::size_t i = 0; i < args_.size(); ++i) {
        if (args_[i] != name) continue;
        args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

std::vector<std::string> Arguments::Operands(std::size_t count) {
    // Tested before the count, so a mistyped option is reported by name and not as one file too
    // many. A lone "-" is one character long and passes as an operand.
    for (const auto& a : args_)
        if (a.size() > 1 && a[0] == '-') throw CliError{"opção desconhecida: " + a};
    if (args_.size() != count)
        throw CliError{"esperados " + std::to_string(count) + " arquivos, recebidos " + std::to_string(args_.size())};
    return args_;
}

std::vector<std::string> Arguments::Operands(std::size_t least, std::size_t most) {
    // A number within the range clamps to itself and passes; one outside becomes the nearest bound
    // and fails there. With 1 to 2 allowed and 3 given, the message says 2 expected, 3 received.
    // `least` must not exceed `most`, which std::clamp requires.
    return Operands(std::clamp(args_.size(), least, most));
}

}  // namespace quiralto::cli

namespace {

using namespace quiralto::cli;

struct Command {
    int (*run)(Arguments);
    const char* help;
};

const std::map<std::string, Command>& Commands() {
    // Built on the first call and never changed, so the iterator main keeps stays valid. The map
    // sorts by name, which is also the order of the usage text: check first, vagas last.
    static const std::map<std::string, Command> commands{
        {"roundtrip", {RoundTrip, kRoundTripHelp}},
        {"summary", {Summary, kSummaryHelp}},
        {"course-counts", {CourseCounts, kCourseCountsHelp}},
        {"sort", {Sort, kSortHelp}},
        {"cpc", {Cpc, kCpcHelp}},
        {"staff-check", {StaffCheck, kStaffCheckHelp}},
        {"extract", {Extract, kExtractHelp}},
        {"group-update", {GroupUpdate, kGroupUpdateHelp}},
        {"lab-count", {LabCount, kLabCountHelp}},
        {"vagas", {Vacancies, kVacanciesHelp}},
        {"check", {Check, kCheckHelp}},
    };
    return commands;
}

// An error is one line, whatever line breaks a dialog's message held.
std::string OneLine(std::string_view text) {
    std::string line(text);
    // Each break character becomes its own space, so a CR LF leaves two.
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

void PrintUsage(std::ostream& out) {
    out << "Uso: quiralto-cli COMANDO [OPÇÕES] ARQUIVOS\n\n"
           "Abre e grava arquivos de migração do Censo exatamente como os programas do Quiralto.\n\n"
           "Comandos:\n";
    for (const auto& [name, command] : Commands()) out << "\n" << command.help;
    out << "\nquiralto-cli COMANDO --help mostra a ajuda de um comando.\n";
}

}  // namespace

int main(int argc, char** argv) {
    quiralto::platform::SetUpConsole();
    // In place before the first print, because messages repeat arguments as typed, such as an
    // unknown command name.
    quiralto::cli::PrintOnlyPrintable();
    std::vector<std::string> args = quiralto::platform::CommandLineArguments(argc, argv);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        // Asked for, the usage is a result: stdout and exit code 0. With no arguments it is an
        // error: stderr and 1.
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 1 : 0;
    }
    const auto it = Commands().find(args[0]);
    if (it == Commands().end()) {
        std::cerr << "quiralto-cli: comando desconhecido: " << args[0] << " (veja quiralto-cli --help)\n";
        return 1;
    }
    args.erase(args.begin());
    // Looked for in every position before the command runs, so "sort a b --help" prints the help
    // and touches no file.
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << it->second.help;
            return 0;
        }
    }
    try {
        return it->second.run(Arguments(std::move(args)));
    } catch (const CliError& e) {
        std::cerr << "quiralto-cli: " << OneLine(e.message) << "\n";
    } catch (const std::bad_alloc&) {
        // Must stand before the std::exception handler, which would catch bad_alloc as well. The
        // text is a literal, so no string has to be built when memory is short.
        std::cerr << "quiralto-cli: memória insuficiente para concluir o comando\n";
    } catch (const std::exception& e) {
        std::cerr << "quiralto-cli: " << OneLine(e.what()) << "\n";
    }
    return 1;
}
