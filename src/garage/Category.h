// The four outfit categories of the hunter, in the order of the garage's tabs and of the
// single-screen garage's outfit shop.
#pragma once

enum class Category { Hats = 0, Clothes = 1, Beards = 2, Glasses = 3 };

inline constexpr int kCategoryCount = 4;
