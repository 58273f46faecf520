// Qt's INI format as QSettings (Qt 6) reads and writes it, one key or one
// value at a time:
// - a key's text: letters, digits and "_-." as they are, "/" as "\", every
//   other character as "%XX" (up to U+00FF) or "%UXXXX";
// - a value's text: a string in UTF-8, its control characters, "\" and '"'
//   escaped, quoted where it holds ";", "," or "=" or begins or ends with a
//   space; a list of strings joined by ", "; anything else marked by its
//   type ("@ByteArray(...)", "@Rect(...)", "@Variant(...)", ...), a string
//   that begins with "@" by one more "@".
// What QSettings writes is read as QSettings reads it, and what is written
// is what QSettings writes, byte for byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

namespace zorv {

// The text of a key (or of a section's name) in the file.
QByteArray IniKeyText(const QString& key);
// The key a text in the file names.
QString IniKey(QByteArrayView text);

// The text of a value after its key's "=".
QByteArray IniValueText(const QVariant& value);
// The value a text after "=" holds (a string, a list of strings, or what
// its "@Type(...)" marks).
QVariant IniValue(QByteArrayView text);

// The key with every run of "/" made one and none at either end, as
// QSettings takes a key it is given ("/a//b/" is "a/b").
QString NormalizedIniKey(const QString& key);

} // namespace zorv
