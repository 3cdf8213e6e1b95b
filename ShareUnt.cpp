#include "ShareUnt.h"

bool CheckFrame(const std::uint8_t (&frame)[210], int n)
{
    // The checksum sits at n - 2, so fewer than two bytes hold no frame; a count
    // beyond the buffer is never read.
    if (n < 2 || n > 210)
        return false;
    if (frame[0] != 0xAA || frame[1] != 0x55 || frame[n - 1] != 0xAA)
        return false;
    std::uint8_t sum = 0;
    for (int i = 2; i <= n - 3; ++i)
        sum = std::uint8_t(sum + frame[i]);
    return sum == frame[n - 2];
}

std::uint8_t CalcCheckSum(const std::uint8_t (&frame)[210], int k)
{
    std::uint8_t sum = 0;
    for (int i = 2; i <= k && i < 210; ++i)
        sum = std::uint8_t(sum + frame[i]);
    return sum;
}
