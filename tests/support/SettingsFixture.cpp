/*
 * hex turns the tests' byte notation into Bytes. receive() hands reply to the window's two apply
 * steps, and build() runs its two build steps, turning a conversion error into its message.
 */
#include "SettingsFixture.h"
#include "platform/Exceptions.h"
#include <cstring>

Bytes hex(const char* text)
{
    Bytes result;
    for (const QString& token : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(QLatin1Char('*'));
        // A token such as FF*7 splits into FF and 7 and adds seven bytes of 0xFF.
        const auto value = std::uint8_t(parts[0].toUInt(nullptr, 16));
        const int count = parts.size() > 1 ? parts[1].toInt() : 1;
        result.insert(result.end(), std::size_t(count), value);
    }
    return result;
}

void SettingsTest::put(int offset, const Bytes& bytes)
{
    std::memcpy(reply + offset, bytes.data(), bytes.size());
}

void SettingsTest::receive()
{
    std::memcpy(w->RecvBuf, reply, sizeof reply);
    w->ApplyDeviceSettings();
    w->ApplyAlarmSettings();
}

QString SettingsTest::build()
{
    try {
        w->BuildDeviceSettings();
        // Runs only when the device settings built without a conversion error; whatever either
        // step wrote before throwing stays in SendBuf.
        w->BuildAlarmSettings();
    } catch (const platform::EConvertError& e) {
        return e.message();
    }
    return QString();
}

Bytes SettingsTest::sent(int first, int last) const
{
    // last + 1 makes the range inclusive: sent(158, 207) gives 50 bytes.
    return Bytes(w->SendBuf + first, w->SendBuf + last + 1);
}

platform::Edit* SettingsTest::singleEdit(const char* name) const
{
    return w->pnlSingleAlarm->findChild<platform::Edit*>(QLatin1String(name));
}
