/*
 * Holds the game's levels as a fixed table and gives them out by number or as a text listing. A
 * level's number is its row in the table, counted from 0, and nothing else identifies it. Lookups
 * go through record, which checks the range and returns a pointer into the table; writeListing
 * walks the same range through record and prints one line for each level, and listing collects
 * that output in a string. The table is built on first use and not changed afterwards.
 */
#include "levels/LevelCatalogue.h"

#include <ostream>
#include <sstream>
#include <vector>

namespace ww {
namespace {

// Each entry: words in order, wheel letters in slot order, display word.
// The data is kept exactly as the levels were designed, odd strings and repeated words included.
const std::vector<LevelRecord>& allLevels() {
  // Rows are found by position alone, so inserting, removing or sorting one renumbers those after
  // it. Content cannot stand in for the number: rows 157 and 168 are identical, and rows 8 and 16
  // differ only in the display word. The wheel has three letters in rows 0 to 19, four up to 69,
  // five up to 169 and six from 170 on. A letter needed twice is listed twice, as the two D's of
  // row 11. Words and letters are both lists of strings, so swapping the two lists in a row would
  // still compile.
  static const std::vector<LevelRecord> levels = {
      {{"OR", "OF", "FOR"}, {"R", "O", "F"}, "FOR"},  // 0
      {{"MY", "GYM"}, {"Y", "M", "G"}, "GYM"},  // 1
      {{"WO", "LOW", "OWL"}, {"L", "W", "O"}, "OWL"},  // 2
      {{"AM", "AIM", "AMI"}, {"A", "I", "M"}, "AIM"},  // 3
      {{"AT", "EAT", "TEA"}, {"T", "A", "E"}, "TEA"},  // 4
      {{"AD", "AN", "AND", "DNA"}, {"A", "N", "D"}, "AND"},  // 5
      {{"WE", "FEW"}, {"F", "E", "W"}, "FEW"},  // 6
      {{"US", "BUS", "SUB"}, {"U", "B", "S"}, "SUB"},  // 7
      {{"AT", "ACT", "CAT"}, {"A", "C", "T"}, "CAT"},  // 8
      {{"AT", "BAT", "TAB"}, {"A", "B", "T"}, "TAB"},  // 9
      {{"AD", "AS", "ADS", "SAD"}, {"A", "S", "D"}, "SAD"},  // 10
      {{"AD", "ADD", "DAD"}, {"A", "D", "D"}, "ADD"},  // 11
      {{"AT", "APT", "TAP"}, {"A", "T", "P"}, "TAP"},  // 12
      {{"IF", "IT", "FIT"}, {"F", "I", "T"}, "FIT"},  // 13
      {{"US", "BUS", "SUB"}, {"S", "U", "B"}, "SUB"},  // 14
      {{"ON", "NO", "WON", "NOW", "OWN"}, {"N", "O", "W"}, "NOW"},  // 15
      {{"AT", "ACT", "CAT"}, {"A", "C", "T"}, "ACT"},  // 16
      {{"GO", "DO", "GOD", "DOG"}, {"O", "G", "D"}, "DOG"},  // 17
      {{"AT", "HAT"}, {"A", "T", "H"}, "HAT"},  // 18
      {{"AT", "FAT", "AFT"}, {"A", "T", "F"}, "FAT"},  // 19
      {{"LEO", "LEV", "VOLE", "LOVE"}, {"V", "O", "L", "E"}, "LOVE"},  // 20
      {{"SO", "TO", "SOS", "TOSS"}, {"T", "S", "O", "S"}, "TOSS"},  // 21
      {{"IF", "LIE", "FILE", "LIFE"}, {"L", "I", "F", "E"}, "LIFE"},  // 22
      {{"OF", "OR", "FOR", "FOUR"}, {"F", "O", "U", "R"}, "FOUR"},  // 23
      {{"TEL", "LET", "FET", "LEFT", "FELT"}, {"F", "E", "L", "T"}, "FELT"},  // 24
      {{"IF", "IN", "FIN", "FIND"}, {"F", "I", "N", "D"}, "FIND"},  // 25
      {{"BE", "KAB", "BEAK", "BAKE"}, {"A", "B", "K", "E"}, "BAKE"},  // 26
      {{"RUN", "BUN", "RUB", "BURN"}, {"B", "U", "R", "N"}, "BURN"},  // 27
      {{"HAT", "CAT", "ACT", "TACH", "CHAT"}, {"C", "H", "A", "T"}, "CHAT"},  // 28
      {{"DO", "NO", "ON", "WON", "OWN", "DOWN"}, {"D", "O", "W", "N"}, "DOWN"},  // 29
      {{"AM", "ME", "AGE", "GEM", "MEGA", "GAME"}, {"G", "A", "M", "E"}, "GAME"},  // 30
      {{"HE", "EAT", "ATE", "HAT", "HET", "HEAT", "HATE"}, {"H", "A", "T", "E"}, "HATE"},  // 31
      {{"ME", "AM", "MAD", "DAM", "MED", "MADE", "DAME"}, {"A", "D", "M", "E"}, "DAME"},  // 32
      {{"AN", "AIR", "RAIN"}, {"R", "A", "I", "N"}, "RAIN"},  // 33
      {{"IS", "ID", "AS", "SAD", "ADS", "AID", "SAID", "AIDS"}, {"S", "A", "I", "D"}, "SAID"},  // 34
      {{"AT", "AS", "SAT", "SAY", "STAY"}, {"S", "T", "A", "Y"}, "STAY"},  // 35
      {{"ON", "NO", "ONE", "NOT", "TON", "NOTE", "TONE"}, {"T", "O", "N", "E"}, "TONE"},  // 36
      {{"OR", "ROW", "WOK", "WORK"}, {"W", "O", "R", "K"}, "WORK"},  // 37
      {{"WE", "VIE", "WIVE", "VIEW"}, {"V", "I", "E", "W"}, "VIEW"},  // 38
      {{"AGE", "GAP", "PAGE", "GAPE"}, {"P", "A", "G", "E"}, "GAPE"},  // 39
      {{"ME", "AM", "AN", "MEN", "MAN", "NAME", "MEAN"}, {"N", "A", "M", "E"}, "MEAN"},  // 40
      {{"IN", "ON", "NO", "ION", "JIN", "JOIN"}, {"J", "O", "I", "N"}, "JOIN"},  // 41
      {{"IN", "ON", "NO", "ION", "OIL", "LION"}, {"L", "I", "O", "N"}, "LION"},  // 42
      {{"ALL", "LAC", "CALL"}, {"C", "A", "L", "L"}, "CALL"},  // 43
      {{"BE", "AT", "ATE", "EAT", "TEA", "BAT", "BET", "BEAT"}, {"B", "E", "A", "T"}, "BEAT"},  // 44
      {{"ACE", "FACE", "CAFE"}, {"F", "A", "C", "E"}, "FACE"},  // 45
      {{"IS", "SIS", "SIM", "MIS", "MISS"}, {"M", "I", "S", "S"}, "MISS"},  // 46
      {{"AS", "AT", "SAT", "ALT", "SLAT", "SALT", "LAST"}, {"L", "A", "S", "T"}, "LAST"},  // 47
      {{"IF", "WE", "FEW", "FIE", "WIFE"}, {"W", "I", "F", "E"}, "WIFE"},  // 48
      {{"TO", "SO", "TOM", "MOST"}, {"M", "O", "S", "T"}, "MOST"},  // 49
      {{"IS", "IT", "SIT", "ITS", "TIL", "SLIT", "LIST"}, {"L", "I", "S", "T"}, "LIST"},  // 50
      {{"AD", "DIE", "AID", "IDEA", "AIDE"}, {"I", "D", "E", "A"}, "IDEA"},  // 51
      {{"ARE", "EAR", "ERA", "AREA"}, {"A", "R", "E", "A"}, "AREA"},  // 52
      {{"NO", "ON", "EON", "ONE", "OVEN"}, {"O", "V", "E", "N"}, "OVEN"},  // 53
      {{"WE", "EWE", "EEK", "WEE", "EKE", "WEEK"}, {"W", "E", "E", "K"}, "WEEK"},  // 54
      {{"AM", "ME", "EX", "AXE", "MAX", "EXAM"}, {"E", "X", "A", "M"}, "EXAM"},  // 55
      {{"WE", "NEW", "SEW", "SEN", "WENS", "SEWN", "NEWS"}, {"N", "E", "W", "S"}, "NEWS"},  // 56
      {{"GO", "DO", "OLD", "DOL", "LOG", "DOG", "GOD", "GOLD"}, {"G", "O", "L", "D"}, "GOLD"},  // 57
      {{"DO", "OLD", "DOL", "DOM", "MOD", "MOL", "MOLD"}, {"M", "O", "L", "D"}, "MOLD"},  // 58
      {{"DO", "BOD", "LOB", "DOL", "OLD", "BOLD"}, {"B", "O", "L", "D"}, "BOLD"},  // 59
      {{"DO", "COD", "DOC", "DOL", "OLD", "CLOD", "COLD"}, {"C", "O", "L", "D"}, "COLD"},  // 60
      {{"DUE", "RED", "RUDE"}, {"R", "U", "D", "E"}, "RUDE"},  // 61
      {{"OF", "DO", "FOO", "FOOD"}, {"F", "O", "O", "D"}, "FOOD"},  // 62
      {{"BUM", "BUD", "DUB", "MUD", "DUMB"}, {"D", "U", "M", "B"}, "DUMB"},  // 63
      {{"UP", "PUB", "BUM", "BUMP"}, {"B", "U", "M", "P"}, "BUMP"},  // 64
      {{"GO", "ON", "NO", "SO", "NOG", "NOS", "SON", "SNOG", "SONG"}, {"S", "O", "N", "G"}, "SONG"},  // 65
      {{"IS", "IN", "GIN", "INS", "SIN", "GINS", "SIGN", "SING"}, {"S", "I", "N", "G"}, "SING"},  // 66
      {{"IN", "RIN", "GIN", "RIG", "GRIN", "RING"}, {"R", "I", "N", "G"}, "RING"},  // 67
      {{"AIR", "ARIL", "LAIR", "LIAR", "RAIL", "RIAL"}, {"R", "A", "I", "L"}, "RAIL"},  // 68
      {{"TEN", "NET", "ERN", "RET", "RENT", "TERN"}, {"T", "E", "R", "N"}, "RENT"},  // 69
      {{"GO", "OIL", "COL", "COIL", "LOGIC"}, {"L", "O", "G", "I", "C"}, "LOGIC"},  // 70
      {{"AT", "AM", "HAT", "CAT", "ACT", "MATH", "CHAM", "CHAT", "MATCH"}, {"M", "A", "T", "C", "H"}, "MATCH"},  // 71
      {{"TO", "ON", "NO", "HOT", "NOT", "TOM", "MONTH"}, {"M", "O", "N", "T", "H"}, "MONTH"},  // 72
      {{"ON", "NO", "ONE", "LEV", "OVEN", "VOLE", "LOVE", "NOVEL"}, {"N", "O", "V", "E", "L"}, "NOVEL"},  // 73
      {{"ON", "NO", "DO", "UP", "NOD", "UNDO", "UPON", "POND", "POUND"}, {"P", "O", "U", "N", "D"}, "POUND"},  // 74
      {{"OR", "OF", "PRO", "FOR", "POOR", "ROOF", "PROF", "PROOF"}, {"P", "R", "O", "O", "F"}, "PROOF"},  // 75
      {{"OR", "RAY", "LAY", "ORAL", "ROYAL"}, {"R", "O", "Y", "A", "L"}, "ROYAL"},  // 76
      {{"SO", "SOP", "COS", "COP", "OPS", "POSE", "SCOP", "SPEC", "COPE", "SCOPE"}, {"S", "C", "O", "P", "E"}, "SCOPE"},  // 77
      {{"AM", "AS", "ALL", "MAS", "ALS", "SLAM", "MALL", "SMALL"}, {"S", "M", "A", "L", "L"}, "SMALL"},  // 78
      {{"SET", "TEN", "NET", "PET", "PEN", "SENT", "STEP", "NEST", "PENT", "SPENT"}, {"S", "P", "E", "N", "T"}, "SPENT"},  // 79
      {{"AT", "HE", "TEA", "EAT", "CAT", "HATE", "HEAT", "TECH", "CHEAT", "TEACH"}, {"C", "H", "E", "A", "T"}, "CHEAT"},  // 80
      {{"WE", "SET", "SEE", "WET", "WEST", "WEEST", "SWEET"}, {"S", "W", "E", "E", "T"}, "SWEET"},  // 81
      {{"AT", "AN", "ANT", "HAT", "THAN", "TANK", "THANK"}, {"T", "H", "A", "N", "K"}, "THANK"},  // 82
      {{"HE", "THE", "HER", "TREE", "HERE", "THREE", "THERE", "ETHER"}, {"T", "H", "R", "E", "E"}, "THREE"},  // 83
      {{"US", "AS", "SEA", "USE", "SUE", "AGE", "USAGE"}, {"U", "S", "A", "G", "E"}, "USAGE"},  // 84
      {{"ID", "DO", "DIE", "VIE", "VOID", "DOVE", "VIDE", "VIDEO"}, {"V", "I", "D", "E", "O"}, "VIDEO"},  // 85
      {{"ON", "NO", "WE", "ME", "WON", "OWN", "NOW", "NEW", "MEN", "WOMEN"}, {"W", "O", "M", "E", "N"}, "WOMEN"},  // 86
      {{"AT", "AS", "WE", "SET", "WAS", "SAW", "EATS", "WEST", "SWEAT", "WASTE"}, {"W", "A", "S", "T", "E"}, "WASTE"},  // 87
      {{"ON", "NO", "DO", "NOD", "OWN", "WON", "NOW", "UNDO", "DOWN", "WOUND"}, {"W", "O", "U", "N", "D"}, "WOUND"},  // 88
      {{"TO", "OUT", "TOY", "YOU", "HOT", "HUT", "YOUTH"}, {"Y", "O", "U", "T", "H"}, "YOUTH"},  // 89
      {{"ON", "NO", "GO", "YOU", "GUN", "GUY", "YOUNG"}, {"Y", "O", "U", "N", "G"}, "YOUNG"},  // 90
      {{"UP", "US", "SET", "USE", "SUE", "PET", "UPS", "STEP", "SEPT", "SETUP", "UPSET"}, {"U", "P", "S", "E", "T"}, "UPSET"},  // 91
      {{"TEN", "NET", "TREE", "RENT", "TEEN", "ENTER"}, {"E", "N", "T", "E", "R"}, "ENTER"},  // 92
      {{"TO", "WE", "TWO", "WET", "TORE", "WERT", "WROTE", "TOWER"}, {"T", "O", "W", "E", "R"}, "TOWER"},  // 93
      {{"AT", "AS", "SET", "TEA", "SEA", "TAX", "AXE", "SEAT", "EAST", "TAXES"}, {"T", "A", "X", "E", "S"}, "TAXES"},  // 94
      {{"SO", "TO", "ON", "SON", "NOT", "ONE", "SENT", "TONE", "NEST", "STONE", "NOTES"}, {"N", "O", "T", "E", "S"}, "NOTES"},  // 95
      {{"ID", "AD", "ME", "AIM", "MID", "MAD", "IDEA", "MADE", "MAID", "MEDIA"}, {"M", "E", "D", "I", "A"}, "MEDIA"},  // 96
      {{"HE", "AS", "SEA", "SHE", "HAS", "ASH", "PASE", "HEAP", "PHASE", "SHAPE"}, {"S", "H", "A", "P", "E"}, "SHAPE"},  // 97
      {{"OR", "DO", "RED", "ROD", "REDO", "ORDER"}, {"O", "R", "D", "E", "R"}, "ORDER"},  // 98
      {{"HE", "AS", "SEA", "SHE", "HAS", "ASH", "PASE", "HEAP", "PHASE", "SHAPE"}, {"S", "H", "A", "P", "E"}, "PHASE"},  // 99
      {{"EAR", "ARE", "PER", "APP", "RAPE", "PEAR", "PREP", "PAPER"}, {"P", "A", "P", "E", "R"}, "PAPER"},  // 100
      {{"ON", "SO", "IS", "SON", "ONE", "SIN", "NOSE", "SINE", "NOISE"}, {"N", "O", "I", "S", "E"}, "NOISE"},  // 101
      {{"IN", "IT", "UP", "TIP", "PUT", "UNIT", "INPUT"}, {"I", "N", "P", "U", "T"}, "INPUT"},  // 102
      {{"AT", "HE", "RAT", "ART", "HAT", "RATE", "HEAT", "HEAR", "HATER", "HEART", "EARTH"}, {"E", "A", "R", "T", "H"}, "EARTH"},  // 103
      {{"AD", "ME", "RED", "ARM", "MAD", "DEAR", "DARE", "MADE", "DREAM"}, {"D", "R", "E", "A", "M"}, "DREAM"},  // 104
      {{"AN", "AT", "ATE", "GET", "TAG", "GATE", "NEAT", "AGENT"}, {"A", "G", "E", "N", "T"}, "AGENT"},  // 105
      {{"AS", "US", "USE", "SEA", "BUS", "SUB", "BASE", "ABUSE"}, {"A", "B", "U", "S", "E"}, "ABUSE"},  // 106
      {{"AM", "LAB", "BAL", "BUM", "LAMB", "BALM", "ALBUM"}, {"A", "L", "B", "U", "M"}, "ALBUM"},  // 107
      {{"ME", "ICE", "RICE", "CRIME"}, {"C", "R", "I", "M", "E"}, "CRIME"},  // 108
      {{"AM", "RAM", "ARM", "CAM", "CAR", "MACH", "MARCH", "CHARM"}, {"M", "A", "R", "C", "H"}, "MARCH"},  // 109
      {{"US", "USE", "SUN", "RUN", "SURE", "USER", "NURSE"}, {"N", "U", "R", "S", "E"}, "NURSE"},  // 110
      {{"SO", "OR", "COS", "ROSE", "SORE", "CORE", "CERO", "CORSE", "SCORE"}, {"S", "C", "O", "R", "E"}, "SCORE"},  // 111
      {{"AM", "RAM", "ARM", "CAM", "CAR", "MACH", "MARCH", "CHARM"}, {"C", "H", "R", "A", "M"}, "CHARM"},  // 112
      {{"SO", "OR", "COS", "ROSE", "SORE", "CORE", "CERO", "CORSE", "SCORE"}, {"C", "O", "R", "S", "E"}, "CORSE"},  // 113
      {{"TO", "SO", "OR", "ORT", "TOP", "POT", "PRO", "SORT", "POST", "SPOT", "SPORT"}, {"S", "P", "O", "R", "T"}, "SPORT"},  // 114
      {{"IS", "US", "IT", "TIE", "USE", "ITS", "SIT", "SUIT", "SUITE"}, {"S", "U", "I", "T", "E"}, "SUITE"},  // 115
      {{"HE", "WE", "THE", "HER", "WET", "THREW"}, {"T", "H", "R", "E", "W"}, "THREW"},  // 116
      {{"TO", "SO", "OR", "ROT", "TOM", "ORT", "SORT", "MOST", "STORM"}, {"S", "T", "O", "R", "M"}, "STORM"},  // 117
      {{"IS", "IT", "SIT", "ITS", "TIP", "LIP", "SLIT", "LIST", "LIPS", "SPILT", "SPLIT"}, {"S", "P", "L", "I", "T"}, "SPLIT"},  // 118
      {{"AT", "TEA", "CAT", "EAT", "ATE", "ACT", "CUE", "CUT", "CATE", "CUTE", "ACUTE"}, {"A", "C", "U", "T", "E"}, "ACUTE"},  // 119
      {{"AS", "AD", "ADS", "SAD", "SEA", "ASK", "SAKE", "DESK", "SADE", "ASKED"}, {"A", "S", "K", "E", "D"}, "ASKED"},  // 120
      {{"ID", "RED", "END", "DEV", "RIDE", "VIDE", "DIVE", "DRIVE"}, {"D", "R", "I", "V", "E"}, "DRIVE"},  // 121
      {{"AN", "AD", "ACE", "AND", "END", "CAN", "CADE", "CANE", "DANCE"}, {"D", "A", "N", "C", "E"}, "DANCE"},  // 122
      {{"AT", "AD", "HE", "EAT", "TEA", "ATE", "HAT", "HAD", "THE", "HATE", "HEAT", "DEATH"}, {"D", "E", "A", "T", "H"}, "DEATH"},  // 123
      {{"AGE", "ARE", "EAR", "GEAR", "EAGER", "AGREE"}, {"A", "G", "R", "E", "E"}, "AGREE"},  // 124
      {{"WE", "HE", "HOW", "WHO", "LOW", "OWL", "HOWL", "WHOLE"}, {"W", "H", "O", "L", "E"}, "WHOLE"},  // 125
      {{"TO", "ROT", "ORT", "HOT", "ROW", "HOW", "WHO", "WORTH", "THROW"}, {"T", "H", "R", "O", "W"}, "THROW"},  // 126
      {{"ID", "AD", "AID", "LAD", "VIA", "LAID", "DIAL", "VAIL", "VALID"}, {"V", "A", "L", "I", "D"}, "VALID"},  // 127
      {{"IS", "KIS", "KILL", "SILK", "SILL", "KILLS", "SKILL"}, {"S", "K", "I", "L", "L"}, "SKILL"},  // 128
      {{"ARE", "EAR", "AXE", "REAL", "AXEL", "RALE", "RELAX"}, {"R", "E", "L", "A", "X"}, "RELAX"},  // 129
      {{"IS", "ME", "SEL", "SIM", "MIS", "LIE", "LIME", "MILE", "SLIM", "LIMES", "MILES", "SMILE"}, {"S", "M", "I", "L", "E"}, "SMILE"},  // 130
      {{"LET", "TEL", "YES", "YET", "SET", "TELS", "LEST", "STYLE"}, {"S", "T", "Y", "L", "E"}, "STYLE"},  // 131
      {{"AN", "AGE", "GEN", "ENG", "LEG", "LANE", "ANGEL", "ANGLE"}, {"A", "N", "G", "L", "E"}, "ANGLE"},  // 132
      {{"AN", "AIN", "INCH", "CHIN", "CHINA", "CHAIN"}, {"C", "H", "I", "N", "A"}, "CHAIN"},  // 133
      {{"HE", "ACE", "CAP", "EACH", "PACE", "CAPE", "CHAP", "PEACH", "CHEAP", "CHAPE"}, {"C", "H", "E", "A", "P"}, "CHEAP"},  // 134
      {{"SO", "US", "HE", "USE", "SHE", "HOSE", "SHOE", "HOUSE"}, {"H", "O", "U", "S", "E"}, "HOUSE"},  // 135
      {{"HE", "ACE", "CAP", "EACH", "PACE", "CAPE", "CHAP", "PEACH", "CHEAP", "CHAPE"}, {"P", "E", "A", "C", "H"}, "PEACH"},  // 136
      {{"AT", "TO", "OUT", "BOT", "BAT", "TAB", "BUT", "AUTO", "BOAT", "ABOUT"}, {"A", "B", "O", "U", "T"}, "ABOUT"},  // 137
      {{"AT", "IT", "AM", "MAD", "DAM", "DIM", "AIM", "AIDS", "MAID", "ADMIT"}, {"A", "D", "M", "I", "T"}, "ADMIT"},  // 138
      {{"ON", "NO", "AN", "ONE", "LOAN", "LANE", "ALONE"}, {"A", "L", "O", "N", "E"}, "ALONE"},  // 139
      {{"BE", "HE", "ACE", "CAB", "EACH", "BEACH"}, {"B", "E", "A", "C", "H"}, "BEACH"},  // 140
      {{"BE", "EAR", "ARE", "BEAR", "BAKE", "BREAK", "BRAKE"}, {"B", "R", "A", "K", "E"}, "BREAK"},  // 141
      {{"CAR", "CRY", "RACY", "CARRY"}, {"C", "A", "R", "R", "Y"}, "CARRY"},  // 142
      {{"ME", "AM", "ARM", "ACE", "ARE", "CARE", "CAME", "CREAM"}, {"C", "R", "E", "A", "M"}, "CREAM"},  // 143
      {{"ID", "RID", "ILL", "LID", "RILL", "DRILL"}, {"D", "R", "I", "L", "L"}, "DRILL"},  // 144
      {{"OF", "OR", "FOR", "REF", "FORE", "CORE", "CERO", "FORCE"}, {"F", "O", "R", "C", "E"}, "FORCE"},  // 145
      {{"AT", "ART", "EAT", "TEA", "GATE", "GEAR", "GREAT", "GRATE"}, {"G", "R", "E", "A", "T"}, "GREAT"},  // 146
      {{"AN", "AM", "MAN", "HUM", "HUMAN"}, {"H", "U", "M", "A", "N"}, "HUMAN"},  // 147
      {{"IT", "TIL", "MIL", "MILT", "LIMIT"}, {"L", "I", "M", "I", "T"}, "LIMIT"},  // 148
      {{"AN", "RAN", "GAY", "RAG", "NAG", "ANY", "RAY", "RAN", "YARN", "RANG", "ANGRY", "GRANY"}, {"G", "R", "A", "N", "Y"}, "GRANY"},  // 149
      {{"AN", "CAN", "LAC", "ACE", "CEL", "LEAN", "CLAN", "ACNE", "ALEC", "CANE", "LANCE", "CLEAN"}, {"C", "L", "E", "A", "N"}, "CLEAN"},  // 150
      {{"EAR", "ARE", "CAR", "LAC", "ACE", "REAL", "RACE", "CARE", "CARL", "LACE", "CLEAR", "LACER"}, {"L", "A", "C", "E", "R"}, "CLEAR"},  // 151
      {{"CLUE", "CURL", "CURE", "LURE", "RULE", "CRUEL", "ULCER"}, {"U", "L", "C", "E", "R"}, "CRUEL"},  // 152
      {{"IT", "HIT", "TIC", "CITY", "ITCH", "CHIT", "ITCHY"}, {"I", "T", "C", "H", "Y"}, "ITCHY"},  // 153
      {{"GIT", "LIT", "HIT", "GILT", "HILT", "LIGHT"}, {"L", "I", "G", "H", "T"}, "LIGHT"},  // 154
      {{"CAR", "CAY", "CRY", "RACY", "CZAR", "CRAZY"}, {"C", "R", "A", "Z", "Y"}, "CRAZY"},  // 155
      {{"AT", "RAT", "TAR", "ART", "AIR", "BIT", "RIB", "TAB", "BAT", "BRAT", "AIRT", "RABIT"}, {"R", "A", "B", "I", "T"}, "RABIT"},  // 156
      {{"OR", "TO", "AT", "TAR", "RAT", "ART", "CAT", "CAR", "ARC", "CART", "COAT", "ACTOR"}, {"A", "C", "T", "O", "R"}, "ACTOR"},  // 157
      {{"AD", "RAW", "WAR", "RAD", "WARD", "DRAW", "AWARD"}, {"A", "W", "A", "R", "D"}, "AWARD"},  // 158
      {{"IS", "AS", "AN", "IN", "BI", "ABS", "NIB", "BAN", "BIN", "BINS", "BANS", "BASIN"}, {"B", "A", "S", "I", "N"}, "BASIN"},  // 159
      {{"AS", "SEA", "KEN", "ASK", "SANE", "SAKE", "SNEAK", "SNAKE", "KANES"}, {"K", "A", "N", "E", "S"}, "KANES"},  // 160
      {{"BE", "CEL", "BEL", "LAC", "LAB", "BAL", "CAB", "LACE", "ABLE", "ABLE", "CABLE"}, {"C", "A", "B", "L", "E"}, "CABLE"},  // 161
      {{"AS", "AT", "HAS", "HAT", "FAT", "HATS", "SHAT", "FATS", "FASH", "HAFTS", "SHAFT"}, {"S", "H", "A", "F", "T"}, "SHAFT"},  // 162
      {{"AS", "HE", "SEA", "SHE", "ASH", "HAS", "ASK", "SAKE", "HAKE", "HAKES", "SHAKE"}, {"S", "H", "A", "K", "E"}, "SHAKE"},  // 163
      {{"AS", "AN", "ALS", "SAG", "GAS", "NAG", "GAN", "LAG", "SNAG", "SANG", "NAGS", "GLANS"}, {"G", "L", "A", "N", "S"}, "GLANS"},  // 164
      {{"AM", "GO", "AN", "NO", "AGO", "NAG", "GOA", "GAM", "GAM", "MOAN", "AMONG", "MANGO"}, {"M", "A", "N", "G", "O"}, "MANGO"},  // 165
      {{"AT", "TEA", "EAT", "ATE", "CAT", "ACT", "CUT", "CUE", "CUTE", "CATE", "TACE", "ACUTE"}, {"A", "C", "U", "T", "E"}, "ACUTE"},  // 166
      {{"IS", "SKY", "SLY", "SILK", "SILKY"}, {"S", "I", "L", "K", "Y"}, "SILKY"},  // 167
      {{"OR", "TO", "AT", "TAR", "RAT", "ART", "CAT", "CAR", "ARC", "CART", "COAT", "ACTOR"}, {"A", "C", "T", "O", "R"}, "ACTOR"},  // 168
      {{"AD", "RAW", "WAR", "RAD", "WARD", "DRAW", "AWARD"}, {"A", "W", "A", "R", "D"}, "AWARD"},  // 169
      {{"AD", "OR", "DO", "ARB", "BAD", "BAR", "BRO", "ROD", "ROAD", "BROAD", "ABROAD"}, {"A", "B", "R", "O", "A", "D"}, "ABROAD"},  // 170
      {{"AS", "ALS", "SAY", "WAS", "LAW", "WAY", "AWAY", "SLAY", "AWL", "ALAS", "ALWAYS"}, {"A", "L", "W", "A", "Y", "S"}, "ALWAYS"},  // 171
      {{"AT", "IT", "AN", "IN", "TAG", "CAT", "CAN", "GAIN", "CANT", "CAIN", "ACTING"}, {"A", "C", "T", "I", "N", "G"}, "ACTING"},  // 172
      {{"ON", "NO", "AN", "ONE", "ANY", "NONE", "ANNOY", "ANYONE"}, {"A", "N", "Y", "O", "N", "E"}, "ANYONE"},  // 173
      {{"AN", "WE", "ARE", "RAN", "SAW", "WAS", "NEW", "RASE", "EARN", "ANSWER"}, {"A", "N", "S", "W", "E", "R"}, "ANSWER"},  // 174
      {{"AN", "IN", "AM", "AIM", "MAN", "NAIL", "MAIN", "ANIMAL"}, {"A", "N", "I", "M", "A", "L"}, "ANIMAL"},  // 175
      {{"AT", "SET", "EAT", "TEA", "ATE", "PET", "TAP", "CAT", "ACT", "SEAT", "PASTE", "ASPECT"}, {"A", "S", "P", "E", "C", "T"}, "ASPECT"},  // 176
      {{"AT", "BE", "BY", "BAT", "TEA", "YET", "TAB", "BUY", "BYE", "BEAT", "TUBE", "BEAUTY"}, {"B", "E", "A", "U", "T", "Y"}, "BEAUTY"},  // 177
      {{"AT", "BE", "ATE", "EAT", "TEA", "TAB", "BAT", "LAB", "TALE", "BEAT", "BELT", "BATTLE"}, {"B", "A", "T", "T", "L", "E"}, "BATTLE"},  // 178
      {{"ON", "NO", "DO", "BY", "BYE", "BOY", "DONE", "BODY", "BEYOND"}, {"B", "E", "Y", "O", "N", "D"}, "BEYOND"},  // 179
      {{"AT", "BE", "RAT", "TEA", "HER", "HAT", "TEAR", "HEAT", "BEAT", "BATH", "HEART", "BREATH"}, {"B", "R", "E", "A", "T", "H"}, "BREATH"},  // 180
      {{"TO", "GO", "OUT", "HOT", "GOT", "BUT", "DOG", "BUG", "BOTH", "TOUGH", "BOUGHT"}, {"B", "O", "U", "G", "H", "T"}, "BOUGHT"},  // 181
      {{"AN", "HE", "HEN", "ACE", "CAN", "EACH", "CANE", "CHANCE"}, {"C", "H", "A", "N", "C", "E"}, "CHANCE"},  // 182
      {{"TO", "SO", "US", "OUT", "CUT", "CUT", "COS", "SOME", "COST", "CUTS", "SCOUT", "CUSTOM"}, {"C", "U", "S", "T", "O", "M"}, "CUSTOM"},  // 183
      {{"RED", "DEER", "EDGE", "GREED", "DEGREE"}, {"D", "E", "G", "R", "E", "E"}, "DEGREE"},  // 184
      {{"ON", "IN", "AD", "AM", "ION", "AIM", "MID", "MAD", "DAM", "MAN", "MIND", "DOMAIN"}, {"D", "O", "M", "A", "I", "N"}, "DOMAIN"},  // 185
      {{"IT", "AT", "AN", "IN", "TEA", "EAT", "ATE", "TEN", "AGE", "ENG", "GAIN", "EATING"}, {"E", "A", "T", "I", "N", "G"}, "EATING"},  // 186
      {{"DO", "OLD", "DUE", "LED", "BED", "BOLD", "DOUBLE"}, {"D", "O", "U", "B", "L", "E"}, "DOUBLE"},  // 187
      {{"SET", "SEE", "RED", "REST", "TREE", "DEER", "RESET", "RESTED", "DESERT"}, {"D", "E", "S", "E", "R", "T"}, "DESERT"},  // 188
      {{"AT", "HAT", "TAG", "CAT", "ACT", "HUG", "CHAT", "CAUGHT"}, {"C", "A", "U", "G", "H", "T"}, "CAUGHT"},  // 189
      {{"SO", "HE", "SHE", "COS", "SEC", "CHOOSE"}, {"C", "H", "O", "O", "S", "E"}, "CHOOSE"},  // 190
      {{"IN", "ID", "RED", "END", "DEV", "RIDE", "VIDE", "DIVE", "DINNER", "DRIVE", "DRIVEN"}, {"D", "R", "I", "V", "E", "N"}, "DRIVEN"},  // 191
      {{"SEE", "SEA", "SEC", "ASP", "CAP", "SEEP", "PASE", "CASE", "SPEC", "PACE", "SPACE", "ESCAPE"}, {"E", "S", "C", "A", "P", "E"}, "ESCAPE"},  // 192
      {{"TO", "OR", "ORT", "ORT", "TOP", "OPT", "PER", "PORT", "POET", "EXPO", "TOPER", "EXPORT"}, {"E", "X", "P", "O", "R", "T"}, "EXPORT"},  // 193
      {{"ON", "OR", "IN", "NO", "RUN", "OUR", "NOIR", "JOIN", "JUNIOR"}, {"J", "U", "N", "I", "O", "R"}, "JUNIOR"},  // 194
      {{"IT", "IS", "IN", "SET", "TIE", "TIL", "TEN", "LET", "LIE", "NEST", "SITE", "LISTEN"}, {"L", "I", "S", "T", "E", "N"}, "LISTEN"},  // 195
      {{"SO", "IS", "ON", "IN", "NO", "GO", "OIL", "SONG", "SING", "LONG", "LIONS", "LOSING"}, {"L", "O", "S", "I", "N", "G"}, "LOSING"},  // 196
      {{"IT", "IS", "SIT", "HIT", "HIS", "ITS", "SLIT", "LIST", "HITS", "SHIT", "THIS", "LIGHTS"}, {"L", "I", "G", "H", "T", "S"}, "LIGHTS"},  // 197
      {{"AN", "ME", "AM", "ARE", "RAM", "ARM", "RATE", "MART", "META", "MATE", "MUTE", "MATURE"}, {"M", "A", "T", "U", "R", "E"}, "MATURE"},  // 198
      {{"US", "UP", "UPS", "PER", "SUE", "USE", "SURE", "USER", "SUPER", "PERSE", "PERSUE"}, {"P", "E", "R", "S", "U", "E"}, "PERSUE"},  // 199
      {{"RED", "DUE", "DEER", "RUDE", "CURE", "CRUDE", "REDUCE"}, {"R", "E", "D", "U", "C", "E"}, "REDUCE"},  // 200
      {{"TO", "SO", "SOT", "TOO", "HOT", "TOM", "SHOT", "HOST", "SHOOT", "SMOOTH"}, {"S", "M", "O", "O", "T", "H"}, "SMOOTH"},  // 201
      {{"TO", "SO", "ID", "IT", "IS", "US", "USE", "SIT", "STUD", "DUST", "ODIST", "STUDIO"}, {"S", "T", "U", "D", "I", "O"}, "STUDIO"},  // 202
      {{"IT", "IS", "HIT", "SIT", "HIS", "SHIT", "WITH", "THIS", "WIST", "WISH", "WITCH", "SWITCH"}, {"S", "W", "I", "T", "C", "H"}, "SWITCH"},  // 203
      {{"RED", "END", "DEER", "NEED", "VEER", "EVER", "VEND", "EVEN", "NEVER", "NERVE", "VENDER"}, {"V", "E", "N", "D", "E", "R"}, "VENDER"},  // 204
      {{"IT", "WE", "TIE", "HIT", "THE", "GET", "WET", "WIG", "WITH", "EIGHT", "WHITE", "WEIGHT"}, {"W", "E", "I", "G", "H", "T"}, "WEIGHT"},  // 205
      {{"IN", "IF", "ENG", "REF", "FIN", "FIRE", "RING", "FINE", "FRIG", "FINGER"}, {"F", "I", "N", "G", "E", "R"}, "FINGER"},  // 206
      {{"ON", "NO", "DO", "OLD", "MAN", "MAD", "LOAN", "LOAD", "DAMN", "MODAL", "ALMOND"}, {"A", "L", "M", "O", "N", "D"}, "ALMOND"},  // 207
      {{"IS", "AS", "ID", "SIR", "AIR", "SAD", "SAID", "RASH", "AIDS", "DISH", "RADISH"}, {"R", "A", "D", "I", "S", "H"}, "RADISH"},  // 208
      {{"OR", "TO", "ORT", "TORE", "ROTE", "CORE", "TOKE", "COKE", "RECK", "ROCKET"}, {"R", "O", "C", "K", "E", "T"}, "ROCKET"},  // 209
      {{"IT", "AT", "TIE", "TEA", "ICE", "ACT", "VIA", "CAT", "CATE", "CAVE", "ACTIVE"}, {"A", "C", "T", "I", "V", "E"}, "ACTIVE"},  // 210
      {{"AD", "EAR", "ARE", "CAR", "ARC", "ACE", "AREA", "CARE", "CARD", "ARCADE"}, {"A", "R", "C", "A", "D", "E"}, "ARCADE"},  // 211
      {{"OR", "DO", "ROD", "OLD", "LAD", "ORAL", "ROAD", "ROLL", "LOAD", "DOLL", "DOLLAR"}, {"D", "O", "L", "L", "A", "R"}, "DOLLAR"},  // 212
      {{"IF", "AM", "MY", "LAY", "FIL", "FLY", "FAIL", "FILM", "FLAM", "FAMILY"}, {"F", "A", "M", "I", "L", "Y"}, "FAMILY"},  // 213
      {{"TO", "SO", "IT", "IS", "SIT", "ITS", "DOT", "DOS", "DOST", "IDIOT", "IDIOTS"}, {"I", "D", "I", "O", "T", "S"}, "IDIOTS"},  // 214
      {{"WE", "OF", "ROW", "LOW", "OWL", "FOR", "ROLE", "FLOW", "FLEW", "LOWER", "REFLOW", "FLOWER"}, {"F", "L", "O", "W", "E", "R"}, "FLOWER"},  // 215
      {{"ON", "NO", "ONE", "END", "KEY", "DONE", "NODE", "DENY", "DONKEY"}, {"D", "O", "N", "K", "E", "Y"}, "DONKEY"},  // 216
      {{"IF", "IS", "HE", "SIR", "HIS", "SHE", "RISE", "HIRE", "HEIR", "FIRE", "FRIES", "FISHER"}, {"F", "I", "S", "H", "E", "R"}, "FISHER"},  // 217
      {{"ME", "ON", "MY", "KEY", "MEN", "MOKE", "MONEY", "MONKEY"}, {"M", "O", "N", "K", "E", "Y"}, "MONKEY"},  // 218
      {{"AS", "TEA", "EAT", "PAS", "PET", "TELS", "LETS", "SALE", "TAPS", "STEAL", "SLAPS", "PLATES"}, {"P", "L", "A", "T", "E", "S"}, "PLATES"},  // 219
      {{"SO", "US", "DO", "DOS", "DOL", "SOUL", "LOUD", "COLD", "CLOUD", "COULD", "CLOUDS"}, {"C", "L", "O", "U", "D", "S"}, "CLOUDS"},  // 220
      {{"IS", "AS", "SEA", "SAB", "ABS", "BEN", "BASS", "BASE", "BABES", "BABIES"}, {"B", "A", "B", "I", "E", "S"}, "BABIES"},  // 221
      {{"HI", "HE", "IF", "SHE", "HIS", "ICE", "FISH", "CHEF", "CHIEFS"}, {"C", "H", "I", "E", "F", "S"}, "CHIEFS"},  // 222
      {{"ON", "NO", "AN", "EON", "ONE", "BAN", "CAB", "ONCE", "BEAN", "BEAN", "BANCO", "BEACON"}, {"B", "E", "A", "C", "O", "N"}, "BEACON"},  // 223
      {{"TO", "AT", "OR", "RAT", "ART", "FOR", "FAT", "FORT", "FACT", "CART", "CRAFT", "FACTOR"}, {"F", "A", "C", "T", "O", "R"}, "FACTOR"},  // 224
      {{"WE", "LEE", "LET", "WET", "TEEL", "LEET", "TWELVE"}, {"T", "W", "E", "L", "V", "E"}, "TWELVE"},  // 225
      {{"AD", "OR", "ROD", "ROB", "BOD", "BAR", "ROAD", "BARD", "BRAD", "BOAR", "ABROAD", "ABOARD"}, {"A", "B", "R", "O", "D", "A"}, "ABOARD"},  // 226
      {{"IS", "SIR", "SEL", "ELS", "LIE", "RISE", "LIER", "EVIL", "LIVE", "VIRES", "LIVER", "SILVER"}, {"R", "E", "V", "L", "I", "S"}, "SILVER"},  // 227
      {{"AS", "US", "AT", "SAT", "GAS", "TAG", "STAG", "GUST", "GUTS", "AUGUST"}, {"U", "A", "G", "U", "T", "S"}, "AUGUST"},  // 228
      {{"SO", "OR", "ON", "SON", "ONE", "PRO", "PEN", "ROSE", "NOSE", "OPEN", "PERSON"}, {"E", "R", "P", "O", "S", "N"}, "PERSON"},  // 229
      {{"IN", "IS", "SIN", "SIR", "PIG", "SING", "SIGN", "SPIN", "RINGS", "SPRING"}, {"G", "S", "P", "R", "I", "N"}, "SPRING"},  // 230
      {{"OR", "ME", "HE", "HET", "HER", "THE", "HERO", "TERM", "HOME", "METRO", "OTHER", "MOTHER"}, {"H", "E", "R", "M", "O", "T"}, "MOTHER"},  // 231
      {{"AT", "AN", "TEA", "TEN", "ATE", "ANT", "NEAT", "LATE", "TALE", "LEANT", "TALENT"}, {"A", "L", "T", "N", "E", "T"}, "TALENT"},  // 232
      {{"BE", "TO", "LOT", "BET", "BOT", "BEL", "BELT", "BOLT", "TOLE", "BOTTLE"}, {"O", "B", "T", "E", "T", "L"}, "BOTTLE"},  // 233
      {{"ME", "BE", "MEN", "RUB", "RUN", "BURN", "MENU", "NUMB", "UMBER", "NUMBER"}, {"N", "M", "U", "E", "R", "B"}, "NUMBER"},  // 234
      {{"AD", "OR", "ROD", "ROB", "BOD", "BAR", "ROAD", "BARD", "BRAD", "BOAR", "ABROAD", "ABOARD"}, {"A", "B", "R", "O", "D", "A"}, "ABROAD"},  // 235
      {{"SO", "ON", "NO", "SON", "COS", "SUN", "ICON", "CONS", "COIN", "COINS", "COUSIN"}, {"O", "U", "S", "C", "I", "N"}, "COUSIN"},  // 236
      {{"UP", "POL", "COL", "COP", "CUP", "LOUP", "POLE", "COPE", "CUPEL", "COUPLE"}, {"U", "C", "O", "P", "E", "L"}, "COUPLE"},  // 237
      {{"ON", "NO", "GO", "EGO", "GEN", "ENG", "HUG", "HUGE", "HONG", "GONE", "ENOUGH"}, {"N", "E", "O", "G", "U", "H"}, "ENOUGH"},  // 238
      {{"GO", "ON", "DO", "RAN", "AND", "DOG", "ROAD", "DRAG", "DANG", "DROGAN", "GRAND"}, {"R", "D", "G", "A", "N", "O"}, "DROGAN"},  // 239
      {{"IS", "ME", "SEL", "SIP", "SIM", "MIS", "SEMI", "SLIP", "LIPS", "SMILE", "MILES", "SIMPLE"}, {"S", "I", "M", "P", "L", "E"}, "SIMPLE"},  // 240
      {{"HE", "TEN", "RUN", "NUT", "HER", "RENT", "HURT", "THEN", "HUNT", "TUNER", "HUNTER"}, {"H", "U", "N", "T", "E", "R"}, "HUNTER"},  // 241
      {{"GO", "EGO", "LEG", "EGG", "LOGO", "OGLE", "GOOGLE"}, {"G", "O", "O", "G", "L", "E"}, "GOOGLE"},  // 242
      {{"IS", "AS", "IT", "ITS", "SIR", "ART", "STAR", "AIRS", "START", "STAIR", "ARTIST"}, {"A", "R", "T", "I", "S", "T"}, "ARTIST"},  // 243
      {{"OR", "SO", "COS", "SEC", "SORE", "ROSE", "CORE", "CERO", "SCORE", "SOCCER"}, {"S", "O", "C", "C", "E", "R"}, "SOCCER"},  // 244
      {{"AN", "AD", "EAR", "RED", "AGE", "READ", "DEAR", "GEAR", "ANGER", "RANGE", "DANGER", "GARDON"}, {"G", "A", "R", "D", "O", "N"}, "GARDON"},  // 245
      {{"SO", "ON", "NO", "SON", "SIR", "PRO", "NOIR", "IRON", "IRONS", "PRISON"}, {"P", "R", "I", "S", "O", "N"}, "PRISON"},  // 246
      {{"RED", "END", "DEER", "NEED", "VEER", "EVER", "VEND", "EVEN", "NEVER", "NERVE", "VENDER"}, {"V", "E", "N", "D", "E", "R"}, "VENDER"},  // 247
      {{"IT", "WE", "TIE", "HIT", "THE", "GET", "WET", "WIG", "WITH", "EIGHT", "WHITE", "WEIGHT"}, {"W", "E", "I", "G", "H", "T"}, "WEIGHT"},  // 248
      {{"IN", "IF", "ENG", "REF", "FIN", "FIRE", "RING", "FINE", "FRIG", "FINGER"}, {"F", "I", "N", "G", "E", "R"}, "FINGER"},  // 249
  };
  // The table is a static local, so it is built once, on the first call, and C++ makes that first
  // build happen once even with several threads. It is also what lets a reference be returned: an
  // ordinary local would be gone by then, and would be built anew for each lookup.
  return levels;
}

// Writes the parts with one space between them and none at either end, so R, O and F become "R O
// F". An empty list writes nothing. Parts are not quoted or escaped: one that held a space would
// read as two, and one that held a tab would shift the columns of the listing. The table's entries
// are capital letters only, so neither happens now; keep it so when adding words.
void writeJoined(std::ostream& out, const std::vector<std::string>& parts) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The space goes before each part except the first, so no trailing space is left in front of
    // the tab that writeListing puts next.
    if (i > 0) out << ' ';
    out << parts[i];
  }
}

}  // namespace

// Returns the level's row, or nullptr for a number outside 0 to kLevelCount - 1, so a caller with
// an unchecked number must test the result. The pointer is to the table's own record, not a copy:
// the caller must not delete it, and it stays valid until static objects are destroyed at program
// exit. Asking twice for the same level gives the same address, as the table does not grow or
// move.
const LevelRecord* LevelCatalogue::record(int level) {
  // The upper bound is kLevelCount, not the table's size, and the lookup below does no check of
  // its own. kLevelCount must therefore not exceed the number of rows, 250 here, numbered 0 to
  // 249. A smaller value would hide the last rows without an error. The test uses >= because
  // kLevelCount itself is already one past the last level.
  if (level < 0 || level >= kLevelCount) return nullptr;
  // The cast has to follow the range check: a level of -1 turned into std::size_t becomes a huge
  // index, far outside the table. Taking the address of the element avoids copying its two lists
  // and its string.
  return &allLevels()[static_cast<std::size_t>(level)];
}

// Writes one line for each level, in number order, with five columns parted by tabs: number, wheel
// letters, word count, words, display word. Level 5 gives 5, then "A N D", then 4, then "AD AN AND
// DNA", then "AND". Spaces part items inside a column and tabs part the columns, so a reader
// should split on tabs first. There is no heading line. The stream's state is not checked, so a
// caller writing to a file has to test it afterwards.
void LevelCatalogue::writeListing(std::ostream& out) {
  // Runs over the same range that record accepts. Changing one bound without the other would
  // either leave levels out of the listing or make the dereference below use a null pointer.
  for (int level = 0; level < kLevelCount; ++level) {
    // The dereference needs no null test because of the loop's bounds. Binding a reference keeps
    // the record in the table instead of copying its strings for each line.
    const LevelRecord& entry = *record(level);
    // The number is the one record takes, starting at 0, so a line can be traced straight back to
    // its row. It is formatted by the caller's stream: one left in hexadecimal would print level
    // 10 as a.
    out << level << '\t';
    // Letters keep their slot order, which need not spell the display word: level 227 lists "R E V
    // L I S" and ends with SILVER. Repeated letters stay separate, so level 83 gives "T H R E E".
    writeJoined(out, entry.charactor);
    // Counts entries, not different words: level 149 has RAN twice and is listed with 12, both
    // included. The count comes before the words, so a reader knows how many to expect in the next
    // column.
    out << '\t' << entry.words.size() << '\t';
    // Words appear as the row has them. Nothing here sorts or removes repeats, and the order is
    // not strictly by length: level 171 has AWL after SLAY.
    writeJoined(out, entry.words);
    // For levels 8 and 16 this last column, CAT against ACT, is the only difference besides the
    // number. The line ends with a plain newline and not std::endl, which would flush the stream
    // once a level; flushing is left to the caller. The last level gets its newline too, so the
    // output ends with one.
    out << '\t' << entry.circleText << '\n';
  }
}

// The same text as writeListing, held whole in memory for callers that want a string and not a
// stream. It has no formatting of its own, so a change to the columns made there shows up here as
// well.
std::string LevelCatalogue::listing() {
  // A fresh stream starts with default formatting, so the numbers come out in decimal whatever the
  // program has set on its other streams.
  std::ostringstream out;
  writeListing(out);
  return out.str();
}

}  // namespace ww
