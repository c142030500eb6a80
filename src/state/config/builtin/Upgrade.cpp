/*
 * Builds the columns of the upgrade card table at compile time from one table written card by
 * card. Each line of kTable joins a card's plain values with a gem list and an experience list
 * that cards can share. The definitions at the end cut that table into one array for each member
 * of Row, so a card's values stand at the same index in every column. The place of a line in
 * kTable therefore identifies the card, and the number of lines has to agree with kRows.
 */
#include "state/config/builtin/Upgrade.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

// Each cost list has ten numbers, and the count is part of its deduced type, so a longer or
// shorter list no longer fits Row::costNum. Cards can share a list: rows 3 and 4 both use kCost4.
constexpr Array kCost1{15, 40, 65, 90, 115, 150, 200, 400, 600, 800};
constexpr Array kCost2{10, 20, 40, 75, 90, 120, 150, 200, 350, 500};
constexpr Array kCost3{5, 10, 20, 35, 50, 70, 100, 150, 200, 300};
constexpr Array kCost4{10, 15, 20, 30, 45, 60, 80, 100, 150, 200};
constexpr Array kCost5{10, 20, 50, 90, 140, 200, 300, 400, 550, 800};
constexpr Array kCost6{10, 25, 40, 60, 80, 100, 150, 200, 280, 360};
constexpr Array kCost7{10, 20, 30, 50, 70, 90, 110, 130, 150, 180};
// From here to kCost16 each list is dearer than the one before it at every step; the first step
// costs 5, then 6, then 7. Rows 8 to 16 take these lists in turn.
constexpr Array kCost8{5, 10, 20, 40, 80, 150, 180, 220, 260, 300};
constexpr Array kCost9{6, 12, 25, 45, 85, 155, 185, 230, 280, 320};
constexpr Array kCost10{7, 14, 28, 50, 90, 170, 195, 240, 290, 350};
constexpr Array kCost11{8, 16, 30, 55, 100, 200, 250, 300, 350, 400};
constexpr Array kCost12{9, 18, 35, 60, 120, 240, 280, 330, 380, 440};
constexpr Array kCost13{10, 20, 40, 70, 140, 260, 300, 350, 400, 450};
constexpr Array kCost14{11, 22, 44, 80, 160, 280, 330, 380, 450, 500};
constexpr Array kCost15{12, 24, 50, 95, 185, 300, 350, 400, 470, 520};
// Rows 16 to 40 all share this list, so a change here reprices 25 cards.
constexpr Array kCost16{13, 26, 58, 100, 200, 320, 380, 450, 540, 600};

constexpr Array kExp1{20, 50, 80, 110, 140, 170, 210, 250, 290, 330, 370, 420, 470, 520, 570, 620, 680, 750, 830, 930};
constexpr Array kExp2{10, 15, 25, 35, 50, 65, 80, 100, 120, 140, 165, 190, 215, 245, 275, 305, 340, 375, 410, 450};
// Differs from kExp2 only in the first three steps, 20, 25 and 30 against 10, 15 and 25, which
// makes 25 more experience in all.
constexpr Array kExp3{20, 25, 30, 35, 50, 65, 80, 100, 120, 140, 165, 190, 215, 245, 275, 305, 340, 375, 410, 450};

// The lines of kTable fill these members by position. Eight of them in a row are ints, so two
// swapped numbers, or a new member put between them, still compile and land in the wrong column.
struct Row {
    std::string_view name;
    std::string_view desc;
    int rewardNum;
    int isRate;
    int quality;
    int FarmId;
    int hidden;
    int array;
    int type;
    int typedes;
    Array<int, 10> costNum;
    Array<int, 20> needEXP;
};

// Counting from 0, rows 8 to 18 have FarmId = row - 8 and rows 19 to 29 have row - 19, so a line
// added or removed above them, even a hidden one, shifts the farm cards. On those rows type is
// FarmId + 1; cards with FarmId -1 use types 12 to 15. Cards of one type share one typedes, as
// type 15 does with 1723.
constexpr Row kTable[] = {
    {"763", "746", 3, 1, 3, -1, 0, 1, 15, 1723, kCost1, kExp1},
    {"764", "747", 3, 1, 3, -1, 0, 1, 12, 1725, kCost2, kExp1},
    {"765", "748", 5, 1, 2, -1, 0, 2, 15, 1723, kCost3, kExp2},
    {"766", "749", 5, 2, 2, -1, 1, 9, 15, 1723, kCost4, kExp2},
    {"767", "750", 5, 1, 2, -1, 1, 9, 15, 1723, kCost4, kExp2},
    {"768", "751", 2, 2, 4, -1, 0, 3, 14, 1724, kCost5, kExp1},
    {"769", "752", 10, 0, 2, -1, 1, 3, 15, 1723, kCost6, kExp2},
    {"770", "753", 2, 0, 3, -1, 0, 4, 15, 1723, kCost7, kExp1},
    {"771", "754", 20, 1, 3, 0, 0, 1, 1, 62, kCost8, kExp3},
    {"772", "755", 20, 1, 3, 1, 0, 1, 2, 61, kCost9, kExp3},
    {"773", "756", 20, 1, 3, 2, 0, 1, 3, 167, kCost10, kExp3},
    {"774", "757", 20, 1, 3, 3, 0, 1, 4, 343, kCost11, kExp1},
    {"775", "758", 20, 1, 3, 4, 0, 1, 5, 489, kCost12, kExp1},
    {"776", "759", 20, 1, 3, 5, 0, 1, 6, 490, kCost13, kExp1},
    {"777", "760", 20, 1, 3, 6, 0, 1, 7, 491, kCost14, kExp1},
    {"778", "761", 20, 1, 4, 7, 0, 1, 8, 492, kCost15, kExp1},
    {"975", "974", 20, 1, 4, 8, 0, 1, 9, 878, kCost16, kExp1},
    {"1024", "1023", 20, 1, 4, 9, 0, 1, 10, 1025, kCost16, kExp1},
    {"1048", "1047", 20, 1, 4, 10, 0, 1, 11, 1049, kCost16, kExp1},
    {"1152", "1141", 3, 1, 3, 0, 0, 2, 1, 62, kCost16, kExp3},
    {"1153", "1142", 3, 1, 3, 1, 0, 2, 2, 61, kCost16, kExp3},
    {"1154", "1143", 3, 1, 3, 2, 0, 2, 3, 167, kCost16, kExp3},
    {"1155", "1144", 3, 1, 3, 3, 0, 2, 4, 343, kCost16, kExp1},
    {"1156", "1145", 3, 1, 3, 4, 0, 2, 5, 489, kCost16, kExp1},
    {"1157", "1146", 3, 1, 3, 5, 0, 2, 6, 490, kCost16, kExp1},
    {"1158", "1147", 3, 1, 3, 6, 0, 2, 7, 491, kCost16, kExp1},
    {"1159", "1148", 3, 1, 4, 7, 0, 2, 8, 492, kCost16, kExp1},
    {"1160", "1149", 3, 1, 4, 8, 0, 2, 9, 878, kCost16, kExp1},
    {"1161", "1150", 3, 1, 4, 9, 0, 2, 10, 1025, kCost16, kExp1},
    {"1162", "1151", 3, 1, 4, 10, 0, 2, 11, 1049, kCost16, kExp1},
    {"1186", "1178", 4, 1, 3, -1, 0, 2, 14, 1724, kCost16, kExp1},
    {"1187", "1179", 2, 1, 4, -1, 0, 6, 14, 1724, kCost16, kExp1},
    {"1188", "1180", 2, 1, 4, -1, 0, 5, 14, 1724, kCost16, kExp1},
    {"1189", "1181", 6, 1, 3, -1, 0, 2, 12, 1725, kCost16, kExp3},
    {"1190", "1182", 20, 1, 4, -1, 0, 4, 14, 1724, kCost16, kExp1},
    {"1191", "1183", 2, 1, 3, -1, 0, 1, 14, 1724, kCost16, kExp3},
    {"1192", "1184", 10, 0, 3, -1, 0, 2, 13, 1726, kCost16, kExp1},
    {"1193", "1185", 1, 0, 1, -1, 0, 1, 13, 1726, kCost16, kExp2},
    {"193", "276", 5, 1, 3, -1, 1, 9, 15, 1723, kCost16, kExp1},
    {"195", "277", 5, 1, 2, -1, 1, 9, 15, 1723, kCost16, kExp2},
    {"197", "278", 3, 1, 2, -1, 1, 9, 15, 1723, kCost16, kExp2},
};

}  // namespace

// As constants these columns are ready before any start-up code runs, so other static objects can
// read them. After the qualified name the compiler looks in the class, which is why kRows needs no
// prefix there, while the type in front does.
constexpr Array<int, Upgrade::kRows> Upgrade::id = RowNumbers<kRows>();
constexpr Array<std::string_view, Upgrade::kRows> Upgrade::name = ColumnOf(kTable, &Row::name);
constexpr Array<std::string_view, Upgrade::kRows> Upgrade::desc = ColumnOf(kTable, &Row::desc);
constexpr Array<int, Upgrade::kRows> Upgrade::rewardNum = ColumnOf(kTable, &Row::rewardNum);
constexpr Array<int, Upgrade::kRows> Upgrade::isRate = ColumnOf(kTable, &Row::isRate);
constexpr Array<int, Upgrade::kRows> Upgrade::quality = ColumnOf(kTable, &Row::quality);
constexpr Array<int, Upgrade::kRows> Upgrade::FarmId = ColumnOf(kTable, &Row::FarmId);
constexpr Array<int, Upgrade::kRows> Upgrade::hidden = ColumnOf(kTable, &Row::hidden);
constexpr Array<int, Upgrade::kRows> Upgrade::array = ColumnOf(kTable, &Row::array);
constexpr Array<int, Upgrade::kRows> Upgrade::type = ColumnOf(kTable, &Row::type);
constexpr Array<int, Upgrade::kRows> Upgrade::typedes = ColumnOf(kTable, &Row::typedes);
constexpr Array<Array<int, 10>, Upgrade::kRows> Upgrade::costNum = ColumnOf(kTable, &Row::costNum);
constexpr Array<Array<int, 20>, Upgrade::kRows> Upgrade::needEXP = ColumnOf(kTable, &Row::needEXP);

}  // namespace fm
