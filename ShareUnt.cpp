#include "ShareUnt.h"

bool CheckFrame(const std::uint8_t (&)[210], int) { return false; }
std::uint8_t CalcCheckSum(const std::uint8_t (&)[210], int) { return 0; }
