#include "notes/recovery.h"

#include "data/database_loader.h"
#include "data/text_rules.h"

#include <QList>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSettings>
#include <QSysInfo>

#include <algorithm>

bool is_valid_password(const QString& answer)
{
    if (answer.isEmpty() || answer.size() > 6)
        return false;
    return std::all_of(answer.begin(), answer.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
    });
}

QString xor_crypt(const QString& text, const QString& key)
{
    const QList<uint> key_points = key.toUcs4();
    if (key_points.isEmpty())
        return text;
    const QList<uint> points = text.toUcs4();
    QList<char32_t> out;
    out.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        out.append(static_cast<char32_t>(points[i] ^ key_points[i % key_points.size()]));
    return QString::fromUcs4(out.constData(), out.size());
}

QString make_recovery_sequence(const QString& password, const QString& device_id, const QString& key)
{
    const QString plain = password + QStringLiteral(":::") + device_id;
    return QString::fromLatin1(xor_crypt(plain, key).toUtf8().toBase64());
}

namespace {

// The 48-bit address of the first real adapter by name, or 0 when there is none.
quint64 hardware_address()
{
    QList<QNetworkInterface> adapters = QNetworkInterface::allInterfaces();
    std::sort(adapters.begin(), adapters.end(),
              [](const QNetworkInterface& a, const QNetworkInterface& b) { return a.name() < b.name(); });
    for (const QNetworkInterface& adapter : adapters) {
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QStringList octets = adapter.hardwareAddress().split(QLatin1Char(':'));
        if (octets.size() != 6)
            continue;
        quint64 value = 0;
        bool ok = true;
        for (const QString& octet : octets) {
            value = (value << 8) | octet.toUInt(&ok, 16);
            if (!ok)
                break;
        }
        if (ok && value != 0)
            return value;
    }
    return 0;
}

} // namespace

QString generate_device_id()
{
    static const quint64 address = [] {
        const quint64 real = hardware_address();
        if (real != 0)
            return real;
        // No adapter: a random address with the multicast bit set, as such addresses are made.
        return (QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFULL) | (1ULL << 40);
    }();
    return QString::number(address) + QLatin1Char('-') + QSysInfo::machineHostName();
}

QString load_secret_cipher_key()
{
    const QSettings settings(resource_path(QStringLiteral("vantrel.ini")), QSettings::IniFormat);
    return trim_white_space(settings.value(QStringLiteral("recovery/cipher_key")).toString());
}
