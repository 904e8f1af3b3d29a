#pragma once

#include <QString>

// 1 to 6 characters, each an ASCII letter or digit.
bool is_valid_password(const QString& answer);

// XORs each code point of text with the key's code point at the same position modulo the key's length. Applying
// it twice with the same key gives the text back.
QString xor_crypt(const QString& text, const QString& key);

// Base64 of the UTF-8 bytes of xor_crypt(password + ":::" + device_id, key), on one line.
QString make_recovery_sequence(const QString& password, const QString& device_id, const QString& key);

// The adapter's hardware address as one decimal number, "-", the host name. Read once per run.
QString generate_device_id();

// The recovery cipher key of this installation: [recovery] cipher_key of vantrel.ini (at `ini_path`; empty: in the
// resource folder), or empty when there is none, or when vantrel.ini is not a regular file of at most 1 MiB.
QString load_secret_cipher_key(const QString& ini_path = {});
