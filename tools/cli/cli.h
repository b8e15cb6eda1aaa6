// quiralto-cli: the command-line companion for IT staff who script the
// yearly work. Each command opens files exactly as the programs do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
