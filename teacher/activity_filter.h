// The "Exercício" tab's lists: teachers by their situation and activity
// flags, and teachers declared as teaching undergraduates without a course
// link.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::teacher {

// 0 for an empty text or "0"; otherwise the text as a whole number, 0 when it is not one.
int IntOrZero(std::string_view text);
// A box that holds no whole number (an empty one included) accepts every
// value; otherwise only its number.
bool FilterAccepts(int value, std::string_view boxText);

// The first of the eight filter boxes' fields (30 to 37, in box order).
inline constexpr int kFirstFilterField = 30;
inline constexpr int kFilterBoxes = 8;
inline constexpr int kTeachingBoxes = 5;  // fields 30 to 34; then 35 to 37 projects and management

struct ActivityFilter {
    bool inExercise = true;      // first item of the situation choice; otherwise "not in exercise"
    bool ignoreTeaching = true;  // the teaching boxes take no part
    bool ignoreProjects = true;  // the research, extension and management boxes take no part
    std::array<std::string, kFilterBoxes> boxes;
};

// A listed teacher: name and CPF as the record holds them.
struct ListedTeacher {
    std::string name;
    std::string cpf;
};

// In exercise: the teachers whose situation (field 24) reads 1 and whose
// flags every box taking part accepts. Not in exercise: the teachers whose
// field 24 is not "1", whatever the boxes hold. Sorted by name, without case.
std::vector<ListedTeacher> FilterTeachers(const StringGrid& table, const ActivityFilter& filter);

// Teachers with on-site or distance undergraduate teaching (field 31 or 32
// "1") and no link record right after them, in table order.
std::vector<ListedTeacher> TeachingWithoutLink(const StringGrid& table);

// The result grid: titles "Ord", "Nome", "CPF" and one numbered row per teacher.
void ShowListedTeachers(StringGrid& result, const std::vector<ListedTeacher>& teachers);

}  // namespace quiralto::teacher
