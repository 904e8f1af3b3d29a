#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A minisign signature checked against trusted public keys, in minisign's own formats: the signature file's four
// lines (untrusted comment, signature, trusted comment, global signature) and each key as minisign.pub's second
// line. A data update signs its MANIFEST so.
enum class SignatureCheck {
    Valid,
    NoTrustedKey,     // none of `trusted_keys` is a key
    BadSignatureFile, // not a minisign signature file
    Untrusted,        // signed by no trusted key (or the signature library cannot start)
    MessageChanged,   // the signed file is not the one signed
    CommentChanged,   // the trusted comment is not the one signed
};

struct SignatureResult
{
    SignatureCheck check = SignatureCheck::Untrusted;
    QString key_id; // the signing key's id as minisign prints it, when the key is trusted
};

[[nodiscard]] SignatureResult check_minisign(const QByteArray& message, const QByteArray& signature_file,
                                             const QStringList& trusted_keys);
