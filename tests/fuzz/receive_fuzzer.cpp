// Feeds the receive handler of a real headless main window what a serial port
// could deliver: chunks of 1 to 2048 random bytes, mixed with well-formed
// settings replies (random settings), write acknowledgements and the shortest
// frame taken as a settings reply. After every chunk the handler must have left
// the write message and the read request alone, credited no port but the one
// the chunk came from, and left the port closed; AddressSanitizer watches
// everything past the window's memory.
//
// Built per edition by ./build.sh test (build-fuzz/bin/receive_fuzzer_<edition>);
// a longer run of both editions, five minutes each:  ./build.sh fuzz 300
#include "ParamterFrm.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include <QCoreApplication>
#include <fuzzer/FuzzedDataProvider.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

TParamter* window = nullptr;

enum class ChunkKind : std::uint8_t { Random, SettingsReply, WriteReply, ShortestReply, kMaxValue = ShortestReply };

constexpr std::size_t SettingsSize = 204;

// A frame as the logger builds it: the envelope and the low byte of the sum of
// the command, length and data bytes.
std::string frame(std::uint8_t command, const std::string& data)
{
    std::string bytes = {'\xAA', '\x55', char(command), char(data.size())};
    bytes += data;
    std::uint8_t sum = command + std::uint8_t(data.size());
    for (char c : data)
        sum += std::uint8_t(c);
    bytes += char(sum);
    bytes += '\xAA';
    return bytes;
}

std::string nextChunk(FuzzedDataProvider& input)
{
    switch (input.ConsumeEnum<ChunkKind>()) {
    case ChunkKind::Random:
        return input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(1, 2048));
    case ChunkKind::SettingsReply: {
        std::string settings = input.ConsumeBytesAsString(SettingsSize);
        settings.resize(SettingsSize);
        return frame(0x94, settings);
    }
    case ChunkKind::WriteReply:
        return frame(0x15, input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(0, 8)));
    case ChunkKind::ShortestReply:
        return std::string("\xAA\x55\x94\x94\xAA", 5);
    }
    return {};
}

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "receive handler broke an invariant: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt keeps the argument count by reference for the application's lifetime.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new platform::Application(qtArgc, qtArgv);
    platform::setMessageBoxResponder([](const platform::MessageBoxRequest& request) {
        return request.buttons.isEmpty() ? platform::MsgButton::OK : request.buttons.first();
    });
    platform::setWaitHandler([](int) {});
    window = new TParamter;
    Paramter = window;
    window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TParamter& w = *window;
    QStringList* const portList = w.PortList;
    *portList = {QStringLiteral("ttyFUZZ0"), QStringLiteral("ttyFUZZ1")};
    // Index 2 and 3 lie past the end of the list: a late reply from the last port.
    w.PortIndex = input.ConsumeIntegralInRange(0, 3);
    // The port the chunks come from, opened last; one that is no longer listed, too.
    const QString ports[] = {portList->at(0), portList->at(1), QStringLiteral("ttyGONE")};
    w.Comm->CommName = ports[input.ConsumeIntegralInRange(0, 2)];
    w.ManualRead = input.ConsumeBool();
    w.DeviceFound = input.ConsumeBool();
    std::memset(w.RecvBuf, 0, sizeof w.RecvBuf);
    std::uint8_t sendBuf[sizeof w.SendBuf];
    std::uint8_t readCmd[sizeof w.ReadCmd];
    std::memcpy(sendBuf, w.SendBuf, sizeof sendBuf);
    std::memcpy(readCmd, w.ReadCmd, sizeof readCmd);

    while (input.remaining_bytes() > 0) {
        const std::string chunk = nextChunk(input);
        if (chunk.empty())
            break;
        const QString portName = w.PortName;
        const int portIndex = w.PortIndex;
        w.Comm->OnReceiveData(w.Comm, chunk.data(), static_cast<unsigned short>(chunk.size()));
        // The event loop runs between two chunks; without it posted events pile up.
        QCoreApplication::processEvents();

        require(std::memcmp(sendBuf, w.SendBuf, sizeof sendBuf) == 0, "SendBuf changed");
        require(std::memcmp(readCmd, w.ReadCmd, sizeof readCmd) == 0, "ReadCmd changed");
        require(w.PortList == portList && portList->size() == 2, "PortList changed");
        // A reply may credit the port it came from, and nothing else.
        require(w.PortName == portName || w.PortName == w.Comm->CommName, "PortName names another port");
        require(w.PortIndex == portIndex || w.PortIndex == portList->indexOf(w.PortName),
                "PortIndex moved elsewhere");
        require(w.Comm->PortHandle() == 0, "a port is open");
    }
    return 0;
}
