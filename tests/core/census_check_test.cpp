// The check of a migration file: each kind of rule on a record that passes,
// one that fails and the boundary; the structure of the file; uniqueness and
// last year's links; rules files that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/census_check.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "tests/support/record_lines.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

using Fields = std::vector<std::pair<int, std::string>>;

std::string Line(std::string_view type, const Fields& fields) {
    std::string line = Record(type);
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t bar = line.find('|');; bar = line.find('|', start)) {
        f.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    for (const auto& [k, v] : fields) f[static_cast<std::size_t>(k - 1)] = v;
    std::string out = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) out += "|" + f[i];
    return out;
}

// A student every student rule lets pass: Brazilian, valid CPF, born 2000.
Fields Student(const Fields& changes = {}) {
    Fields f{{2, "123456789012"}, {3, "ANA"},      {4, "52998224725"}, {6, "15052000"}, {7, "1"}, {8, "1"},
             {9, "35"},           {10, "3550308"}, {12, "0"},          {23, "1"}};
    for (const auto& c : changes) f.push_back(c);
    return f;
}
Fields Link(const Fields& changes = {}) {
    Fields f{{2, "7001"}, {4, "1001"}, {6, "3"},     {7, "2"},     {13, "012022"}, {28, "0"},
             {40, "0"},   {47, "0"},   {56, "3000"}, {57, "1200"}, {58, "0"}};
    for (const auto& c : changes) f.push_back(c);
    return f;
}

class CensusCheckTest : public ::testing::Test {
protected:
    TempFolder folder;
    StringGrid layout41, layout42;
    CheckShape shape;
    std::vector<std::string> emec{"1001", "1002"};

    CensusCheckTest() {
        const std::string data = QUIRALTO_DATA_SOURCE_DIR "/";
        LoadLayoutTable(layout41, data + std::string(kLayoutStudent41));
        LoadLayoutTable(layout42, data + std::string(kLayoutStudent42));
        shape = ShapeOf(CheckModule::Student, layout41, &layout42);
    }

    // The file read as the program's table (the header gone, row r line r + 1).
    StringGrid Table(const std::vector<std::string>& records) {
        StringGrid table;
        LoadMigrationTable(table, ReadMigrationFile(folder.Write("t.txt", MigrationText("40", records))));
        return table;
    }

    CheckReport Check(const StringGrid& table, std::string_view rulesText, const std::vector<std::string>* codes) {
        CheckInput input;
        input.table = &table;
        input.institutionCode = "1234";
        input.censusYear = 2024;
        input.emecCodes = codes;
        return RunCensusCheck(input, shape, ParseCheckRules(rulesText, "regras.csv"));
    }

    static std::vector<std::string> Problems(const CheckReport& report) {
        std::vector<std::string> texts;
        for (const auto& f : report.findings) texts.push_back(std::to_string(f.line) + " " + report.ProblemText(f));
        return texts;
    }
};

TEST_F(CensusCheckTest, EachKindOfRulePassesFailsAndKeepsItsBoundary) {
    const struct {
        const char* what;
        const char* rule;  // type,field,kind,argument (the message is "X")
        Fields student, link;
        int found;
        int field = 0;  // the field the finding points at, when found
    } cases[] = {
        {"required filled", "41,3,obrigatorio,", {}, {}, 0},
        {"required empty", "41,3,obrigatorio,", {{3, ""}}, {}, 1, 3},
        {"required of blanks", "41,3,obrigatorio,", {{3, "  "}}, {}, 1, 3},
        {"digits of its length", "41,9,digitos,2", {}, {}, 0},
        {"digits too short", "41,9,digitos,2", {{9, "3"}}, {}, 1, 9},
        {"digits with a letter", "41,9,digitos,2", {{9, "3A"}}, {}, 1, 9},
        {"digits at the longest", "41,2,digitos,1-12", {{2, "999999999999"}}, {}, 0},
        {"digits one too long", "41,2,digitos,1-12", {{2, "9999999999999"}}, {}, 1, 2},
        {"an empty field passes a value rule", "41,2,digitos,1-12", {{2, ""}}, {}, 0},
        {"domain at its ends", "41,7,dominio,0-6", {{7, "6"}}, {}, 0},
        {"domain past its end", "41,7,dominio,0-6", {{7, "7"}}, {}, 1, 7},
        {"a code with a leading zero is no code", "41,7,dominio,0-6", {{7, "06"}}, {}, 1, 7},
        {"domain of a list and a range: in", "41,7,dominio,1;3-6", {{7, "3"}}, {}, 0},
        {"domain of a list and a range: the gap", "41,7,dominio,1;3-6", {{7, "2"}}, {}, 1, 7},
        {"domain over several fields", "42,29-39,dominio,0;1", {}, {{30, "2"}, {31, "3"}}, 2, 30},
        {"valid CPF", "41,4,cpf,", {}, {}, 0},
        {"CPF with a wrong check digit", "41,4,cpf,", {{4, "52998224724"}}, {}, 1, 4},
        {"CPF of eleven equal digits", "41,4,cpf,", {{4, "11111111111"}}, {}, 1, 4},
        {"CPF of ten digits", "41,4,cpf,", {{4, "5299822472"}}, {}, 1, 4},
        {"CPF with separators", "41,4,cpf,", {{4, "529.982.247-25"}}, {}, 1, 4},
        {"29 February of a leap year", "41,6,data,", {{6, "29022000"}}, {}, 0},
        {"29 February of a common year", "41,6,data,", {{6, "29022001"}}, {}, 1, 6},
        {"31 February", "41,6,data,", {{6, "31021990"}}, {}, 1, 6},
        {"the last day of the census year", "41,6,data,", {{6, "31122024"}}, {}, 0},
        {"a date after the census year", "41,6,data,", {{6, "01012025"}}, {}, 1, 6},
        {"a date of seven digits", "41,6,data,", {{6, "1052000"}}, {}, 1, 6},
        {"month and year", "42,13,mesano,", {}, {{13, "122024"}}, 0},
        {"month 13", "42,13,mesano,", {}, {{13, "132020"}}, 1, 13},
        {"month after the census year", "42,13,mesano,", {}, {{13, "012025"}}, 1, 13},
        {"age at its lowest at 31/12", "41,6,idade,10-110", {{6, "31122014"}}, {}, 0},
        {"age one year too young", "41,6,idade,10-110", {{6, "01012015"}}, {}, 1, 6},
        {"age at its highest", "41,6,idade,10-110", {{6, "01011914"}}, {}, 0},
        {"age one year too old", "41,6,idade,10-110", {{6, "31121913"}}, {}, 1, 6},
        {"age of a date that is no date is left to the date rule", "41,6,idade,10-110", {{6, "31022000"}}, {}, 0},
        {"course of the e-MEC list", "42,4,emec,", {}, {}, 0},
        {"course missing from the e-MEC list", "42,4,emec,", {}, {{4, "9999"}}, 1, 4},
        {"a condition met: Brazilian without CPF", "41,4,se 8=1;2 entao obrigatorio,", {{4, ""}}, {}, 1, 4},
        {"a condition not met: foreigner without CPF", "41,4,se 8=1;2 entao obrigatorio,", {{4, ""}, {8, "3"}}, {}, 0},
        {"one of: neither filled", "41,4;5,se 8=3 entao um-de,", {{4, ""}, {8, "3"}}, {}, 1, 8},
        {"one of: the document filled", "41,4;5,se 8=3 entao um-de,", {{4, ""}, {5, "X123"}, {8, "3"}}, {}, 0},
        {"any of: funding without its kind", "42,29-39,se 28=1 entao algum,1", {}, {{28, "1"}}, 1, 28},
        {"any of: funding with a kind", "42,29-39,se 28=1 entao algum,1", {}, {{28, "1"}, {39, "1"}}, 0},
        {"group off with an item on", "42,29-39,se 28=0 entao dominio,0", {}, {{35, "1"}}, 1, 35},
        {"group off with its items 0", "42,29-39,se 28=0 entao dominio,0", {}, {{35, "0"}}, 0},
        {"graduate without conclusion semester", "42,9,se 7=6 entao obrigatorio,", {}, {{7, "6"}}, 1, 9},
        {"less or equal: equal", "42,57,menor-igual,56", {}, {{57, "3000"}}, 0},
        {"less or equal: greater", "42,57,menor-igual,56", {}, {{57, "3015"}}, 1, 57},
    };
    for (const auto& c : cases) {
        const StringGrid table = Table({Line("41", Student(c.student)), Line("42", Link(c.link))});
        const CheckReport report =
            Check(table, "tipo,campo,regra,argumento,mensagem\n" + std::string(c.rule) + ",X\n", &emec);
        ASSERT_EQ(report.total, c.found) << c.what;
        if (c.found == 0) continue;
        const CheckFinding& f = report.findings.front();
        EXPECT_EQ(report.problems[static_cast<std::size_t>(f.problem)], "X") << c.what;
        EXPECT_EQ(f.field, c.field) << c.what;
        EXPECT_EQ(f.line, c.rule[1] == '1' ? 2u : 3u) << c.what;
        EXPECT_EQ(f.row, static_cast<int>(f.line) - 1) << c.what;
    }
}

TEST_F(CensusCheckTest, WithoutAListTheEmecRuleAndWithoutAYearTheCensusLimitsAreLeftOut) {
    const StringGrid table = Table({Line("41", Student({{6, "01012030"}})), Line("42", Link({{4, "9999"}}))});
    CheckInput input;
    input.table = &table;
    input.institutionCode = "1234";
    const CheckReport report =
        RunCensusCheck(input, shape, ParseCheckRules("t\n42,4,emec,,X\n41,6,data,,Y\n41,6,idade,10-20,Z\n", "r"));
    EXPECT_EQ(report.total, 0);
}

TEST_F(CensusCheckTest, RepeatedKeysAreFoundAfterTheirFirstLineAndEmptyKeysRepeatNothing) {
    const std::string rules =
        "t\n41,4,unico,,CPF repetido\n42,2;4,unico,,RA repetido no curso\n42,4,unico,bloco,curso repetido no aluno\n";
    const StringGrid table = Table({
        Line("41", Student()),                     // 2
        Line("42", Link()),                        // 3
        Line("41", Student({{4, ""}, {8, "3"}})),  // 4: foreigner without CPF
        Line("42", Link({{2, "7002"}})),           // 5
        Line("41", Student({{4, ""}, {8, "3"}})),  // 6: another one
        Line("42", Link({{2, "7003"}})),           // 7
        Line("42", Link({{2, "7004"}})),           // 8: the same course twice in a block
        Line("41", Student()),                     // 9: the CPF of line 2
        Line("42", Link()),                        // 10: RA 7001 in course 1001 again
        Line("42", Link({{4, "1002"}})),           // 11: the same RA in another course
    });
    const CheckReport report = Check(table, rules, nullptr);
    EXPECT_EQ(Problems(report), (std::vector<std::string>{"8 curso repetido no aluno (também na linha 7)",
                                                          "9 CPF repetido (também na linha 2)",
                                                          "10 RA repetido no curso (também na linha 3)"}));
    EXPECT_EQ(report.findings[1].value, "52998224725");
    EXPECT_EQ(report.findings[2].value, "7001/1001");
}

TEST_F(CensusCheckTest, TheFileStructureIsCheckedAsReadWithItsOwnLines) {
    const std::string student = Line("41", Student()), link = Line("42", Link());
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> found;
    } cases[] = {
        {"a clean file", "40|1234\r\n" + student + "\r\n" + link + "\r\n", {}},
        {"another institution's header",
         "40|9999\r\n" + student + "\r\n" + link + "\r\n",
         {"1 cabeçalho com o código de outra IES (esperado 1234)"}},
        {"no header first", student + "\r\n" + link + "\r\n", {"1 o arquivo não começa pelo registro de cabeçalho"}},
        {"a second header",
         "40|1234\r\n" + student + "\r\n" + link + "\r\n40|1234\r\n",
         {"4 registro de cabeçalho repetido"}},
        {"a type of no record",
         "40|1234\r\n" + student + "\r\n" + link + "\r\n99|x\r\n",
         {"4 tipo de registro desconhecido neste módulo"}},
        {"a 42 before any 41",
         "40|1234\r\n" + link + "\r\n" + student + "\r\n" + link + "\r\n",
         {"2 registro de vínculo sem o registro da pessoa antes dele"}},
        {"a 41 without its 42",
         "40|1234\r\n" + student + "\r\n" + student + "\r\n" + link + "\r\n",
         {"2 registro sem nenhum registro de vínculo depois dele"}},
        {"the last 41 without its 42",
         "40|1234\r\n" + student + "\r\n" + link + "\r\n" + student + "\r\n",
         {"4 registro sem nenhum registro de vínculo depois dele"}},
        {"a field short",
         "40|1234\r\n" + student.substr(0, student.rfind('|')) + "\r\n" + link + "\r\n",
         {"2 número de campos diferente do leiaute (22 em vez de 23)"}},
        {"a field too many",
         "40|1234\r\n" + student + "|\r\n" + link + "\r\n",
         {"2 número de campos diferente do leiaute (24 em vez de 23)"}},
        {"empty lines inside, the lines after them counted right",
         "40|1234\r\n" + student + "\r\n\r\n\n" + link + "\r\n99\r\n\r\n",
         {"3 linha vazia no arquivo", "4 linha vazia no arquivo", "6 tipo de registro desconhecido neste módulo"}},
    };
    for (const auto& c : cases) {
        CheckedFile file = ReadFileForCheck(folder.Write("f.txt", c.text));
        CheckInput input;
        input.table = &file.rows;
        input.headerInRow0 = true;
        input.exactFieldCounts = true;
        input.lines = file.lines;
        input.emptyLines = file.emptyLines;
        input.institutionCode = "1234";
        input.censusYear = 2024;
        EXPECT_EQ(Problems(RunCensusCheck(input, shape, {})), c.found) << c.what;
    }
}

TEST_F(CensusCheckTest, TheTableIsCheckedAsItWouldBeSaved) {
    StringGrid table = Table({Line("41", Student()), Line("42", Link()), Line("42", Link({{4, "1002"}}))});
    table.SetColCount(80);
    table.SetCell(75, 2, "perdido");  // past the 73 fields of a 42
    table.SetCell(1, 3, "");          // saved as an empty line
    const StringGrid before = table;
    CheckInput input;
    input.table = &table;
    input.censusYear = 2024;  // and no institution code configured
    const CheckReport report = RunCensusCheck(input, shape, {});
    EXPECT_EQ(Problems(report),
              (std::vector<std::string>{"1 código da IES não configurado: o cabeçalho seria gravado sem ele",
                                        "3 texto além do último campo do leiaute (não seria gravado)",
                                        "4 linha vazia no arquivo"}));
    EXPECT_EQ(report.findings[1].field, 75);
    EXPECT_EQ(report.findings[1].value, "perdido");
    for (int r = 0; r < table.RowCount(); ++r) EXPECT_EQ(table.RowStrings(r), before.RowStrings(r));
}

TEST_F(CensusCheckTest, OpenLinksOfLastYearMissingFromThisFileAreReported) {
    const std::string previous = folder.Write(
        "anterior.txt", MigrationText("40", {Line("41", Student()), Line("42", Link({{7, "2"}})),  // still here
                                             Line("42", Link({{4, "1002"}, {7, "3"}})),  // suspended, gone: reported
                                             Line("41", Student({{4, "11144477735"}})),
                                             Line("42", Link({{7, "6"}})),                  // graduated: not expected
                                             Line("42", Link({{4, "1002"}, {7, "4"}}))}));  // unlinked: not expected
    const std::vector<PreviousLink> links = ReadPreviousLinks(previous);
    ASSERT_EQ(links.size(), 2u);
    const StringGrid table = Table({Line("41", Student()), Line("42", Link())});
    CheckInput input;
    input.table = &table;
    input.institutionCode = "1234";
    input.previousLinks = &links;
    const CheckReport report = RunCensusCheck(input, shape, {});
    EXPECT_EQ(Problems(report), (std::vector<std::string>{"0 vínculo informado no censo anterior não encontrado "
                                                          "(linha 4 do arquivo anterior)"}));
    EXPECT_EQ(report.findings[0].value, "52998224725/1002");
}

TEST_F(CensusCheckTest, ARulesFileThatCannotBeUsedIsNamedWithItsLine) {
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"an unknown kind", "t\n41,3,obrigatorio,,a\n\n41,3,obrigatoria,,b\n",
         "Arquivo de regras r.csv, linha 4: regra desconhecida \"obrigatoria\""},
        {"a field that is no number", "t\n41,x,obrigatorio,,a\n", "linha 2: campo inválido \"x\""},
        {"a reversed range of fields", "t\n41,22-13,dominio,0,a\n", "linha 2: campo inválido \"22-13\""},
        {"too few columns", "t\n41,3,obrigatorio\n", "linha 2: esperadas 5 colunas"},
        {"digits without a length", "t\n41,3,digitos,,a\n", "linha 2: a regra digitos precisa de um número"},
        {"a domain without codes", "t\n41,7,dominio,,a\n", "linha 2: a regra dominio precisa da lista de códigos"},
        {"a condition without entao", "t\n41,4,se 8=1 cpf,,a\n", "linha 2: condição sem \"entao\""},
        {"no message", "t\n41,4,cpf,,\n", "linha 2: mensagem vazia"},
        {"an argument where none goes", "t\n41,4,cpf,11,a\n", "linha 2: a regra cpf não leva argumento"},
        {"a record of another module", "t\n# comment\n31,4,cpf,,a\n", "linha 3: o registro 31 não é deste módulo"},
        {"a field past the layout", "t\n42,74,obrigatorio,,a\n",
         "linha 2: o registro 42 tem 73 campos; não há campo 74"},
        {"a condition past the layout", "t\n41,4,se 30=1 entao cpf,,a\n", "não há campo 30"},
    };
    const StringGrid table = Table({Line("41", Student()), Line("42", Link())});
    for (const auto& c : cases) {
        try {
            CheckInput input;
            input.table = &table;
            RunCensusCheck(input, shape, ParseCheckRules(c.text, "r.csv"));
            ADD_FAILURE() << c.what;
        } catch (const CheckRulesError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_THROW(ReadCheckRules(folder.File("missing.csv")), CheckRulesError);
}

TEST_F(CensusCheckTest, TheReportIsCsvInUtf8WithAByteOrderMarkAndFieldNames) {
    const StringGrid table = Table({Line("41", Student({{3, ""}, {7, "9"}})), Line("42", Link())});
    const CheckReport report =
        Check(table, "t\n41,3,obrigatorio,,nome vazio\n41,7,dominio,0-6,\"cor, fora da tabela\"\n", nullptr);
    EXPECT_EQ(CheckReportCsv(report),
              "\xEF\xBB\xBFLinha,Registro,Campo,Nome do campo,Valor,Problema\r\n"
              "2,41,3,Nome,,\"nome vazio\"\r\n"
              "2,41,7,Cor/Raça,9,\"cor, fora da tabela\"\r\n");
}

TEST_F(CensusCheckTest, TheInstalledRulesFilesReadAndFitTheirModules) {
    const std::string data = QUIRALTO_DATA_SOURCE_DIR "/";
    const struct {
        CheckModule module;
        std::string_view main, link;
        bool titleRow;
    } modules[] = {
        {CheckModule::Student, kLayoutStudent41, kLayoutStudent42, true},
        {CheckModule::Teacher, kLayoutTeacher31, kLayoutTeacher32, true},
        {CheckModule::Course, kLayoutCourse21, "", true},
        {CheckModule::Laboratory, kLayoutLaboratory11, "", false},
    };
    for (const auto& m : modules) {
        StringGrid main, link;
        LoadLayoutTable(main, data + std::string(m.main), m.titleRow);
        if (!m.link.empty()) LoadLayoutTable(link, data + std::string(m.link));
        const CheckShape moduleShape = ShapeOf(m.module, main, m.link.empty() ? nullptr : &link, m.titleRow);
        const CheckRules rules = ReadCheckRules(data + std::string(RulesFileOf(m.module)));
        EXPECT_FALSE(rules.rules.empty()) << RulesFileOf(m.module);
        StringGrid empty(2, 1, 1, 1);
        CheckInput input;
        input.table = &empty;
        input.institutionCode = "1";
        EXPECT_NO_THROW(RunCensusCheck(input, moduleShape, rules)) << RulesFileOf(m.module);
    }
}

}  // namespace
}  // namespace quiralto::testing
