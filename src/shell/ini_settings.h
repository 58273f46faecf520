// The settings of a store in Qt's INI format, as its file holds them: each
// key, named from the top ("Section/key", a key of no section alone), with
// its value and the text the value has in the file.
//
// Read from the file's bytes as QSettings reads them, for all they hold:
// a line it cannot read (one without "=", a section without its "]", a
// comment) is passed over, the rest is read. A value that nothing changes
// keeps the text it was read with, so that a value of a type the program
// does not know is written back as it was. What the settings written anew
// would not keep of the bytes (a byte-order mark, a line passed over, a
// comment, a key that is not UTF-8 text, a key set twice) is said, so that
// the bytes can be kept before they are written over.
//
// Written as QSettings writes them: the sections in the order of their
// names, the keys of no section first under "[General]", the keys of each
// in the order of their names, "key=value" a line, a blank line between
// sections; nothing at all for no settings.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>
#include <string>

namespace zorv {

struct IniReading;

class IniSettings {
  public:
    // The value of key; none where there is none.
    std::optional<QVariant> value(const QString& key) const;
    bool contains(const QString& key) const;
    // Sets key to value: false where it holds a value of the same text
    // already, which is no change.
    bool set(const QString& key, const QVariant& value);
    // Removes key and every key under it ("key/..."): false where there is
    // none, which is no change.
    bool remove(const QString& key);
    // Removes every key; false where there is none.
    bool clear();
    // The names of the groups right under prefix ("Group/", or empty for
    // the top), in the order of their names.
    QStringList childGroups(const QString& prefix) const;
    QStringList keys() const;

    // The file's bytes.
    QByteArray bytes() const;

    // The same keys, each with a value of the same text: the same file.
    bool operator==(const IniSettings& other) const;

  private:
    friend IniReading ReadIniSettings(QByteArrayView bytes);
    struct Entry {
        QVariant value;
        QByteArray text;
        bool operator==(const Entry& other) const { return text == other.text; }
    };
    std::map<QString, Entry> entries_;
};

struct IniReading {
    IniSettings settings;
    // What the settings written anew would not keep of the bytes read, in
    // words for the user ("line 3 has no \"=\""): the first line of it and
    // how many more there are. Empty where they keep everything.
    std::string unkept;
};

IniReading ReadIniSettings(QByteArrayView bytes);

} // namespace zorv
