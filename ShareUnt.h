#pragma once
// Frames on the serial link: AA 55, command, length, data, checksum, AA.
#include <cstdint>

// True when the first n bytes of frame hold an acceptable frame.
bool CheckFrame(const std::uint8_t (&frame)[210], int n);

// The low 8 bits of the sum of the bytes at offsets 2 to k; 0 when k is below 2.
std::uint8_t CalcCheckSum(const std::uint8_t (&frame)[210], int k);
