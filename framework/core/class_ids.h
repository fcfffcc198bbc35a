// Class ids stored by every element and menu, and their printable names.
#pragma once

inline constexpr int tf_ID_CPol = 0;
inline constexpr int tf_ID_CIcon = 1;
inline constexpr int tf_ID_CDAS = 2;
inline constexpr int tf_ID_CDS = 3;
inline constexpr int tf_ID_CTlac = 4;
inline constexpr int tf_ID_CPosuv = 5;
inline constexpr int tf_ID_CDPrep = 6;
inline constexpr int tf_ID_CDEDB = 7;
inline constexpr int tf_ID_CPolIcon = 8;
inline constexpr int tf_ID_CLabel = 9;
inline constexpr int tf_ID_Unknown = 10;  // prints as "C???"
inline constexpr int tf_ID_CDUI = 11;
inline constexpr int tf_ID_CDUIR = 12;
inline constexpr int tf_ID_CDDialog_EFEKT = 13;
inline constexpr int tf_ID_CDDialog = 14;
inline constexpr int tf_ID_CFoliaText = 15;
inline constexpr int tf_ID_CFoliaFaz = 16;

inline constexpr int tf_CLASS_COUNT = 17;
inline constexpr int tf_CLASS_NAME_SIZE = 21;  // 20 characters and the terminating zero

extern const char tf_CLASS_NAMES[tf_CLASS_COUNT][tf_CLASS_NAME_SIZE];

// The name of a class id; ids outside the table print as "C???".
const char* tf_ClassName(int id);
