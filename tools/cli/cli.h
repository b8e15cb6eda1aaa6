// quiralto-cli: the command-line companion for IT staff who script the
// yearly work. Each command opens files exactly as the programs do.
#pragma once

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
// The RecordTable Pelmora holds after opening the student file at `path`:
// a file of the previous layout adjusted.
StringGrid OpenStudentTable(const std::string& path, bool federal);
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
int LabCount(Arguments args);
extern const char* const kLabCountHelp;
int Vacancies(Arguments args);
extern const char* const kVacanciesHelp;

}  // namespace quiralto::cli
