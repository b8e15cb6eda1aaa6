// quiralto-cli: the command-line companion for IT staff who script the
// yearly work. Each command opens files exactly as the programs do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "common/string_grid.h"

namespace quiralto::cli {

// Thrown for a bad command line or a failed step; the message is printed on one line.
struct CliError {
    std::string message;
};

// Options and operands after the command name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}
    // The value of --name VALUE, removed from the arguments.
    std::string TakeOption(const std::string& name, const std::string& fallback = {});
    bool TakeFlag(const std::string& name);
    // What is left: the operands. Fails on an unknown option.
    std::vector<std::string> Operands(std::size_t count);
    // Between `least` and `most` operands.
    std::vector<std::string> Operands(std::size_t least, std::size_t most);

private:
    std::vector<std::string> args_;
};

// Checked before a command reads anything: every input (empty names, of
// options not given, are skipped) must be a file, not a folder, a pipe or a
// device, which could be read only once or never end; no output may be an
// input, by any name (the same file on the same disk), nor another output.
// A file that is not there is left to its reader, which says so.
void CheckFiles(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs);

// What a command writes, put in place only when all of it is ready: each
// file is written whole to its temporary while the command works, and
// Commit() puts them in place one after the other, in the order they were
// opened, the first ones being the secondary files. When a later one cannot
// be put in place, those before it get their old content back; a command
// stopped by an error or killed before Commit() changes nothing.
class OutputFiles {
public:
    OutputFiles();
    ~OutputFiles();
    AtomicFileWriter& Open(const std::string& path);
    void Commit();

private:
    struct Pending;
    std::vector<std::unique_ptr<Pending>> files_;
};

// Everything the command prints reaches the terminal as text: control
// characters other than tab, line feed and CR LF line ends, which could move
// the cursor, clear the screen or retitle the window, come out as "?".
void PrintOnlyPrintable();

// The table a program holds after opening the migration file at `path`,
// whose first record must be the module's header (`headerType`: "40", "30",
// "20" or "10"); `widest` (may be null) gets the field count of its widest
// record and `institution` (may be null) the IES code of its header. How
// stray quotes were read is said on stderr.
StringGrid OpenTable(const std::string& path, std::string_view headerType, int* widest = nullptr,
                     std::string* institution = nullptr);
// The error of a file whose first record is not the module's header.
CliError NotOfModule(const std::string& path, std::string_view first, std::string_view headerType);
// The RecordTable Pelmora holds after opening the student file at `path`:
// a file of the previous layout adjusted.
StringGrid OpenStudentTable(const std::string& path, bool federal);
// Runs a command's work; a FileError (a message for the officer, its lines
// joined) becomes the command's one-line error.
int WithFileErrors(const std::function<int()>& work);
// Fields of a record type: the data rows of its layout file in `folder`.
int LayoutFields(const std::string& folder, std::string_view file);

int RoundTrip(Arguments args);
extern const char* const kRoundTripHelp;
int Summary(Arguments args);
extern const char* const kSummaryHelp;
int CourseCounts(Arguments args);
extern const char* const kCourseCountsHelp;
int Sort(Arguments args);
extern const char* const kSortHelp;
int Cpc(Arguments args);
extern const char* const kCpcHelp;
int StaffCheck(Arguments args);
extern const char* const kStaffCheckHelp;
int Extract(Arguments args);
extern const char* const kExtractHelp;
int GroupUpdate(Arguments args);
extern const char* const kGroupUpdateHelp;
int LabCount(Arguments args);
extern const char* const kLabCountHelp;
int Vacancies(Arguments args);
extern const char* const kVacanciesHelp;
int Check(Arguments args);
extern const char* const kCheckHelp;

}  // namespace quiralto::cli
