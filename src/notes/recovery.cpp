#include "notes/recovery.h"

#include "data/installation_settings.h"
#include "data/text_rules.h"

#include <QList>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>

// On Linux the adapters are read from the C library: linking QtNetwork for this one look-up would load it, and the
// Kerberos and proxy libraries it brings, at every start of the program.
#ifdef Q_OS_LINUX
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#else
#include <QNetworkInterface>
#endif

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

// The 48-bit address of the first adapter by name that is not the loopback and has a 6-octet, non-zero hardware
// address, or 0 when there is none. The adapters and their addresses are the ones QNetworkInterface reports.
quint64 hardware_address()
{
    struct Adapter
    {
        QString name;
        bool loopback = false;
        QByteArray address;
    };
    QList<Adapter> adapters;
#ifdef Q_OS_LINUX
    // The link-level entries (AF_PACKET), one per adapter, as the kernel's link list gives them.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return 0;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        adapters.append({QString::fromLocal8Bit(entry->ifa_name), (entry->ifa_flags & IFF_LOOPBACK) != 0,
                         QByteArray(reinterpret_cast<const char*>(link->sll_addr), link->sll_halen)});
    }
    freeifaddrs(list);
#else
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        QByteArray address;
        for (const QString& octet : adapter.hardwareAddress().split(QLatin1Char(':'))) {
            bool ok = false;
            const uint value = octet.toUInt(&ok, 16);
            if (!ok || value > 0xFF) {
                address.clear();
                break;
            }
            address.append(char(value));
        }
        adapters.append({adapter.name(), adapter.flags().testFlag(QNetworkInterface::IsLoopBack), address});
    }
#endif
    std::sort(adapters.begin(), adapters.end(), [](const Adapter& a, const Adapter& b) { return a.name < b.name; });
    for (const Adapter& adapter : std::as_const(adapters)) {
        if (adapter.loopback || adapter.address.size() != 6)
            continue;
        quint64 value = 0;
        for (const char octet : adapter.address)
            value = (value << 8) | quint8(octet);
        if (value != 0)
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

QString load_secret_cipher_key(const QString& ini_path)
{
    return trim_white_space(installation_setting(QStringLiteral("recovery/cipher_key"), ini_path).toString());
}
