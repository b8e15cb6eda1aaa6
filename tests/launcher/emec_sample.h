// The institution's course table as the e-MEC page gives it when copied from
// its header line to the end: each course row followed by its CPC and ENADE
// lines, a course with dashes for grades, one at a distance, and places that
// the campus table renames.
#pragma once

#include <string_view>

#include "launcher/campus_table.h"

namespace quiralto::launcher::testing {

inline constexpr std::string_view kCopiedEmecPage =
    "Código\tGrau\tModalidade\tCurso\tEndereço de Funcionamento\tSituação\tInício\tIndicadores\r\n"
    "1001\tBacharelado\tPresencial\tADMINISTRAÇÃO\tRua das Flores, 100 - Centro\tEm atividade\t01/03/2001\tCC: 4 (2018)\r\n"
    "CPC: 3 (2019)\r\n"
    "ENADE: 4 (2019)\r\n"
    "1002\tLicenciatura\tEducação A Distância\tPEDAGOGIA\tPolo Fazenda Escola - Zona Rural\tEm atividade\t02/08/2015\tCC: -\r\n"
    "CPC: -\r\n"
    "ENADE: -\r\n"
    "\t\t\t\r\n"
    "1003\tBacharelado\tPresencial\tDIREITO, NOTURNO\tFazenda Experimental\tEm atividade\t10/02/2010\tCC: 5 (2017)\tx\ty\tz\tcortado\r\n"
    "CPC: 4 (2021)\r\n"
    "ENADE: 5 (2021)\r\n";

inline const CampusTable kCampi{{
    {"Rua das Flores", "Campus Centro"},
    {"Fazenda", "Campus Rural"},
    {"Fazenda Escola", "Campus Agrárias"},
}};

}  // namespace quiralto::launcher::testing
