// The staff data and INEP's list: CPFs and dates as the export writes them,
// the column titles, the 60-day processing and the look-ups by CPF and name.
#include <gtest/gtest.h>

#include "common/day_dates.h"
#include "common/file_io.h"
#include "teacher/staff_data.h"
#include "tests/support/temp_folder.h"

namespace quiralto::teacher::testing {
namespace {

using quiralto::testing::TempFolder;

// Decides how two-digit years are read: with 2025, 24 becomes 2024 and 80 becomes 1980, so
// changing it can move the days the parsing cases expect.
constexpr int kYear = 2025;

// A staff table in the export's default column places.
//   0 MATRICULA, 1 NOME COMPLETO, 2 CPF, 9 SIGLA, 10 ADMISSAO, 11 RESCISAO, 17 USUARIO E-MAIL
struct StaffRow {
    std::string registration, name, cpf, department, admission, termination, user;
};
// Row 0 holds the titles, so `rows[i]` lands on grid row i + 1; expected messages and SetCell
// calls that name a row count on that.
StringGrid Staff(const std::vector<StaffRow>& rows) {
    StringGrid g(18, 1, 0, 1);
    g.SetRowCells(0, std::vector<std::string>{"MATRICULA", "NOME COMPLETO", "CPF", "", "", "", "", "", "", "SIGLA",
                                              "ADMISSAO", "RESCISAO", "", "", "", "", "", "USUARIO E-MAIL"});
    for (const StaffRow& s : rows) {
        std::vector<std::string> cells(18);
        cells[0] = s.registration;
        cells[1] = s.name;
        cells[2] = s.cpf;
        cells[9] = s.department;
        cells[10] = s.admission;
        cells[11] = s.termination;
        cells[17] = s.user;
        g.AppendRow(cells);
    }
    return g;
}

// An INEP list with the CPFs in column 4, as loading leaves it.
StringGrid List(const std::vector<std::string>& cpfs) {
    StringGrid g(11, 1, 0, 1);
    g.SetRowCells(0, std::vector<std::string>{"CD", "IES", "ID_IES", "Nome", "CPF", "Admissao", "Rescisao",
                                              "Afastamento", "Usuario", "TAG", "Depart."});
    // Five of the eleven cells are given, the CPF fifth so that it falls in column 4. Columns 5 to
    // 10 are left for ProcessInepList to fill.
    for (const std::string& cpf : cpfs) g.AppendRow({"31", "", "", "X", cpf});
    return g;
}

// Day 0 is 30/12/1899 and the count follows the real calendar, in which 1900 has no 29 February:
// 31 January is day 32, so day 60 is 28 February. On the reading side outer blanks and one-digit
// days pass, while an impossible date, another order or a bare day number gives no value.
TEST(DayDates, ReadDayMonthYearAndWriteDayNumbers) {
    EXPECT_EQ(FormatDayMonthYear(45000), "15/03/2023");
    EXPECT_EQ(FormatDayMonthYear(0), "30/12/1899");
    EXPECT_EQ(FormatDayMonthYear(1), "31/12/1899");
    EXPECT_EQ(FormatDayMonthYear(60), "28/02/1900");
    const struct {
        const char* text;
        std::optional<int> day;
    } cases[] = {
        {"15/03/2023", 45000},
        {" 1/1/1900 ", DayNumber(1900, 1, 1)},
        {"29/02/2024", DayNumber(2024, 2, 29)},
        {"29/02/2023", std::nullopt},
        {"15/03/24", DayNumber(2024, 3, 15)},
        {"15/03/80", DayNumber(1980, 3, 15)},
        {"2024-03-15", std::nullopt},
        {"", std::nullopt},
        {"Nulo", std::nullopt},
        {"31/13/2024", std::nullopt},
        {"45000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDayMonthYear(c.text, kYear), c.day) << c.text;
    // The short form drops the century, a date already in day-month order comes back unchanged,
    // and an incomplete one throws.
    EXPECT_EQ(DateYmdToDmy("2024-03-15"), "15/03/24");
    EXPECT_EQ(DateYmdToDmy("15/03/2024"), "15/03/2024");
    EXPECT_THROW(DateYmdToDmy("2024-03"), StaffDataError);
}

// With CPF2 as the fourth title, the column removed is index 2 of the file, the one holding 999,
// and CPF2 takes its place. The rest shifts one to the left: SIGLA from 10 to 9, ADMISSAO from 11
// to 10, RESCISAO from 12 to 11.
TEST(LoadStaffFile, DropsTheSecondCpfColumnTurnsDayNumbersIntoDatesAndNormalisesCpfs) {
    TempFolder home;
    const std::string path = home.Write("tarvina.csv",
                                        "MATRICULA,NOME COMPLETO,CPF,CPF2,x,x,x,x,x,x,SIGLA,ADMISSAO,RESCISAO\r\n"
                                        "1,ANA,999,123.456.789-1,,,,,,,DEP,45000,Nulo\r\n"
                                        "2,BIA,999,1234567,,,,,,,DEP,\"45001\",45100\r\n");
    const StringGrid staff = LoadStaffFile(path, kYear);
    EXPECT_EQ(staff.CellText(2, 0), "CPF2");
    // With a dash, the check digits are filled on their own, so 123456789 and 1 give 123456789 and
    // 01. Without one, the seven digits get four zeros in front.
    EXPECT_EQ(staff.RowStrings(1)[2], "12345678901");
    EXPECT_EQ(staff.RowStrings(2)[2], "00001234567");
    // Day numbers become dates, quoted or not: 45100 is 100 days after 15/03/2023, thus
    // 23/06/2023. Text such as Nulo is left alone.
    EXPECT_EQ(staff.CellText(10, 1), "15/03/2023");
    EXPECT_EQ(staff.CellText(11, 1), "Nulo");
    EXPECT_EQ(staff.CellText(10, 2), "16/03/2023");
    EXPECT_EQ(staff.CellText(11, 2), "23/06/2023");
}

TEST(LoadStaffFile, RefusesWhatCannotBeStaffData) {
    TempFolder home;
    const struct {
        const char* what;
        // Held as std::string because one case contains a NUL byte, at which a plain literal would
        // be cut. That case passes its length, 37: 29 bytes of title line and 8 of data line.
        std::string bytes;
        const char* message;
    } cases[] = {
        {"titles only", "MATRICULA,NOME COMPLETO,CPF\r\n", "não contém dados de docentes"},
        {"no text", std::string("MATRICULA,NOME COMPLETO,CPF\r\n1,JO\0\x01\r\n", 37),
         "bad.csv não foi lido: não é um arquivo de texto (a linha 2"},
        {"a line far longer than any export's", "MATRICULA,NOME COMPLETO,CPF\r\n" + std::string(2 << 20, 'x'),
         "bad.csv não foi lido: a linha 2 passa de 1 MB"},
    };
    for (const auto& c : cases) {
        const std::string path = home.Write("bad.csv", c.bytes);
        try {
            LoadStaffFile(path, kYear);
            ADD_FAILURE() << c.what;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_THROW(LoadStaffFile(home.File("missing.csv"), kYear), FileError);
}

// A semicolon list keeps its own first five titles and gets the fixed six after them; values past
// the CPF stay in place, so x falls under Admissao.
TEST(LoadInepList, ASemicolonListOrTheInstitutionsOwnExport) {
    TempFolder home;
    StringGrid list = LoadInepList(home.Write("inep.csv", "A;B;C;D;CPF\r\n1;2;3;ANA;11111111111;x;y\r\n"), "1234");
    EXPECT_EQ(list.ColCount(), 11);
    EXPECT_EQ(list.RowStrings(0), (std::vector<std::string>{"A", "B", "C", "D", "CPF", "Admissao", "Rescisao",
                                                            "Afastamento", "Usuario", "TAG", "Depart."}));
    EXPECT_EQ(list.CellText(4, 1), "11111111111");
    EXPECT_EQ(list.CellText(5, 1), "x");

    // Only the 31 records become rows, so these four records give two rows below the titles. An
    // empty cell goes in after the record type, which moves the name to column 3 and the CPF to
    // column 4, as in a list.
    list = LoadInepList(home.Write("export.txt", "30|1234\r\n31|77|ANA|22222222222|e|f\r\n32|100\r\n31|78|BIA|333\r\n"),
                        "1234");
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.RowStrings(0)[0], "CD");
    EXPECT_EQ(list.RowStrings(1),
              (std::vector<std::string>{"31", "", "77", "ANA", "22222222222", "e", "f", "", "", "", ""}));
    EXPECT_EQ(list.CellText(3, 2), "BIA");

    // Another institution's export is read as a semicolon list: one column, no CPF.
    EXPECT_THROW(LoadInepList(home.Write("other.txt", "30|9999\r\n31|77|ANA|22222222222\r\n"), "1234"), FileError);
}

// What the officer is given as it is: a Windows-1252 list or export, the
// institution's own Latin-1 teacher file, CPFs with dots and a dash.
TEST(LoadInepList, ReadsEveryEncodingAndCpfsWrittenWithDotsAndADash) {
    TempFolder home;
    // The byte C3 is Ã in both Latin-1 and Windows-1252, and followed by the letter O it is not
    // valid UTF-8, so the name comes out right only if the bytes are converted. Every case is
    // saved as lista.csv: the export is recognised by its content, not by its file name.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> firstRow;  // columns 3 and 4
    } cases[] = {
        {"a Windows-1252 list", "A;B;C;D;CPF\r\n1;2;3;JO\xC3O;111.111.111-11\r\n", {"JOÃO", "11111111111"}},
        {"the institution's Latin-1 export",
         "30|1234\r\n31|77|JO\xC3O|222.222.222-22\r\n32|100\r\n",
         {"JOÃO", "22222222222"}},
        {"a CPF that lost a leading zero and a check digit's",
         "A;B;C;D;CPF\r\n1;2;3;ANA;12.345.678-1\r\n",
         {"ANA", "01234567801"}},
        {"a name with a dash and a CPF as it is",
         "A;B;C;D;CPF\r\n1;2;3;ANA-MARIA;33333333333\r\n",
         {"ANA-MARIA", "33333333333"}},
    };
    for (const auto& c : cases) {
        const StringGrid list = LoadInepList(home.Write("lista.csv", c.bytes), "1234");
        ASSERT_GE(list.RowCount(), 2) << c.what;
        EXPECT_EQ((std::vector<std::string>{list.CellText(3, 1), list.CellText(4, 1)}), c.firstRow) << c.what;
    }
}

// The fourth title is not CPF2 here, so no column is removed and SIGLA is at 9 already.
TEST(LoadStaffFile, ReadsAWindows1252ExportAsText) {
    TempFolder home;
    const StringGrid staff =
        LoadStaffFile(home.Write("tarvina.csv",
                                 "MATRICULA,NOME COMPLETO,CPF,a,b,c,d,e,f,SIGLA,ADMISS\xC3O\r\n"
                                 "M1,JO\xC3O,123.456.789-01,,,,,,,INFORMA\xC7\xC3O,01/01/2010\r\n"),
                      kYear);
    EXPECT_EQ(staff.RowStrings(1)[1], "JOÃO");
    EXPECT_EQ(staff.CellText(9, 1), "INFORMAÇÃO");
    EXPECT_EQ(staff.CellText(2, 1), "12345678901");
}

// Both limits lie 60 days inside the year: 14/05/2024 plus 60 days and 10/02/2025 minus 60 days.
// ANA's termination on 01/07/2024 falls before the early one and earns an X; BIA's admission on
// 12/12/2024 is the late limit itself and earns one too, so that limit is inclusive.
TEST(ProcessInepList, FindsEachPersonsConsecutiveRowsAndMarksShortWork) {
    // Academic year 14/05/2024 to 10/02/2025: early 13/07/2024, late 12/12/2024.
    const StringGrid staff = Staff({
        {"M0", "ZÉ", "55555555555", "D0", "01/01/2010", "", ""},
        // Three contracts of one person in a row: the first always counts, the later ones only
        // when admitted before the late limit; the last such one gives the data.
        {"M1", "ANA", "11111111111", "DA1", "01/02/2015", "Nulo", ""},
        {"M2", "ANA", "11111111111", "DA2", "01/03/2020", "01/07/2024", "ana@ies"},
        {"M3", "ANA", "11111111111", "DA3", "20/12/2024", "", "ana2@ies"},
        {"M4", "BIA", "22222222222", "DB", "12/12/2024", "", ""},
        {"M5", "CAIO", "33333333333", "DC", "01/01/2000", "Nulo", ""},
        {"M6", "ANA OTHER", "11111111111", "DX", "01/01/2001", "", ""},  // not consecutive: never read
    });
    // The order need not be that of the staff table. The second CPF has ten digits and the last
    // has blanks around it; both must still find their staff row and end up with its full CPF.
    StringGrid list = List({"11111111111", "2222222222", "33333333333", "99999999999", " 55555555555 "});
    // CAIO's staff row has no user, and an empty value must not overwrite one already in the list.
    list.SetCell(8, 3, "kept@ies");
    std::vector<int> progress;
    const ProcessOutcome out =
        ProcessInepList(list, staff, "14/05/2024", "10/02/2025", kYear, [&](int row) { progress.push_back(row); });
    EXPECT_EQ(out.error, "");
    // ANA's tag of 2 counts M1 and M2; M3, admitted after the late limit, is neither counted nor
    // used for her data.
    const struct {
        int row;
        std::vector<std::string> cells;  // columns 2, 4 to 10
    } rows[] = {
        {1, {"M2", "11111111111", "01/03/2020", "01/07/2024", "X", "ana@ies", "2", "DA2"}},
        {2, {"M4", "22222222222", "12/12/2024", "", "X", "", "1", "DB"}},  // a CPF without its leading digit
        {3, {"M5", "33333333333", "01/01/2000", "", "", "kept@ies", "1", "DC"}},
        {4, {"", "99999999999", "", "", "", "", "", ""}},
        {5, {"M0", "55555555555", "01/01/2010", "", "", "", "1", "D0"}},
    };
    for (const auto& r : rows) {
        std::vector<std::string> cells{list.CellText(2, r.row)};
        for (int c = 4; c <= 10; ++c) cells.push_back(list.CellText(c, r.row));
        EXPECT_EQ(cells, r.cells) << "row " << r.row;
    }
    EXPECT_EQ(out.termCount, 1);
    EXPECT_EQ(out.admCount, 1);
    EXPECT_EQ(out.notFound, "99999999999\r\n");
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));  // a CPF not found is done too
    EXPECT_EQ(ProcessMessages(out),
              (std::vector<std::string>{"Número de docentes com atuação inferior a 60 dias no ano letivo (Recisão): 1\r"
                                        "Número de docentes com atuação inferior a 60 dias no ano letivo (Admissão): 1",
                                        "CPFs não encontrados: \r\n99999999999\r\n"}));

    // Two different threes: the call returns the rows it removed, those of CAIO, the CPF not found
    // and ZÉ, while the grid keeps the titles and the two rows marked X.
    EXPECT_EQ(KeepShortWork(list), 3);
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.CellText(2, 2), "M4");
}

// The first CPF matches staff row 1 and its search ends at row 2, so it is done. The second is in
// no row, so its search runs down to row 3 and fails on "ontem". BIA, third in the list, is then
// never looked up although her own row is valid.
TEST(ProcessInepList, ABadDateStopsTheRunWhereTheRowByRowWalkWouldMeetIt) {
    const StringGrid staff = Staff({
        {"M1", "ANA", "11111111111", "D", "01/01/2010", "", ""},
        {"M2", "BIA", "22222222222", "D", "01/01/2011", "", ""},
        {"M3", "CAIO", "33333333333", "D", "ontem", "", ""},
    });
    StringGrid list = List({"11111111111", "44444444444", "22222222222"});
    const ProcessOutcome out = ProcessInepList(list, staff, "14/05/2024", "10/02/2025", kYear);
    EXPECT_EQ(out.error,
              "Erro neste processamento!\rData de admissão inválida na linha 3 dos dados da Tarvina: \"ontem\".");
    EXPECT_EQ(list.CellText(2, 1), "M1");  // done before the failure
    EXPECT_EQ(list.CellText(2, 3), "");    // never reached
    // 31 February does not exist, so the run ends on the year's own limits, before it gets to
    // "ontem".
    EXPECT_EQ(ProcessInepList(list, staff, "31/02/2024", "10/02/2025", kYear).error,
              "Erro neste processamento!\rData do ano letivo inválida: 31/02/2024.");
}

TEST(StaffLookups, RaceDatesAndDepartmentsFromTheRightRow) {
    StringGrid staff = Staff({
        {"M1", "ANA", "11111111111", "DEP-OLD", "01/01/2005", "", ""},
        {"M2", "ANA", "111.111.111-11", "Nulo", "01/01/2010", "", ""},
        {"M3", "BIA", "22222222222", "DB1", "01/01/2015", "", ""},
        {"M4", "BIA", "22222222222", "DB2", "01/01/2015", " 01/02/2020 ", ""},
        {"M5", "CAIO", "33333333333", "Nulo", "01/01/2015", "", ""},
    });
    staff.SetColCount(22);
    staff.SetCell(18, 0, "LT_RACA");
    staff.SetCell(18, 1, "PARDA");
    staff.SetCell(18, 2, "ROSA");
    staff.SetCell(18, 4, " BRANCA ");
    const StaffColumns columns = MapStaffColumns(staff);
    EXPECT_EQ(columns.race, 18);
    // Answers are asked for by position in this list, not by CPF: key 1 is BIA. ANA's second row
    // has a CPF with dots and still counts as hers. The last two keys match nobody and give empty
    // answers.
    const StaffByCpf lookup(staff, columns, {"11111111111", "22222222222", "33333333333", "4", ""}, kYear);
    // The lowest row of the person that states a race decides it.
    const struct {
        std::size_t key;
        const char* race;
    } races[] = {{0, "3"}, {1, "1"}, {2, ""}, {3, ""}, {4, ""}};
    // ANA's lower row says ROSA, which is no known race and so does not count, leaving PARDA above
    // it to give 3. BIA's only value is BRANCA, with blanks around it, giving 1.
    for (const auto& r : races) EXPECT_EQ(lookup.Race(r.key), r.race) << "key " << r.key;

    // Bottom-up, a row whose department is "Nulo" is kept unless a row above was admitted later.
    const StaffDates ana = lookup.Dates(0);
    EXPECT_EQ(ana.department, "Nulo");
    EXPECT_EQ(ana.admission, "01/01/2010");
    const StaffDates bia = lookup.Dates(1);
    EXPECT_EQ(bia.department, "DB2");  // equal dates: the row nearer the end
    EXPECT_EQ(bia.termination, "01/02/2020");
    EXPECT_EQ(lookup.Dates(4).department, "");

    // By name, "Nulo" is no department: ANA's is that of her earlier contract.
    EXPECT_EQ(StaffDepartmentsByName(staff, columns, {"ANA", " BIA ", "CAIO", "DAVI"}, kYear),
              (std::vector<std::string>{"DEP-OLD", "DB2", "", ""}));
    staff.SetCell(9, 2, "DEP-NEW");
    EXPECT_EQ(StaffDepartmentsByName(staff, columns, {"ANA"}, kYear), std::vector<std::string>{"DEP-NEW"});
    staff.SetCell(10, 2, "x");  // the latest admission unreadable: the other row counts
    EXPECT_EQ(StaffDepartmentsByName(staff, columns, {"ANA"}, kYear), std::vector<std::string>{"DEP-OLD"});
}

// When two titles match, the later column is taken, so admission is 1 and CPF is 5. This grid has
// only columns 0 to 8, so the default 9 for the department points past its end: a mapped index
// does not prove that the column exists.
TEST(MapStaffColumns, FindsTitlesWithoutAccentsOrCaseAndTheLaterOfTwo) {
    StringGrid staff(9, 1, 0, 1);
    staff.SetRowCells(0, std::vector<std::string>{" admissao ", "ADMISSÃO", "Nm_Funcionario_Comp", "TIPO_AFASTAMENTO",
                                                  "CPF", "CPF", "Usuário e-mail", "Rescisão", "Matrícula"});
    const StaffColumns columns = MapStaffColumns(staff);
    EXPECT_EQ(columns.admission, 1);
    EXPECT_EQ(columns.name, 2);
    EXPECT_EQ(columns.leaveType, 3);
    EXPECT_EQ(columns.cpf, 5);
    EXPECT_EQ(columns.user, 6);
    EXPECT_EQ(columns.termination, 7);
    EXPECT_EQ(columns.registration, 8);
    EXPECT_EQ(columns.department, 9);  // missing: its default place
    EXPECT_FALSE(columns.raceTitled);
    staff.SetCell(0, 0, "Admissão");  // the accent goes before the upper case
    staff.SetCell(1, 0, "x");
    EXPECT_EQ(MapStaffColumns(staff).admission, 0);
}

}  // namespace
}  // namespace quiralto::teacher::testing
