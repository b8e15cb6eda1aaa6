/*
 * Turns a command line into one generated sample file and an exit status. runSampleTool parses the
 * arguments, prints the help or calls generate, and turns exceptions into a message and status 1.
 * generate builds the places, then the courses that depend on them, and hands both to the writer
 * for the chosen kind.
 */
#include "tools/sample/app.h"

#include <exception>

#include "tools/sample/courses.h"
#include "tools/sample/generators.h"
#include "tools/sample/options.h"
#include "tools/sample/output_file.h"
#include "tools/sample/places.h"

namespace quiralto::sample {

namespace {

// Student, teacher and laboratory files draw their codes from the list the
// `emec` kind writes by default for the same seed, unless a list is given.
CourseList coursesFor(const Options& options, const Places& places) {
    if (options.emecList) return readCourseList(*options.emecList, options.seed);
    // The count option numbers courses only for these two kinds. A student file asked for with a
    // count of 5000 still draws on defaultCourseCount courses.
    const std::size_t count =
        options.kind == Kind::Course || options.kind == Kind::EmecList ? options.count : defaultCourseCount;
    return generateCourses(options.seed, options.censusYear, count, places);
}

void generate(const Options& options) {
    const Places places(options.seed);
    const CourseList courses = coursesFor(options, places);
    const Institution institution{options, places, courses};
    OutputFile out(options.output, options.encoding);
    switch (options.kind) {
        case Kind::Student: writeStudentFile(out, institution); break;
        case Kind::Teacher: writeTeacherFile(out, institution); break;
        case Kind::Course: writeCourseFile(out, institution); break;
        case Kind::Laboratory: writeLaboratoryFile(out, institution); break;
        case Kind::EmecList: writeCourseList(out, courses); break;
    }
    // Reached only when the writer returned normally; an exception leaves the output uncommitted.
    out.commit();
}

}  // namespace

int runSampleTool(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
    try {
        const auto parsed = parseCommandLine(arguments);
        if (parsed.helpRequested) {
            output << helpText();
            return 0;
        }
        generate(parsed.options);
        return 0;
    } catch (const SampleError& error) {
        errors << "quiralto-sample: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler must stay above the general one to
        // be reached.
        errors << "quiralto-sample: memória insuficiente\n";
    } catch (const std::exception& error) {
        errors << "quiralto-sample: erro interno: " << error.what() << '\n';
    }
    return 1;
}

}  // namespace quiralto::sample
