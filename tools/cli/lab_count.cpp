// lab-count: Osmirane's "Contagem de Lab." over a laboratory file, the
// count table saved as its "Salvar" saves it and the "Lab. por Curso" text.
#include <iostream>

#include "common/emec_course_list.h"
#include "common/grid_text.h"
#include "common/migration_table.h"
#include "laboratory/courses_tab.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kLabCountHelp =
    "  lab-count --ies CÓDIGO --emec LISTA.csv ENTRADA SAÍDA.csv\n"
    "      Conta os laboratórios de cada curso como o botão \"Contagem de Lab.\" do Osmirane: a\n"
    "      lista do e-MEC LISTA.csv preparada como o Osmirane a prepara ao iniciar (cinco colunas,\n"
    "      sem cursos \"EXTINTO\" ou \"ZERO\"), o arquivo de laboratórios ENTRADA aberto como o\n"
    "      Osmirane abre. Grava em SAÍDA.csv a grade da aba \"Cursos\" como o seu \"Salvar\" grava\n"
    "      (títulos, \"# Lab.\" e \"Lista de Lab.\") e mostra o texto da aba \"Lab. por Curso\".\n"
    "      CÓDIGO: o código da IES; um arquivo de outra IES é contado, com um aviso.\n"
    "      Um arquivo que falta, que não pode ser lido ou que é de outro módulo: código de saída 1,\n"
    "      a mensagem na saída de erros e SAÍDA.csv não é criada.\n";

// Works on two tables: the course list, which is prepared, counted into and saved, and the
// laboratory table, which is only read from its file and never written back.
int LabCount(Arguments args) {
    const std::string code = args.TakeOption("--ies");
    const std::string emec = args.TakeOption("--emec");
    const auto files = args.Operands(2);
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    if (emec.empty()) throw CliError{"informe a lista de cursos do e-MEC com --emec"};
    const std::string& input = files[0];
    const std::string& output = files[1];
    // Runs before either file is opened, so an output naming the laboratory file or the course
    // list is refused while both are intact.
    CheckFiles({input, emec}, {output});

    StringGrid courses;
    LoadEmecCourseList(courses, emec);
    // The list has to be prepared before the count, since the count, the saved CSV and the printed
    // text all work from this same grid.
    laboratory::PrepareEmecCourseList(courses);

    std::string institution;
    // The null skips the widest record, which no step here needs; the institution code comes from
    // the header record.
    StringGrid table = OpenTable(input, "10", nullptr, &institution);
    // A different institution draws a warning and the count goes on. The codes are compared as
    // text, so a header with 0123 and --ies 123 count as different.
    if (institution != code)
        std::cerr << "quiralto-cli: aviso: o cabeçalho de " << input << " é da IES " << institution << ", não de "
                  << code << "\n";
    // Done before the count, so that it sees the table with its codes filled in.
    FillLaboratoryCodes(table);

    laboratory::CountLabsPerCourse(courses, table);
    SaveGridAsCsv(courses, output);
    for (const std::string& line : laboratory::LabsPerCourseLines(courses)) std::cout << line << "\n";
    return 0;
}

}  // namespace quiralto::cli
