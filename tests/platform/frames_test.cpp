/*
 * Checks CheckFrame and CalcCheckSum on frames built in zero-filled 210-byte buffers: AA 55, a
 * command byte, a length byte, data, a checksum and a closing AA. The tests expect the checksum at
 * offset n − 2 to be the low byte of the sum of bytes 2 to n − 3. The length byte is added in but
 * does not place the checksum. Counts of 3 or less, and counts above 210, are rejected.
 */
#include "ShareUnt.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

struct Buffer {
    std::uint8_t bytes[210] = {};
};

// Copies start into the front of a zeroed buffer, and the bytes past it stay zero.
Buffer bufferOf(std::initializer_list<std::uint8_t> start)
{
    Buffer b;
    std::copy(start.begin(), start.end(), b.bytes);
    return b;
}

// A write message: AA 55 95 CC, data 0x00..0xCB, checksum, AA.
Buffer writeMessage()
{
    Buffer b = bufferOf({0xAA, 0x55, 0x95, 0xCC});
    for (int i = 4; i <= 207; ++i)
        b.bytes[i] = std::uint8_t(i - 4);
    b.bytes[208] = 0x43; // 0x95 + 0xCC + (0 + 1 + ... + 203) = 0x5243
    b.bytes[209] = 0xAA;
    return b;
}

} // namespace

TEST(Frames, CheckFrame)
{
    // Ten data bytes under a length byte of 5: the count alone places the checksum.
    const Buffer wrongLength = bufferOf({0xAA, 0x55, 0x94, 0x05, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xD0, 0xAA});
    // Command, length and data add up to 0x1A7.
    const Buffer wrapping = bufferOf({0xAA, 0x55, 0x94, 0x02, 0x80, 0x91, 0xA7, 0xAA});
    // For the read request, 0x14 + 0x01 + 0x11 = 0x26. With n = 4 the checksum sits at offset 2
    // and covers no bytes, so it must be 0. With n = 5 it covers only 0x94.
    const struct { const char* name; Buffer frame; int n; bool ok; } cases[] = {
        {"read request", bufferOf({0xAA, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAA}), 7, true},
        {"write message", writeMessage(), 210, true},
        {"checksum wraps", wrapping, 8, true},
        {"wrong length byte", wrongLength, 16, true},
        {"last byte not AA", bufferOf({0xAA, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAB}), 7, false},
        {"first byte not AA", bufferOf({0xAB, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAA}), 7, false},
        {"second byte not 55", bufferOf({0xAA, 0x56, 0x14, 0x01, 0x11, 0x26, 0xAA}), 7, false},
        {"checksum off by one", bufferOf({0xAA, 0x55, 0x14, 0x01, 0x11, 0x27, 0xAA}), 7, false},
        {"count short of the frame", bufferOf({0xAA, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAA}), 6, false},
        {"n = 4, AA 55 00 AA", bufferOf({0xAA, 0x55, 0x00, 0xAA}), 4, true},
        {"n = 4, AA 55 01 AA", bufferOf({0xAA, 0x55, 0x01, 0xAA}), 4, false},
        {"n = 5, AA 55 94 94 AA", bufferOf({0xAA, 0x55, 0x94, 0x94, 0xAA}), 5, true},
        {"n = 5, AA 55 94 95 AA", bufferOf({0xAA, 0x55, 0x94, 0x95, 0xAA}), 5, false},
        {"n = 3", bufferOf({0xAA, 0x55, 0xAA}), 3, false},
        {"n = 2", bufferOf({0xAA, 0x55}), 2, false},
        {"n = 1", bufferOf({0xAA, 0x55}), 1, false},
        {"n = 0", bufferOf({0xAA, 0x55}), 0, false},
        {"n = -1", bufferOf({0xAA, 0x55}), -1, false},
        {"n = 211", writeMessage(), 211, false},
        {"n = 2048", writeMessage(), 2048, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFrame(c.frame.bytes, c.n), c.ok) << c.name;
}

TEST(Frames, AnyChangedByteOfAWriteMessageFailsTheCheck)
{
    // Flipping the low bit of any byte from the command to the checksum moves either the sum or
    // the stored checksum by one, so the check fails.
    for (int i = 2; i <= 208; ++i) {
        Buffer b = writeMessage();
        b.bytes[i] ^= 0x01;
        EXPECT_FALSE(CheckFrame(b.bytes, 210)) << "offset " << i;
    }
}

TEST(Frames, CalcCheckSum)
{
    const Buffer request = bufferOf({0xAA, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAA});
    const Buffer message = writeMessage();
    // CalcCheckSum(b, k) adds bytes 2 to k. k = 2 gives 0x14 alone, and a k below 2 sums nothing.
    const struct { const char* name; const Buffer& frame; int k; std::uint8_t sum; } cases[] = {
        {"read request", request, 4, 0x26},
        {"write message", message, 207, 0x43},
        {"k = 2", request, 2, 0x14},
        {"k = 1", request, 1, 0x00},
        {"k = -5", request, -5, 0x00},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcCheckSum(c.frame.bytes, c.k), c.sum) << c.name;
}
