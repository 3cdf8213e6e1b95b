#pragma once
// A shown main window with a settings reply to fill and a save to inspect.
#include "Fixtures.h"
#include <QString>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Bytes from hexadecimal pairs separated by spaces; "FF*7" stands for seven FF.
Bytes hex(const char* text);

class SettingsTest : public WindowTest {
protected:
    // The reply that receive() applies: all zero until put() changes it.
    std::uint8_t reply[210] = {};
    void put(int offset, const Bytes& bytes);
    void put(int offset, const char* hexText) { put(offset, hex(hexText)); }
    // Applies the reply the way the receive handler does after its checks.
    void receive();
    // Builds frame bytes 4 to 207 into SendBuf; returns the conversion error's
    // message, or an empty string when the build went through.
    QString build();
    // SendBuf bytes first..last.
    Bytes sent(int first, int last) const;
    // A single-alarm edit of the edition's own, or null where it has none.
    platform::Edit* singleEdit(const char* name) const;
};
