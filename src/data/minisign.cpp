#include "data/minisign.h"

#include <QList>

#include <sodium.h>

#include <algorithm>
#include <optional>

namespace {

constexpr qsizetype KEYNUM_BYTES = 8;

// A minisign signature file, as minisign writes it: an untrusted comment, the signature (algorithm,
// key number, Ed25519 signature), the trusted comment and the global signature over signature and trusted comment.
struct Signature
{
    bool prehashed = false; // "ED": the signed message is the BLAKE2b-512 of the file; "Ed": the file itself
    QByteArray keynum;
    QByteArray signature;
    QByteArray trusted_comment;
    QByteArray global_signature;
};

std::optional<QByteArray> strict_base64(const QByteArray& text, qsizetype size)
{
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<Signature> parse_signature(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // minisign ends each line with LF and ignores a CR before it.
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (lines.size() > 4 && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() != 4 || !lines[0].startsWith("untrusted comment: ") || !lines[2].startsWith("trusted comment: "))
        return std::nullopt;
    const auto main = strict_base64(lines[1], 2 + KEYNUM_BYTES + crypto_sign_BYTES);
    const auto global = strict_base64(lines[3], crypto_sign_BYTES);
    if (!main || !global)
        return std::nullopt;
    Signature out;
    const QByteArray algorithm = main->left(2);
    if (algorithm != "ED" && algorithm != "Ed")
        return std::nullopt;
    out.prehashed = algorithm == "ED";
    out.keynum = main->mid(2, KEYNUM_BYTES);
    out.signature = main->mid(2 + KEYNUM_BYTES);
    out.trusted_comment = lines[2].mid(qsizetype(sizeof "trusted comment: ") - 1);
    out.global_signature = *global;
    return out;
}

struct PublicKey
{
    QByteArray keynum;
    QByteArray key;
};

// minisign.pub's second line: "Ed", the key number, the Ed25519 public key. Lines that are not one are passed over.
QList<PublicKey> parse_keys(const QStringList& trusted_keys)
{
    QList<PublicKey> keys;
    for (const QString& text : trusted_keys) {
        const auto decoded = strict_base64(text.trimmed().toLatin1(), 2 + KEYNUM_BYTES + crypto_sign_PUBLICKEYBYTES);
        if (decoded && decoded->startsWith("Ed"))
            keys.append({decoded->mid(2, KEYNUM_BYTES), decoded->mid(2 + KEYNUM_BYTES)});
    }
    return keys;
}

// The key number as minisign prints it: the little-endian 64-bit number in upper-case hex.
QString key_id_of(QByteArray keynum)
{
    std::reverse(keynum.begin(), keynum.end());
    return QString::fromLatin1(keynum.toHex().toUpper());
}

bool verify(const QByteArray& signature, const QByteArray& message, const QByteArray& key)
{
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       quint64(message.size()),
                                       reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

} // namespace

SignatureResult check_minisign(const QByteArray& message, const QByteArray& signature_file,
                               const QStringList& trusted_keys)
{
    static const bool sodium_ready = sodium_init() >= 0;
    if (!sodium_ready)
        return {SignatureCheck::Untrusted, {}};
    // An installation without a key can use no update, whatever the file: that is what to tell.
    const QList<PublicKey> keys = parse_keys(trusted_keys);
    if (keys.isEmpty())
        return {SignatureCheck::NoTrustedKey, {}};
    const std::optional<Signature> signature = parse_signature(signature_file);
    if (!signature)
        return {SignatureCheck::BadSignatureFile, {}};
    const auto key = std::find_if(keys.begin(), keys.end(),
                                  [&](const PublicKey& candidate) { return candidate.keynum == signature->keynum; });
    if (key == keys.end())
        return {SignatureCheck::Untrusted, {}};
    QByteArray signed_message = message;
    if (signature->prehashed) {
        QByteArray digest(crypto_generichash_BYTES_MAX, Qt::Uninitialized);
        crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), size_t(digest.size()),
                           reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
                           nullptr, 0);
        signed_message = digest;
    }
    if (!verify(signature->signature, signed_message, key->key))
        return {SignatureCheck::MessageChanged, {}};
    if (!verify(signature->global_signature, signature->signature + signature->trusted_comment, key->key))
        return {SignatureCheck::CommentChanged, {}};
    return {SignatureCheck::Valid, key_id_of(signature->keynum)};
}
