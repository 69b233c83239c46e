// The texts with which the program refuses a calculation's input: an empty
// or all-zero field, and a pitch not larger than the wire. The dimension
// dialog, the circuit tab and kavrel-calc show these same texts. Portable:
// CP1251 bytes, no Windows header.
#pragma once

inline constexpr char kBadInputText[] = "Данные введены неверно!";
inline constexpr char kPitchTooSmallText[] =
    "Шаг между витками должен быть больше диаметра провода!";
