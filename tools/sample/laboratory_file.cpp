// Laboratory file: header 10, then per laboratory a record 11 followed by
// one record 12 for each course that uses it.
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "tools/sample/generators.h"
#include "tools/sample/record.h"

namespace quiralto::sample {

namespace {

// The counts include the last field set below: 20 in a laboratory record, 2 in a link.
constexpr int laboratoryFields = 20;
constexpr int linkFields = 2;

constexpr std::array<std::string_view, 40> subjects{"QUÍMICA ANALÍTICA",
                                                    "QUÍMICA ORGÂNICA",
                                                    "FÍSICA EXPERIMENTAL",
                                                    "BIOLOGIA CELULAR",
                                                    "MICROBIOLOGIA",
                                                    "ANATOMIA HUMANA",
                                                    "HISTOLOGIA",
                                                    "INFORMÁTICA",
                                                    "REDES DE COMPUTADORES",
                                                    "ELETRÔNICA",
                                                    "MÁQUINAS ELÉTRICAS",
                                                    "HIDRÁULICA",
                                                    "MATERIAIS DE CONSTRUÇÃO",
                                                    "SOLOS",
                                                    "TOPOGRAFIA",
                                                    "ZOOLOGIA",
                                                    "BOTÂNICA",
                                                    "GENÉTICA",
                                                    "BIOQUÍMICA",
                                                    "FARMACOLOGIA",
                                                    "NUTRIÇÃO E DIETÉTICA",
                                                    "TÉCNICA DIETÉTICA",
                                                    "ENFERMAGEM",
                                                    "FISIOTERAPIA",
                                                    "PSICOLOGIA EXPERIMENTAL",
                                                    "MATEMÁTICA APLICADA",
                                                    "LÍNGUAS",
                                                    "MÚSICA",
                                                    "ARTES VISUAIS",
                                                    "GEOPROCESSAMENTO",
                                                    "CARTOGRAFIA",
                                                    "ECOLOGIA",
                                                    "METROLOGIA",
                                                    "USINAGEM",
                                                    "SOLDAGEM",
                                                    "MECÂNICA DOS FLUIDOS",
                                                    "TERMODINÂMICA",
                                                    "ROBÓTICA",
                                                    "GASTRONOMIA",
                                                    "JORNALISMO"};

// Takes away the largest value that still fits, so the table must run from high to low, with 40, 9
// and 4 as symbols of their own. 47 becomes XL, V, I, I, that is XLVII. Zero gives empty text, and
// there is no symbol for 90 or more beyond repeated tens.
std::string roman(unsigned number) {
    static constexpr std::array<std::pair<unsigned, std::string_view>, 7> symbols{
        {{50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    std::string text;
    for (const auto& [value, symbol] : symbols)
        for (; number >= value; number -= value) text += symbol;
    return text;
}

// Holds what lasts for one file: the course picker, the random sequence, the names used so far and
// a record that is filled anew for each line. Names, fields and links draw from the same sequence,
// so the order of the calls decides what a seed produces.
class LaboratoryFileWriter {
public:
    LaboratoryFileWriter(OutputFile& out, const Institution& institution)
        : out_(out),
          options_(institution.options),
          places_(institution.places),
          courses_(institution.courses, CoursePicker::Modality::PresentialOnly),
          random_(options_.seed, Stream::Laboratories) {}

    // A link record sets just a course code and names no laboratory, so it has to follow its
    // laboratory directly. The header is written even when the count is 0.
    void write() {
        out_.writeLine("10|" + options_.institution);
        for (std::size_t i = 0; i < options_.count; ++i) {
            writeLaboratory();
            writeLinks();
            // --faults: the first laboratory without a name, with internet access "2" and a course twice.
            if (options_.faults && i == 0) {
                record_.start("11", laboratoryFields);
                record_.set(9, "2");
                record_.writeTo(out_);
                record_.start("12", linkFields);
                record_.set(2, courses_.pick(random_).code);
                record_.writeTo(out_);
                // Written again without a new start, which makes the repeated course.
                record_.writeTo(out_);
            }
        }
    }

private:
    // Repeated names get a number, as institutions do with their second
    // and third laboratory of a subject.
    std::string laboratoryName() {
        const auto prefix = choose<std::string_view>(
            random_, {{"LABORATÓRIO DE ", 80}, {"LABORATÓRIO DE ENSINO DE ", 12}, {"LABORATÓRIO DE PESQUISA EM ", 8}});
        std::string name = std::string(prefix) + std::string(random_.pick(subjects));
        // Counts the name before a number is added. Three prefixes and 40 subjects make 120 names,
        // so a file of 1000 laboratories must repeat some: the second gets " II", the third "
        // III".
        const unsigned seen = ++timesNamed_[name];
        if (seen > 1) {
            name += ' ';
            // From 90 on plain digits are used, because roman has no XC and would write LXXXX.
            name += seen < 90 ? roman(seen) : std::to_string(seen);
        }
        return name;
    }

    void writeLaboratory() {
        record_.start("11", laboratoryFields);
        const auto name = laboratoryName();
        record_.set(2, name);
        record_.set(3, choose<std::string_view>(random_, {{"", 20}, {"0", 50}, {"1", 30}}));
        // Fourteen yes-or-no fields, drawn independently of one another.
        for (int field = 4; field <= 17; ++field) record_.setFlag(field, random_.percent(40));
        const auto campuses = places_.campusTowns();
        // Campus towns are equally likely here, unlike courses, which are drawn by seats.
        record_.set(18, campuses[random_.below(static_cast<std::uint32_t>(campuses.size()))].ibgeCode);
        record_.setFlag(19, random_.percent(50));
        record_.setFlag(20, random_.percent(20));
        record_.writeTo(out_);
    }

    void writeLinks() {
        // A laboratory may have no links at all, and five is the most it can ask for.
        const auto wanted =
            static_cast<std::size_t>(choose<int>(random_, {{0, 10}, {1, 30}, {2, 25}, {3, 15}, {4, 12}, {5, 8}}));
        // Returns different courses, so a course repeated under one laboratory comes only from the
        // planted faults. It may also return fewer than wanted: with a single candidate and five
        // wanted, ten draws still give one link.
        for (const Course* course : courses_.pickDistinct(random_, wanted)) {
            record_.start("12", linkFields);
            record_.set(2, course->code);
            record_.writeTo(out_);
        }
    }

    OutputFile& out_;
    // Must stay declared before random_, which takes its seed from here; members are initialised
    // in order of declaration.
    const Options& options_;
    const Places& places_;
    // Points into the institution's course list, which must outlive the writer. Distance courses
    // are left out unless there is nothing else to pick.
    CoursePicker courses_;
    Random random_;
    // How often each name came up, keyed by the name without its number.
    std::unordered_map<std::string, unsigned> timesNamed_;
    Record record_;
};

}  // namespace

void writeLaboratoryFile(OutputFile& out, const Institution& institution) {
    // A new writer for each call starts again from the seed and with no names counted, so equal
    // input gives equal laboratories.
    LaboratoryFileWriter(out, institution).write();
}

}  // namespace quiralto::sample
