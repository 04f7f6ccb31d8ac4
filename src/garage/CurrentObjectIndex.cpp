/*
 * Steps an index round a list: with maxValue 3, next takes 2 to 0 and previous takes 0 to 2.
 */
#include "garage/CurrentObjectIndex.h"

void CurrentObjectIndex::NextValue(int maxValue) {
    mValue = mValue + 1 == maxValue ? 0 : mValue + 1;
}

void CurrentObjectIndex::PrevValue(int maxValue) {
    mValue = mValue == 0 ? maxValue - 1 : mValue - 1;
}
